#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

// Runs `open` (a menu item or button that shows a modal window), hands the
// window to `use` once its loop runs, and closes it unless `use` did. False
// when no such window came.
template <class Window>
bool UseModalWindow(const std::function<void()>& open, const std::function<void(Window&)>& use)
{
    // What an earlier step left queued runs now, not inside the window's loop.
    QCoreApplication::processEvents();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QPointer<Window> window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        opened = true;
        use(*window);
        if (window && window->isVisible())
            window->close();
    });
    open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opened;
}
