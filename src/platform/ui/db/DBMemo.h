#pragma once

#include <QPlainTextEdit>

#include "platform/ui/db/FieldDataLink.h"

// A memo bound to one long-text field of a data set: it shows the current
// row's text and follows the row. Typing puts the data set into edit state
// and writes the field at once, with CR LF line breaks as the notes are kept.
class DBMemo : public QPlainTextEdit, private FieldDataLink {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    using FieldDataLink::dataset;
    using FieldDataLink::fieldName;
    using FieldDataLink::setDataset;
    using FieldDataLink::setFieldName;

private:
    void refreshField(bool newRow) override;
    void stateChanged() override;

    void load();
    void userTyped();

    bool loading_ = false;
    bool writing_ = false;
};
