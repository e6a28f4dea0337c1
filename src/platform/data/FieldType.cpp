/*
 * Maps a column's declared SQL type text to a FieldTypeInfo, and maps that back to text for
 * messages. Named types are tried first, then substring rules, with float as the fallback.
 */
#include "platform/data/FieldType.h"

#include <QRegularExpression>

namespace {

constexpr int kDefaultStringSize = 20;

bool isStringName(const QString& base)
{
    return base == "VARCHAR" || base == "CHAR" || base == "NVARCHAR" || base == "NCHAR" ||
           base == "VARYING CHARACTER" || base == "CHARACTER" || base == "NATIVE CHARACTER" ||
           base == "STRING";
}

} // namespace

FieldTypeInfo FieldTypeOf(const QString& declaredType)
{
    // Captures the words of the type and an optional width. A second number, as in DECIMAL(10,2),
    // is matched and ignored.
    static const QRegularExpression pattern(R"(^\s*([A-Za-z ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)");
    const QRegularExpressionMatch match = pattern.match(declaredType);
    // Text the pattern rejects is used whole, so "VARCHAR(10" keeps its bracket, finds CHAR below
    // and becomes ftWideMemo.
    const QString base = match.hasMatch() ? match.captured(1).toUpper() : declaredType.trimmed().toUpper();
    const bool hasWidth = match.hasMatch() && !match.captured(2).isEmpty();
    const int width = hasWidth ? match.captured(2).toInt() : 0;

    if (base.isEmpty())
        return {FieldType::ftWideMemo, 0};
    // A width of 0, or no width, gives 20 characters: VARCHAR gives 20, TEXT(40) gives 40, and
    // plain TEXT falls through to memo.
    if (isStringName(base) || (base == "TEXT" && hasWidth))
        return {FieldType::ftString, hasWidth && width > 0 ? width : kDefaultStringSize};
    if (base == "TEXT" || base == "MEMO" || base == "CLOB" || base == "NTEXT" || base == "LONGTEXT")
        return {FieldType::ftWideMemo, 0};
    if (base == "INTEGER" || base == "INT" || base == "SMALLINT")
        return {FieldType::ftInteger, 0};
    if (base == "FLOAT" || base == "DOUBLE" || base == "REAL" || base == "DOUBLE PRECISION")
        return {FieldType::ftFloat, 0};
    if (base == "MONEY" || base == "CURRENCY")
        return {FieldType::ftCurrency, 0};
    if (base == "DATE")
        return {FieldType::ftDate, 0};
    if (base == "BLOB" || base == "IMAGE")
        return {FieldType::ftBlob, 0};

    // The engine's own affinity rules, in its order.
    if (base.contains("INT"))
        return {FieldType::ftInteger, 0};
    if (base.contains("CHAR") || base.contains("CLOB") || base.contains("TEXT"))
        return {FieldType::ftWideMemo, 0};
    if (base.contains("BLOB"))
        return {FieldType::ftBlob, 0};
    // Anything that matched nothing above, such as DECIMAL, NUMERIC or BOOLEAN, is float.
    return {FieldType::ftFloat, 0};
}

QString FieldTypeText(const FieldTypeInfo& info)
{
    switch (info.type) {
    case FieldType::ftString:
        return QString("VARCHAR(%1)").arg(info.size);
    case FieldType::ftInteger:
        return "INTEGER";
    case FieldType::ftFloat:
        return "FLOAT";
    case FieldType::ftCurrency:
        return "MONEY";
    case FieldType::ftDate:
        return "DATE";
    case FieldType::ftWideMemo:
        return "TEXT";
    case FieldType::ftBlob:
        return "BLOB";
    }
    // Reached only for a value outside the enum, and gives empty text.
    return {};
}
