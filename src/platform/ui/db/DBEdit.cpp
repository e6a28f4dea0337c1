#include "platform/ui/db/DBEdit.h"

#include <QScopedValueRollback>

#include "platform/data/Dataset.h"

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userTyped);
    connect(this, &QLineEdit::editingFinished, this, &DBEdit::writeField);
    load();
}

void DBEdit::setDataset(Dataset* dataset)
{
    DataLink::setDataset(dataset);
}

void DBEdit::setFieldName(const QString& name)
{
    fieldName_ = name;
    typed_ = false;
    load();
}

int DBEdit::field() const
{
    const Dataset* ds = dataset();
    return ds && ds->active() ? ds->fieldIndex(fieldName_) : -1;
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
    const int f = field();
    if (!typed_ || f < 0)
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

void DBEdit::datasetChanged()
{
    typed_ = false; // another row, or the same one read again: the typing no longer applies
    load();
}

void DBEdit::recordChanged(int fieldIndex)
{
    if (fieldIndex < 0 || fieldIndex == field())
        load();
}

void DBEdit::scrolled()
{
    typed_ = false;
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
