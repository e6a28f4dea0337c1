#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// One ":name" parameter of a data set's SQL text. Its value is bound when the
// data set opens: null, text, whole and real numbers, and dates (as ISO text,
// the form the tables store). A parameter never given a value binds null.
class Param {
public:
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    const QVariant& value() const { return value_; }
    bool isNull() const { return !value_.isValid() || value_.isNull(); }

    void setValue(const QVariant& value) { value_ = value; }
    void setAsString(const QString& text) { value_ = text; }
    void setAsInteger(int value) { value_ = value; }
    void setAsFloat(double value) { value_ = value; }
    // A null date clears the parameter.
    void setAsDate(const QDate& date) { value_ = date.isValid() ? QVariant(date) : QVariant(); }
    void clear() { value_ = QVariant(); }

private:
    QString name_;
    QVariant value_;
};
