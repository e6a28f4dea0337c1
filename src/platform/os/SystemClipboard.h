#pragma once

#include "common/Shell.h"

// The desktop's clipboard: texts and pictures.
class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
    void setImage(const QImage& image) override;
    QImage image() const override;
};
