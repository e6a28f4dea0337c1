#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "common/TimeSource.h"
#include "platform/report/Report.h"
#include "platform/report/prepare/MemoryReportSource.h"
#include "platform/report/prepared/PreparedReport.h"

// A report with a fixed clock, loading templates written into a temporary
// folder.
class ReportFixture : public ::testing::Test {
protected:
    ReportFixture();

    QString path(const QString& name) const { return dir.filePath(name); }
    QString writeFile(const QString& name, const QString& text) const;
    // Loads the template (wrapped in <Report> when it is only a <Page>).
    void load(const QString& xml);
    PreparedReport prepare(const QString& xml);

    // Texts of the items named so, page after page.
    static QStringList texts(const PreparedReport& report, const QString& name);
    static QStringList pageTexts(const PreparedReport& report, int page, const QString& name);
    // A source of rows with the given fields.
    static std::unique_ptr<MemoryReportSource> rows(const QStringList& fields,
                                                    const std::vector<std::vector<QVariant>>& values);

    QTemporaryDir dir;
    FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 31))};
    Report report{QStringLiteral("RptTest")};
};
