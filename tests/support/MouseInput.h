#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

// The left mouse button as the user works it, sent through the application,
// so what a handler raises reaches the program-wide handler as a user's
// click would. It moves no focus: a click into another control that should
// take the focus is ClickOn of ListInput.h.

inline void SendMouse(QWidget& target, QEvent::Type type, const QPointF& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// A press and release at a point of the target, by default its centre.
inline void ClickByMouse(QWidget& target, std::optional<QPointF> at = std::nullopt)
{
    const QPointF point = at.value_or(QRectF(target.rect()).center());
    SendMouse(target, QEvent::MouseButtonPress, point);
    SendMouse(target, QEvent::MouseButtonRelease, point);
}
