#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/data/FieldType.h"

class Dataset;

// One field of a data set's current row: a small handle (data set and field
// position), cheap to copy, valid as long as the data set lives and keeps the
// same columns.
//
// Reading a field of a closed data set raises DatabaseError; reading one of an
// empty data set gives null (empty text, 0, the null date). Setting a field
// needs the data set in edit or insert state (DatabaseError otherwise); a text
// that does not convert raises ConvertError and leaves the field as it was.
class Field {
public:
    Field(Dataset& dataset, int index) : dataset_(&dataset), index_(index) {}

    const QString& FieldName() const;
    FieldType DataType() const;
    int Size() const; // characters of an ftString, else 0
    int Index() const { return index_; }

    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    QDate AsDate() const; // the null QDate for an empty field
    QVariant AsVariant() const;
    bool IsNull() const;
    // As a grid shows it: money in the currency format, dates in the short
    // date format, other numbers as FloatToStr.
    QString DisplayText() const;

    void setAsString(const QString& text);
    void setAsFloat(double value);
    void setAsInteger(int value);
    void setAsDate(const QDate& date);
    void setValue(const QVariant& value);
    void Clear();

private:
    Dataset* dataset_;
    int index_;
};
