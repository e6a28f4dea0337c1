#pragma once

#include <QObject>
#include <QPointer>
#include <initializer_list>

class AppState;
class DBGrid;
class DBImage;
class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QWidget;
class Services;

// The main window's popup menu "Copy", "Cut", "Paste", "Delete" on the record
// pages' memos, filter edits, grids and client picture. It remembers the
// control it opened on and each item acts on that one: a memo's selection, a
// filter's selection (a cut leaves the filter as it is), the current cell of
// a grid through its field's stored form, the picture as an image. A right
// click in a grid first makes the clicked cell current, as a left click
// would. After each item a pending client edit is posted, so whatever the
// Clients page holds is written at once. What fails is logged and shown; the
// row then stays in its edit state.
class ClipboardMenu : public QObject {
    Q_OBJECT
public:
    ClipboardMenu(AppState& state, Services& services, QWidget& owner);

    // Offers the menu on these controls.
    void attach(std::initializer_list<QWidget*> controls);

    void PopUpCopyClick();
    void PopUpCutClick();
    void PopUpPasteClick();
    // Deletes nothing: only the step every item ends with.
    void Delete1Click();

    // The control the menu last opened on.
    QWidget* control() const { return control_; }

    QMenu* PopupMenu1;
    QAction* PopUpCopy;
    QAction* PopUpCut;
    QAction* PopUpPaste;
    QAction* Delete1;

private:
    enum class Command { Copy, Cut, Paste, None };

    void popUp(QWidget* control, const QPoint& at);
    void run(Command command);
    void act(Command command, QWidget& control);
    void onMemo(Command command, QPlainTextEdit& memo);
    void onEdit(Command command, QLineEdit& edit);
    void onGrid(Command command, DBGrid& grid);
    void onPicture(Command command, DBImage& picture);
    void postClientEdit();

    AppState& state_;
    Services& services_;
    QPointer<QWidget> control_;
};
