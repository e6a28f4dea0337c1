/*
 * Builds a four-item popup menu and carries out each item on the control the menu was last opened
 * on. attach hooks each control's custom context-menu request to popUp. For a grid, popUp first
 * moves the current cell under the click; it then stores the control in control_ and shows the
 * menu at the click. Choosing an item calls run, which picks onGrid, onMemo, onEdit or onPicture
 * by the control's type and then posts any pending edit of the Names dataset. If moving the grid
 * cell or carrying out an item throws, the exception is caught and passed to ExceptionLog instead
 * of propagating.
 */
#include "mainform/ClipboardMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <exception>

#include "common/AppError.h"
#include "common/Services.h"
#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBImage.h"
#include "records/pagekit/ClipboardText.h"
#include "shell/AppState.h"
#include "shell/ExceptionLog.h"

namespace {

// An AppError supplies its own message; any other std::exception falls back to what(), decoded
// from the local 8-bit encoding.
QString MessageOf(const std::exception& e)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&e))
        return appError->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// The menu and this object are both children of owner, so Qt destroys them with the owner widget.
ClipboardMenu::ClipboardMenu(AppState& state, Services& services, QWidget& owner)
    : QObject(&owner), state_(state), services_(services)
{
    PopupMenu1 = new QMenu(&owner);
    PopupMenu1->setObjectName("PopupMenu1");
    // The menu owns each action it adds. Because triggered(bool) is connected to a member that
    // takes no arguments, the bool is dropped.
    auto item = [this](const char* name, const QString& caption, void (ClipboardMenu::*handler)()) {
        auto* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    PopUpCopy = item("PopUpCopy", "Copy", &ClipboardMenu::PopUpCopyClick);
    PopUpCut = item("PopUpCut", "Cut", &ClipboardMenu::PopUpCutClick);
    PopUpPaste = item("PopUpPaste", "Paste", &ClipboardMenu::PopUpPasteClick);
    // Delete maps to Command::None, so it only runs the closing postClientEdit.
    Delete1 = item("Delete1", "Delete", &ClipboardMenu::Delete1Click);
}

void ClipboardMenu::attach(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        // A memo or grid reports the click in its viewport's coordinates.
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        // The lambda captures control, so popUp knows which of the attached controls asked for the
        // menu.
        connect(control, &QWidget::customContextMenuRequested, this,
                [this, control](const QPoint& at) { popUp(control, at); });
    }
}

// at is in the coordinates of whichever widget emitted the request, so surface is the widget whose
// mapToGlobal turns at into a screen position.
void ClipboardMenu::popUp(QWidget* control, const QPoint& at)
{
    QWidget* surface = control;
    if (auto* grid = qobject_cast<DBGrid*>(control)) {
        surface = grid->viewport();
        // indexAt works in viewport coordinates, which is what a grid reports.
        const QModelIndex cell = grid->indexAt(at);
        try {
            // Moving to another row can throw. In that case the menu is not shown and control_
            // keeps the control it held before.
            if (cell.isValid() && cell != grid->currentIndex())
                grid->setCurrentIndex(cell); // leaving the row runs its usual steps
        } catch (const std::exception& e) {
            ExceptionLog(services_).LogException(MessageOf(e));
            return;
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        surface = memo->viewport();
    }
    // control_ is a QPointer, so a control destroyed before an item is chosen reads as null and
    // run skips act.
    control_ = control;
    PopupMenu1->popup(surface->mapToGlobal(at));
}

void ClipboardMenu::PopUpCopyClick()
{
    run(Command::Copy);
}

void ClipboardMenu::PopUpCutClick()
{
    run(Command::Cut);
}

void ClipboardMenu::PopUpPasteClick()
{
    run(Command::Paste);
}

void ClipboardMenu::Delete1Click()
{
    run(Command::None);
}

void ClipboardMenu::run(Command command)
{
    PopupMenu1->hide();
    try {
        // Delete, or a control that has vanished, skips straight to postClientEdit. postClientEdit
        // sits inside the try, so its failures are logged too, and the row then stays in its edit
        // state.
        if (control_ && command != Command::None)
            act(command, *control_);
        postClientEdit();
    } catch (const std::exception& e) {
        ExceptionLog(services_).LogException(MessageOf(e));
    }
}

void ClipboardMenu::act(Command command, QWidget& control)
{
    // A control of none of these four types is left untouched; only postClientEdit runs for it.
    if (auto* grid = qobject_cast<DBGrid*>(&control))
        onGrid(command, *grid);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        onMemo(command, *memo);
    else if (auto* edit = qobject_cast<QLineEdit*>(&control))
        onEdit(command, *edit);
    else if (auto* picture = qobject_cast<DBImage*>(&control))
        onPicture(command, *picture);
}

void ClipboardMenu::onMemo(Command command, QPlainTextEdit& memo)
{
    Clipboard& clipboard = *services_.clipboard;
    // Copy and Cut both copy the selection first. Cut then removes it only when the memo is
    // writable, so Cut on a read-only memo acts as Copy.
    if (command != Command::Paste) {
        ClipboardText::CopySelection(memo, clipboard);
        if (command == Command::Cut && !memo.isReadOnly())
            memo.textCursor().removeSelectedText(); // a bound memo goes into edit state
        return;
    }
    const QString text = clipboard.text();
    // An empty clipboard or a read-only memo makes Paste do nothing.
    if (text.isEmpty() || memo.isReadOnly())
        return;
    // replace works in place, so a copy is taken of the const text. Windows line breaks become \n:
    // "a\r\nb" is inserted as two lines with no stray \r.
    QString lines = text;
    memo.textCursor().insertText(lines.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void ClipboardMenu::onEdit(Command command, QLineEdit& edit)
{
    Clipboard& clipboard = *services_.clipboard;
    if (command != Command::Paste) {
        // A cut copies only: the filter, and so the page's selection, stays as it is.
        if (edit.hasSelectedText())
            clipboard.setText(edit.selectedText());
        return;
    }
    const QString text = clipboard.text();
    // QLineEdit::insert puts the text at the cursor and replaces any selected text.
    if (!text.isEmpty())
        edit.insert(text); // the changed text selects the page's rows again
}

void ClipboardMenu::onGrid(Command command, DBGrid& grid)
{
    // Commits an open cell editor first, so the typed text reaches the field before it is read or
    // overwritten.
    grid.commitEditor();
    Dataset* rows = grid.dataset();
    // With no dataset or no columns there is no field to act on.
    if (!rows || grid.columnCount() == 0)
        return;
    const QString fieldName = grid.selectedField();
    Field field = rows->FieldByName(fieldName);
    // A day's note is never cut loose from its date.
    const bool diaryDate = rows == &state_.Diary && fieldName.compare("Date", Qt::CaseInsensitive) == 0;
    Clipboard& clipboard = *services_.clipboard;
    if (command != Command::Paste) {
        // An empty dataset in Browse has no current row; in Insert or Edit the pending row still
        // has a value to copy.
        if (rows->IsEmpty() && rows->state() == DatasetState::Browse)
            return; // no cell to take a value from
        // Cut on the Diary's Date column is reduced to Copy.
        if (command == Command::Copy || diaryDate) {
            clipboard.setText(field.AsString());
            return;
        }
        // Cut runs Edit, copy, Clear, Post. The value reaches the clipboard before Clear, so it
        // survives the cut.
        rows->Edit();
        clipboard.setText(field.AsString());
        field.Clear();
        rows->Post();
        return;
    }
    const QString text = clipboard.text();
    // Pasting an empty clipboard clears the field in every column except the Diary date, which
    // keeps its value.
    if (diaryDate && text.isEmpty())
        return;
    // If setAsString or Post throws, the exception reaches run's catch and the row stays in Edit.
    rows->Edit();
    field.setAsString(text);
    rows->Post();
}

void ClipboardMenu::onPicture(Command command, DBImage& picture)
{
    Clipboard& clipboard = *services_.clipboard;
    if (command != Command::Paste) {
        // With no picture, Cut and Copy do nothing at all.
        if (picture.picture().isNull())
            return;
        clipboard.setImage(picture.picture());
        if (command == Command::Cut)
            picture.clearPicture();
        return;
    }
    const QImage image = clipboard.image();
    // A clipboard with no image leaves the picture as it is.
    if (!image.isNull())
        picture.setPicture(image);
}

void ClipboardMenu::postClientEdit()
{
    // Always the Names dataset, whichever control the menu acted on.
    Dataset& names = state_.Names;
    // An edit is posted. An insert goes through CheckBrowseMode; any other state is left alone.
    if (names.state() == DatasetState::Edit)
        names.Post();
    else if (names.state() == DatasetState::Insert)
        names.CheckBrowseMode(); // an appended row nobody typed into is dropped
}
