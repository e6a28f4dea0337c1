/*
 * Tests how exceptions are logged and shown. Each LogException call must show its message once
 * through the scripted dialogs, whose expectations are set before the call and checked by
 * verifyAllConsumed. It must also add one CRLF-ended line to the log file in the program folder,
 * holding the fixed clock's day and time and then the message. When that file cannot be appended
 * to, the line goes to the log in the data folder instead. When neither can be written, the call
 * still returns without throwing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/ExceptionLog.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestServices.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ExceptionLog, AppendsOneLinePerExceptionAndShowsIt)
{
    TestServices services;
    {
        QFile old(services.paths.logFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier line\r\n");
    }
    ExceptionLog log(services);
    services.scripted().expectException("message");
    services.scripted().expectException("Prix 5\xe2\x82\xac");
    log.LogException("message");
    services.fixedClock().set(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 32)));
    log.LogException(QString::fromUtf8("Prix 5\xe2\x82\xac"));

    // The earlier line is kept ahead of the new ones. The non-ASCII character, three bytes in the
    // UTF-8 input, is written as a single byte, so the log is not written as UTF-8.
    EXPECT_EQ(ReadAll(services.paths.logFile), QByteArray("earlier line\r\n"
                                                          "14/12/2026 09:05:31:message\r\n"
                                                          "14/12/2026 09:05:32:Prix 5\x80\r\n"));
    services.scripted().verifyAllConsumed();
}

TEST(ExceptionLog, AMessageCannotForgeFurtherLines)
{
    // The CR and LF become two spaces, and the tab and the control byte one space each. The forged
    // timestamp therefore stays inside the one line, which ends in the single CRLF added by
    // LogLine.
    EXPECT_EQ(ExceptionLog::LogLine(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                                    "first\r\n14/12/2026 09:05:31:forged\tline\x01"),
              "02/01/2026 03:04:05:first  14/12/2026 09:05:31:forged line \r\n");
}

TEST(ExceptionLog, AnUnwritableLogFallsBackToTheDataFolderAndStillShows)
{
    TestServices services;
    ASSERT_TRUE(QDir().mkpath(services.paths.logFile)); // a folder cannot be appended to
    ExceptionLog log(services);
    services.scripted().expectException("lost?");
    log.LogException("lost?");
    EXPECT_EQ(ReadAll(services.paths.dataFolder + "Quillora.Log"), "14/12/2026 09:05:31:lost?\r\n");

    // Putting a folder where the fallback file should be leaves nowhere to write; the message must
    // still be shown and the call must not throw.
    QFile::remove(services.paths.dataFolder + "Quillora.Log");
    ASSERT_TRUE(QDir().mkpath(services.paths.dataFolder + "Quillora.Log"));
    services.scripted().expectException("nowhere to write");
    EXPECT_NO_THROW(log.LogException("nowhere to write"));
    services.scripted().verifyAllConsumed();
}

// An installed program folder belongs to the administrator.
TEST(ExceptionLog, AReadOnlyProgramFolderSendsTheLogToTheDataFolder)
{
    TestServices services;
    ExceptionLog log(services);
    services.scripted().expectException("installed");
    {
        const ReadOnlyFolder readOnly(services.paths.programFolder);
        log.LogException("installed");
    }
    EXPECT_FALSE(QFile::exists(services.paths.logFile));
    EXPECT_EQ(ReadAll(services.paths.dataFolder + "Quillora.Log"), "14/12/2026 09:05:31:installed\r\n");
    services.scripted().verifyAllConsumed();
}

} // namespace
