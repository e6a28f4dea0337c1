/*
 * Every getter and setter below reads or writes one function-local static `Formats`, so the short
 * date format, long time format and date separator are shared by the whole process and start at
 * their defaults on first use.
 */
#include "common/FormatSettings.h"

namespace {

struct Formats {
    QString shortDate = QStringLiteral("dd/mm/yyyy");
    QString longTime = QStringLiteral("hh:mm:ss");
    QChar dateSeparator = QLatin1Char('/');
};

Formats& formats()
{
    static Formats current;
    return current;
}

} // namespace

QString FormatSettings::shortDateFormat()
{
    return formats().shortDate;
}
void FormatSettings::setShortDateFormat(const QString& format)
{
    formats().shortDate = format;
}
QString FormatSettings::longTimeFormat()
{
    return formats().longTime;
}
void FormatSettings::setLongTimeFormat(const QString& format)
{
    formats().longTime = format;
}
QChar FormatSettings::dateSeparator()
{
    return formats().dateSeparator;
}
void FormatSettings::setDateSeparator(QChar separator)
{
    formats().dateSeparator = separator;
}
void FormatSettings::restoreDefaults()
{
    // Assigning a freshly built `Formats` puts back all three defaults in one step.
    formats() = Formats();
}
