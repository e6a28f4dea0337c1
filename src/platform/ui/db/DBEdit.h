#pragma once

#include <QLineEdit>

#include "platform/ui/db/FieldDataLink.h"

// An edit bound to one field of a data set. It shows the field's display text
// (money in the currency format), and its plain text while it has the focus.
// Typing puts the data set into edit state; the typed text goes into the field
// when the edit is finished (Enter, leaving it) or the row is posted, and a
// text that does not convert raises ConvertError there and stays for mending.
class DBEdit : public QLineEdit, private FieldDataLink {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    using FieldDataLink::dataset;
    using FieldDataLink::fieldName;
    using FieldDataLink::setDataset;
    using FieldDataLink::setFieldName;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refreshField(bool newRow) override;
    void stateChanged() override;
    void updateRecord() override;

    void load();
    void userTyped();
    void writeField();

    bool typed_ = false; // the text holds typing not yet in the field
    bool writing_ = false;
    bool focused_ = false; // from the focus events, so a window not yet active still counts
};
