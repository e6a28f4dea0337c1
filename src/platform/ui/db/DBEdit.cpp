#include "platform/ui/db/DBEdit.h"

#include <QScopedValueRollback>

#include "platform/data/Dataset.h"

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userTyped);
    connect(this, &QLineEdit::editingFinished, this, &DBEdit::writeField);
    load();
}

void DBEdit::load()
{
    if (writing_ || typed_)
        return;
    const int f = field();
    const Dataset* ds = dataset();
    if (f < 0) {
        setText(QString());
        setReadOnly(true);
        return;
    }
    const int row = ds->currentRow();
    setText(focused_ ? ds->heldText(row, f) : ds->heldDisplayText(row, f));
    const int size = ds->fieldDef(f).type.size;
    setMaxLength(size > 0 ? size : 32767);
    setReadOnly(!ds->CanModify());
}

void DBEdit::userTyped()
{
    const int f = field();
    if (f < 0)
        return;
    {
        const QScopedValueRollback<bool> guard(writing_, true);
        dataset()->Edit();
    }
    typed_ = true;
}

void DBEdit::writeField()
{
    // Asked at every post, also of rows a walk writes: nothing typed, nothing to look up.
    if (!typed_)
        return;
    const int f = field();
    if (f < 0)
        return;
    const QScopedValueRollback<bool> guard(writing_, true);
    Dataset& ds = *dataset();
    ds.Edit();
    Field(ds, f).setAsString(text()); // raises on a text that does not convert; the typing stays
    typed_ = false;
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    focused_ = true;
    load();
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    focused_ = false;
    QLineEdit::focusOutEvent(event); // finishes the editing, which writes the field
    load();
}

void DBEdit::refreshField(bool newRow)
{
    if (newRow)
        typed_ = false; // the typing was for what was shown before
    load();
}

void DBEdit::stateChanged()
{
    const Dataset* ds = dataset();
    if (ds && ds->state() == DatasetState::Browse)
        typed_ = false; // posted or cancelled
    load();
}

void DBEdit::updateRecord()
{
    writeField();
}
