#pragma once

#include <QImage>
#include <QLabel>

#include "platform/ui/db/FieldDataLink.h"

// A picture bound to one blob field of a data set, stretched to the box.
// With automatic display on it shows the current row's picture as the row
// changes; off, it stays empty until LoadPicture. A picture given to it is
// written to the field as a bitmap (the data set goes into edit state).
class DBImage : public QLabel, private FieldDataLink {
    Q_OBJECT
public:
    explicit DBImage(QWidget* parent = nullptr);

    using FieldDataLink::dataset;
    using FieldDataLink::fieldName;
    using FieldDataLink::setDataset;
    using FieldDataLink::setFieldName;

    void setAutoDisplay(bool on);
    bool autoDisplay() const { return autoDisplay_; }
    // Shows the current row's picture (also with automatic display off).
    void LoadPicture();

    // The picture shown; a null image when there is none.
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // Reads a picture file in any format the program knows (JPEG, bitmap,
    // PNG...) into the field; false when the file is no such picture.
    bool loadFromFile(const QString& path);
    void clearPicture();

private:
    void refreshField(bool newRow) override;

    void follow();
    void display(const QImage& picture);

    bool autoDisplay_ = true;
    bool writing_ = false;
    QImage picture_;
};
