#pragma once

#include "common/Shell.h"

// The desktop's clipboard (text only, which is all the program copies).
class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
};
