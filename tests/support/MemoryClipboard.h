#pragma once

#include "common/Shell.h"

// A clipboard of the test's own, so tests never touch the desktop's. Like the
// desktop's it holds a text or a picture, never both.
class MemoryClipboard : public Clipboard {
public:
    void setText(const QString& text) override
    {
        text_ = text;
        image_ = QImage();
    }
    QString text() const override { return text_; }
    void setImage(const QImage& image) override
    {
        image_ = image;
        text_.clear();
    }
    QImage image() const override { return image_; }

private:
    QString text_;
    QImage image_;
};
