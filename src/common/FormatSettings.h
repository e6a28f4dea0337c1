#pragma once

#include <QChar>
#include <QString>

// The date and time formats every date text of the program follows. They are
// process-wide, as on the desktop the program was first written for: the main
// window sets them once at start, and again when the stored DateFormat
// applies, and every conversion reads them from here.
class FormatSettings {
public:
    // "dd/mm/yyyy" by default; the program also uses "mm/dd/yyyy". The slash
    // stands for dateSeparator().
    static QString shortDateFormat();
    static void setShortDateFormat(const QString& format);

    // "hh:mm:ss" by default; the colon stands for timeSeparator().
    static QString longTimeFormat();
    static void setLongTimeFormat(const QString& format);

    static QChar dateSeparator();
    static void setDateSeparator(QChar separator);

    static QChar timeSeparator() { return QLatin1Char(':'); }
    // Numbers are always written and read with these, whatever the desktop's locale.
    static QChar decimalSeparator() { return QLatin1Char('.'); }
    static QChar thousandSeparator() { return QLatin1Char(','); }
    static QString currencyString() { return QStringLiteral("$"); }

    // Back to the formats the program starts with (tests that change them use this).
    static void restoreDefaults();
};
