/*
 * Captures one data set row as a map of typed values and reads them back as text, number or date,
 * so builders work on a snapshot rather than on the live cursor. A field missing from the map, a
 * null field and a field holding empty text all count as empty, and each reader then returns its
 * empty value.
 */
#include "records/clients/ClientFields.h"

#include "common/DateTimeText.h"
#include "common/NumberText.h"
#include "platform/data/Dataset.h"

ClientFields ClientFields::Of(Dataset& names)
{
    QVariantMap values;
    for (Field& field : names.Fields()) {
        // Blob fields and null fields get no entry at all, so value() gives an invalid QVariant
        // for them and isEmpty is true.
        if (field.DataType() == FieldType::ftBlob || field.IsNull())
            continue;
        QVariant value;
        // Dates, integers and float or currency values keep their types; every other type is
        // stored as its string.
        switch (field.DataType()) {
        case FieldType::ftDate:
            value = field.AsDate();
            break;
        case FieldType::ftInteger:
            value = field.AsInteger();
            break;
        case FieldType::ftFloat:
        case FieldType::ftCurrency:
            value = field.AsFloat();
            break;
        default:
            value = field.AsString();
        }
        values.insert(field.FieldName(), value);
    }
    return ClientFields(std::move(values));
}

bool ClientFields::isEmpty(const QString& field) const
{
    const QVariant v = values_.value(field);
    // Only text can be empty by its content: a number 0 or any date that is present is not empty.
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

QString ClientFields::text(const QString& field) const
{
    if (isEmpty(field))
        return {};
    const QVariant v = values_.value(field);
    switch (v.typeId()) {
    case QMetaType::QDate:
        return DateToStr(v.toDate());
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::Int:
        return IntToStr(v.toInt());
    default:
        return v.toString();
    }
}

double ClientFields::number(const QString& field) const
{
    if (isEmpty(field))
        return 0;
    const QVariant v = values_.value(field);
    // A value held as text is parsed by StrToFloat, so text that is no number fails there rather
    // than giving 0.
    if (v.typeId() == QMetaType::QString)
        return StrToFloat(v.toString());
    return v.toDouble();
}

QDate ClientFields::date(const QString& field) const
{
    if (isEmpty(field))
        return {};
    const QVariant v = values_.value(field);
    // A value held as text goes through StrToDate; a stored date is returned as it is.
    if (v.typeId() == QMetaType::QString)
        return StrToDate(v.toString());
    return v.toDate();
}
