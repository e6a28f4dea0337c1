#pragma once

#include <QString>
#include <QWidget>

// Controls carry the name the program's code and its tests know them by.
template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A control with its name and hint.
template <class W> W* Named(W* widget, const char* name, const QString& hint)
{
    Named(widget, name);
    widget->setToolTip(hint);
    return widget;
}

// A control with its name and a hint that its window's status bar echoes too.
template <class W> W* NamedWithStatusHint(W* widget, const char* name, const QString& hint)
{
    Named(widget, name, hint);
    widget->setStatusTip(hint);
    return widget;
}
