/*
 * Forwards each text and picture call to QGuiApplication's clipboard, so a read returns whatever
 * any program last put there.
 */
#include "platform/os/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SystemClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QImage SystemClipboard::image() const
{
    return QGuiApplication::clipboard()->image();
}
