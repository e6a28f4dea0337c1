#pragma once

#include <QImage>
#include <QString>

#include "platform/report/template/ReportObject.h"

// A picture: either loaded into the object at once (a missing or unreadable
// file is an error), or linked to a file name that is read when the report is
// prepared (a missing file then simply leaves the picture empty). Either way
// the file is found whatever the letter case of its name (the newest of
// several such files).
class PictureObject : public ReportObject {
public:
    Kind kind() const override { return Kind::Picture; }
    std::unique_ptr<ReportObject> clone() const override;

    // Raises ReportError when the file cannot be read as a picture.
    void loadFromFile(const QString& path);
    void setFileLink(const QString& path);
    const QString& fileLink() const { return fileLink_; }
    void clear();

    // What prints: the loaded picture, else the linked file when it reads.
    QImage imageForPrint() const;
    const QImage& image() const { return image_; }

    bool keepsAspectRatio() const { return keepAspect_; }
    void setKeepsAspectRatio(bool on) { keepAspect_ = on; }
    bool centred() const { return centred_; }
    void setCentred(bool on) { centred_ = on; }

private:
    QImage image_;
    QString fileLink_;
    bool keepAspect_ = true;
    bool centred_ = false;
};
