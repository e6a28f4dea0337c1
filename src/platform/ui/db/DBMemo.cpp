/*
 * Keeps a text box and one field in step, using two flags to stop each direction echoing into the
 * other. load() sets loading_ so the textChanged raised by setPlainText is not written back.
 * userTyped() sets writing_ so notices from its own field write do not reload the text under the
 * cursor.
 */
#include "platform/ui/db/DBMemo.h"

#include <QScopedValueRollback>

#include "platform/data/Dataset.h"

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::userTyped);
    load();
}

void DBMemo::load()
{
    if (writing_)
        return; // the change is the one typed here
    const QScopedValueRollback<bool> guard(loading_, true);
    const int f = field();
    const Dataset* ds = dataset();
    QString text = f >= 0 ? ds->heldText(ds->currentRow(), f) : QString();
    // The field's "a\r\nb" shows as two lines "a" and "b", and typing writes it back with CR LF.
    text.replace("\r\n", "\n");
    // The text is replaced only when it differs, so a reload that changes nothing leaves the
    // cursor and undo history alone.
    if (text != toPlainText())
        setPlainText(text);
    // This runs on every state notice, so the box turns read-only whenever there is no field or
    // the data set cannot be modified.
    setReadOnly(f < 0 || !ds->CanModify());
}

void DBMemo::userTyped()
{
    if (loading_)
        return;
    const int f = field();
    if (f < 0)
        return;
    Dataset& ds = *dataset();
    const QScopedValueRollback<bool> guard(writing_, true);
    ds.Edit();
    QString text = toPlainText();
    text.replace("\n", "\r\n");
    Field(ds, f).setAsString(text);
}

void DBMemo::refreshField(bool)
{
    load();
}

void DBMemo::stateChanged()
{
    load();
}
