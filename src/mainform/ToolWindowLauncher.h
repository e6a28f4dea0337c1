#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <utility>

class Dialogs;

// Opens the main window's tool windows. Each one lives only while it is
// shown, so every opening starts from the window's design state; it is freed
// when it closes and also when an exception leaves it (the exception goes on
// to the caller, which logs it).
class ToolWindowLauncher {
public:
    ToolWindowLauncher(QWidget& owner, Dialogs& dialogs) : owner_(owner), dialogs_(dialogs) {}

    // Window is a modal window built as Window(args..., owner).
    template <class Window, class... Args> void Show(Args&&... args) const
    {
        const std::unique_ptr<Window> window(new Window(std::forward<Args>(args)..., &owner_));
        window->exec();
    }

    // For a window this build does not have yet.
    void ShowNotAvailable(const QString& windowTitle) const;
    static QString NotAvailableText(const QString& windowTitle);

private:
    QWidget& owner_;
    Dialogs& dialogs_;
};
