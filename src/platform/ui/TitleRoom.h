#pragma once

class QMessageBox;
class QWidget;

// Room for a window's whole title. A window manager cuts a title wider than
// its bar ("Infor... tion"), and the bar also holds the window's icon and
// its buttons; most draw the title bold.
namespace TitleRoom {

// The width a window needs for its title as it stands.
int Width(const QWidget& window);
// Makes the window at least that wide, a window of fixed size included.
void Fit(QWidget& window);
// A message box sizes itself to its text whenever it is shown; this keeps
// room in its layout instead.
void Fit(QMessageBox& box);

} // namespace TitleRoom
