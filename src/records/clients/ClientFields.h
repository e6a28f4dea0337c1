#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

class Dataset;

// The values of one client row as the record tools read them: a text, a
// number or a date per field name, empty fields null. Builders take this
// rather than the data set, so they can be tried on a handful of values.
class ClientFields {
public:
    ClientFields() = default;
    explicit ClientFields(QVariantMap values) : values_(std::move(values)) {}
    // The current row of a client query, its picture left out.
    static ClientFields Of(Dataset& names);

    bool isEmpty(const QString& field) const;
    // Texts as they stand; numbers in their plain form (12.5, 10); dates as
    // the short date format writes them.
    QString text(const QString& field) const;
    // 0 for an empty field.
    double number(const QString& field) const;
    // The null date for an empty field.
    QDate date(const QString& field) const;
    QVariant value(const QString& field) const { return values_.value(field); }

private:
    QVariantMap values_;
};
