/*
 * Loads each calculator report template from the test binary's directory and checks three things
 * by name: the memos its filler writes, the shared picture, and that preparing it alone gives one
 * page with its page footer.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/report/Report.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"

namespace {

// Every object a calculator's filler sets is in its installed template, so
// no figure is silently left off the page, and each template prepares alone.
TEST(CalculatorTemplates, HoldEveryObjectTheirFillersSet)
{
    // One row per report: the template file name without its .fr3 extension, and the memo objects
    // that must be found in it.
    const struct {
        const char* report;
        QStringList memos;
    } cases[] = {
        {"RptAnnR", {"Head", "Bfv", "Brate", "Btime", "Bperiod", "Bpmt", "Bpays", "Binputs", "Bir", "Bai", "Bair"}},
        {"RptAnnS", {"Head", "Bfv", "Brate", "Btime", "Bperiod", "Bpmt", "Bpays", "Bai", "Bti", "Bint", "Baai"}},
        {"RptInvest",
         {"Head", "Principal", "Brate", "Btime", "Bperiod", "Bpays", "Bai", "Bint", "Baai", "Br", "Btot"}},
        {"RptBorrow",
         {"Head", "Principal", "Brate", "Btime", "Bperiod", "Bpays", "Br", "Bint", "Bai", "Baai", "Btot"}},
        {"RptBorrowings", {"Head", "Loan", "EdPmt", "EdNoPaym"}},
        {"RptBorrowDetail",
         {"Head", "Principal", "Brate", "Btime", "Bperiod", "Bpays", "Br", "Bint", "Bai", "Baai", "Btot", "Details"}},
    };
    for (const auto& c : cases) {
        Report report(c.report);
        // ASSERT ends the whole test at the first template that fails to load, because every
        // lookup below would then fail too.
        ASSERT_TRUE(report.LoadFromFile(QCoreApplication::applicationDirPath() + '/' + c.report + ".fr3"))
            << c.report;
        for (const QString& memo : c.memos)
            EXPECT_TRUE(report.FindObjectAs<MemoObject>(memo)) << c.report << " " << memo.toStdString();
        EXPECT_TRUE(report.FindObjectAs<PictureObject>("Picture1")) << c.report;
        const PreparedReport prepared = report.PrepareReport();
        // Prepared with no figures filled in, a template must still fit one page. The footer text
        // has two spaces after Page.
        ASSERT_EQ(prepared.pageCount(), 1) << c.report;
        EXPECT_TRUE(prepared.pages[0]->texts().contains("Page  1 of 1")) << c.report;
    }
}

} // namespace
