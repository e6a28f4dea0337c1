#pragma once

#include <QPlainTextEdit>

#include "platform/data/DataLink.h"

// A memo bound to one long-text field of a data set: it shows the current
// row's text and follows the row. Typing puts the data set into edit state
// and writes the field at once, with CR LF line breaks as the notes are kept.
class DBMemo : public QPlainTextEdit, private DataLink {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return DataLink::dataset(); }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }

private:
    void datasetChanged() override;
    void recordChanged(int fieldIndex) override;
    void scrolled() override;
    void stateChanged() override;

    void load();
    void userTyped();
    int field() const;

    QString fieldName_;
    bool loading_ = false;
    bool writing_ = false;
};
