#pragma once

#include <QSize>

class GradientPanel;
class HintStatusBar;
class QDialog;

// The frame a tool window is built on: a heading panel over a body panel
// over a status bar that shows the hint of the control under the mouse,
// stacked edge to edge. The window fills the panels with its own controls.
struct ToolWindowFrame {
    GradientPanel* head;
    GradientPanel* body;
    HintStatusBar* statusBar;

    // The three parts, named HeadPanel, BodyPanel and statusBarName, stacked
    // in the window; the body takes the height the other two leave.
    static ToolWindowFrame Build(QDialog& window, const char* statusBarName);
    // A window of a fixed size, centred on the screen.
    static void FixAndCentre(QDialog& window, QSize size);
};
