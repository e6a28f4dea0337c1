#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

// What a drop of files on the client picture panel brings: one picture
// file, read by the image readers Qt has (JPEG, bitmap, PNG...) within
// their usual allocation limit, or the message that says why not.
class PictureDrop {
public:
    struct Result {
        QImage picture; // null when message is set
        QString message;
    };
    static Result Read(const QList<QUrl>& files);

    static const QString OneFileOnly;
    static const QString NotAPicture;
};
