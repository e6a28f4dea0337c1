/*
 * Shows and writes a picture held as bytes in one field. Every notice from the data set ends in
 * follow(), which rereads the field unless writing_ is set. That flag lets setPicture write the
 * field without its own notices reloading the control. With automatic display off, follow() shows
 * an empty box.
 */
#include "platform/ui/db/DBImage.h"

#include <QBuffer>
#include <QPixmap>
#include <QScopedValueRollback>

#include "platform/data/Dataset.h"

DBImage::DBImage(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setAlignment(Qt::AlignCenter);
}

void DBImage::setAutoDisplay(bool on)
{
    autoDisplay_ = on;
    follow();
}

void DBImage::LoadPicture()
{
    const int f = field();
    const Dataset* ds = dataset();
    QImage picture;
    if (f >= 0) {
        const QVariant& value = ds->heldValue(ds->currentRow(), f);
        // Only a byte-array value is decoded. Any other value, or bytes that are no picture, show
        // an empty box.
        if (value.typeId() == QMetaType::QByteArray)
            picture = QImage::fromData(value.toByteArray());
    }
    display(picture);
}

void DBImage::setPicture(const QImage& picture)
{
    const int f = field();
    if (f < 0)
        return;
    Dataset& ds = *dataset();
    // While set, notices raised by Edit and by the field write leave follow() without rereading
    // the field.
    const QScopedValueRollback<bool> guard(writing_, true);
    ds.Edit();
    if (picture.isNull()) {
        Field(ds, f).Clear();
    } else {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Whatever format the picture came from, it is stored as BMP. For example, a JPEG file
        // read by loadFromFile is kept as a bitmap.
        picture.save(&buffer, "BMP");
        Field(ds, f).setValue(bytes);
    }
    // The given image is shown as is, since the reread was held off.
    display(picture);
}

bool DBImage::loadFromFile(const QString& path)
{
    QImage picture;
    if (!picture.load(path))
        return false;
    setPicture(picture);
    return true;
}

void DBImage::clearPicture()
{
    setPicture(QImage());
}

void DBImage::display(const QImage& picture)
{
    picture_ = picture;
    if (picture.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture));
}

void DBImage::follow()
{
    if (writing_)
        return;
    if (autoDisplay_)
        LoadPicture();
    else
        display(QImage());
}

void DBImage::refreshField(bool)
{
    // Every notice rereads the field whether or not the row is new.
    follow();
}
