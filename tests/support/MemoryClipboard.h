#pragma once

#include "common/Shell.h"

// A clipboard of the test's own, so tests never touch the desktop's.
class MemoryClipboard : public Clipboard {
public:
    void setText(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }

private:
    QString text_;
};
