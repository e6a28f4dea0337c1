#pragma once

#include <QDateTime>
#include <QString>

class Services;

// The program-wide handler of exceptions that no handler caught: one line per
// exception appended to the log file, then the message in the standard error
// box. It never raises an error of its own, so a broken log cannot hide the
// error the user has to see.
class ExceptionLog {
public:
    explicit ExceptionLog(Services& services);

    void LogException(const QString& message) noexcept;

    // "14/12/2026 09:05:31:message" and CR LF. Control characters in the
    // message become blanks, so one message is always exactly one line.
    static QString LogLine(const QDateTime& when, const QString& message);

private:
    bool appendTo(const QString& path, const QByteArray& line) const;

    Services& services_;
};
