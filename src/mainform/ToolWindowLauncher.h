#pragma once

#include <QWidget>
#include <memory>
#include <utility>

// Opens the main window's tool windows. Each one lives only while it is
// shown, so every opening starts from the window's design state; it is freed
// when it closes and also when an exception leaves it (the exception goes on
// to the caller, which logs it).
class ToolWindowLauncher {
public:
    explicit ToolWindowLauncher(QWidget& owner) : owner_(owner) {}

    // Window is a modal window built as Window(args..., owner).
    template <class Window, class... Args> void Show(Args&&... args) const
    {
        const std::unique_ptr<Window> window(new Window(std::forward<Args>(args)..., &owner_));
        window->exec();
    }

private:
    QWidget& owner_;
};
