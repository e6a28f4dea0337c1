/*
 * Stacks header, body and status bar with no margins or gaps, lets only the body stretch, then
 * fixes the window's size and centres it.
 */
#include "records/fixer/FixerWindowLayout.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

void FixerWindowLayout::Stack(QDialog& window, QWidget* head, QWidget* body, QWidget* statusBar, QSize size)
{
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(head);
    layout->addWidget(body, 1);
    layout->addWidget(statusBar);
    // Sizing comes before the move so that rect() centres the final size. With no primary screen
    // the window stays where it is.
    window.setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
