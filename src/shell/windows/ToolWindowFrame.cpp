/*
 * Builds the three-part layout a tool window sits on and sizes it. Build creates two panels and a
 * status bar as children of the window and stacks them in a vertical layout with no margins, and
 * FixAndCentre locks the window's size and centres it on the primary screen.
 */
#include "shell/windows/ToolWindowFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "shell/windows/NamedControl.h"

ToolWindowFrame ToolWindowFrame::Build(QDialog& window, const char* statusBarName)
{
    // Each part is parented to the window, so the window owns and deletes it.
    const ToolWindowFrame frame{Named(new GradientPanel(&window), "HeadPanel"),
                                Named(new GradientPanel(&window), "BodyPanel"),
                                Named(new HintStatusBar(&window), statusBarName)};
    // Constructing the layout with the window as parent installs it on the window, so the window
    // must not already have a layout.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame.head);
    layout->addWidget(frame.body, 1);
    layout->addWidget(frame.statusBar);
    return frame;
}

void ToolWindowFrame::FixAndCentre(QDialog& window, QSize size)
{
    window.setFixedSize(size);
    // The centre is worked out after the size is fixed, so rect() already has the new size;
    // without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
