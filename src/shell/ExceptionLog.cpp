/*
 * Writes each uncaught exception message as one CP1252 line to the log file, then shows the
 * message through the services' dialog. If the append fails, it tries the same file name in the
 * data folder. Each step has its own try block, so a failing log still lets the dialog run, and no
 * exception leaves LogException.
 */
#include "shell/ExceptionLog.h"

#include <QFile>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "common/DateTimeText.h"
#include "common/Services.h"

namespace {

QString OneLine(const QString& message)
{
    QString line = message;
    // Control characters such as CR, LF and tab become blanks, as do line and paragraph
    // separators; "a\r\nb" gives "a  b".
    for (QChar& c : line) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return line;
}

} // namespace

ExceptionLog::ExceptionLog(Services& services) : services_(services) {}

QString ExceptionLog::LogLine(const QDateTime& when, const QString& message)
{
    return DateTimeToStr(when) + ':' + OneLine(message) + QStringLiteral("\r\n");
}

bool ExceptionLog::appendTo(const QString& path, const QByteArray& line) const
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // A short write counts as a failure, as does any error left after close, which flushes the
    // file.
    const bool written = file.write(line) == line.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

void ExceptionLog::LogException(const QString& message) noexcept
{
    try {
        const QByteArray line = Cp1252::encode(LogLine(services_.now(), message));
        const QString logFile = services_.paths.logFile;
        // Beside the program when it may be written there, else in the data folder.
        if (!appendTo(logFile, line) && !services_.paths.dataFolder.isEmpty()) {
            // Example: log file "/opt/q/app.log" and data folder "/home/u/data/" give
            // "/home/u/data/app.log".
            const QString fallback = services_.paths.dataFolder + QFileInfo(logFile).fileName();
            // When both paths are the same, the first attempt has already failed there, so it is
            // not tried again.
            if (fallback != logFile)
                appendTo(fallback, line);
        }
    } catch (...) {
        // The log is a help, not a duty: the message below still reaches the user.
    }
    try {
        services_.dlg().ShowException(message);
    } catch (...) {
    }
}
