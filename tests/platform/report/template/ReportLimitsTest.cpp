// Templates that no run could print, and numbers no template should hold: each
// ends with ReportError, quickly and in bounded memory. Every case runs in a
// forked child under limits, so a regression (a stack overflow, a run without
// end, a grid that fills memory) fails its case instead of the test program.
#include <QElapsedTimer>
#include <cstdio>

#include "platform/report/ReportError.h"
#include "platform/report/ReportFixture.h"
#include "support/ChildProcess.h"

namespace {

// One case: a template that should fail, and a piece of the message it must fail with.
struct LimitCase {
    const char* what;
    QString xml;      // a <Page>, wrapped in <Report> by the fixture
    QString expected; // a part of the error's message
};

// gtest prints a failing case by its description rather than its fields.
void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.what;
}

class ReportLimits : public ReportFixture, public ::testing::WithParamInterface<LimitCase> {
protected:
    // 0 when preparing raised the expected ReportError within a second.
    int prepareExpectingError(const LimitCase& c)
    {
        // The page is written into a file of its own, so the load goes through LoadFromFile like
        // any template.
        const QString file = writeFile(QStringLiteral("Rpt.fr3"),
                                       QStringLiteral("<Report>\n") + c.xml + QStringLiteral("\n</Report>"));
        // Two rows in DS, enough for any MasterData in a case to print.
        auto source = rows({QStringLiteral("Name")}, {{QStringLiteral("one")}, {QStringLiteral("two")}});
        report.AddDataset(QStringLiteral("DS"), source.get());
        QElapsedTimer timer;
        // The timer covers both loading and preparing.
        timer.start();
        try {
            report.LoadFromFile(file);
            report.PrepareReport();
            std::fprintf(stderr, "no error for: %s\n", c.what);
            // Return codes: 1 when no error is raised, 2 when the message lacks the expected part,
            // 3 when the error took a second or more.
            return 1;
        } catch (const ReportError& e) {
            if (!e.message().contains(c.expected)) {
                std::fprintf(stderr, "unexpected message: %s\n", qPrintable(e.message()));
                return 2;
            }
        }
        return timer.elapsed() < 1000 ? 0 : 3;
    }
};

TEST_P(ReportLimits, EndsWithAReportErrorQuicklyAndInBoundedMemory)
{
    const LimitCase& c = GetParam();
    // 512LL << 20 is 512 × 2²⁰; the child's return code and how it ended decide passed().
    const ChildOutcome outcome = RunInChild({512LL << 20, 10}, [&] { return prepareExpectingError(c); });
    EXPECT_TRUE(outcome.passed()) << c.what << ": " << outcome.describe();
}

// A data band over DS, used where a case needs something to print.
const QString kRow = QStringLiteral(
    R"(<MasterData name="MasterData1" dataset="DS" height="5"><Memo name="N" width="50" height="5">[DS."Name"]</Memo></MasterData>)");

// Cases are named Case0, Case1 and so on by index, since their descriptions hold spaces, which
// gtest does not allow in names.
INSTANTIATE_TEST_SUITE_P(
    Templates, ReportLimits,
    ::testing::Values(
        LimitCase{"a page header taller than the printable height",
                  R"(<Page height="30"><PageHeader height="15"/></Page>)",
                  R"(Band "PageHeader" of the page header does not fit on a page.)"},
        LimitCase{
            "a page header whose child leaves the page",
            R"(<Page height="60"><PageHeader name="Head" height="30"><Child name="More" height="20"/></PageHeader></Page>)",
            R"(Band "More" of the page header does not fit on a page.)"},
        LimitCase{
            "a stretching memo in a page header longer than a page",
            QStringLiteral(
                R"(<Page height="60"><PageHeader name="Head" height="5" stretch="true">)"
                R"(<Memo name="Long" width="50" height="5" stretch="true">%1</Memo></PageHeader></Page>)")
                .arg(QString("line&#13;&#10;").repeated(60)),
            R"(Band "Head" of the page header does not fit on a page.)"},
        LimitCase{"header plus footer filling the page",
                  QStringLiteral(R"(<Page height="60"><PageHeader name="Head" height="20"/>)"
                                 R"(<PageFooter name="Foot" height="20"/>%1</Page>)")
                      .arg(kRow),
                  R"(Band "MasterData1" finds no room on a page: the page header and footer fill it.)"},
        LimitCase{"columns not a number", R"(<Page columns="nan"/>)",
                  R"(line 2: columns="nan" is not a number)"},
        LimitCase{"an infinite paper width", R"(<Page width="inf"/>)", R"(width="inf" is not a number)"},
        LimitCase{"a negative paper height", R"(<Page height="-1"/>)", R"(height="-1" must lie from)"},
        LimitCase{"paper beyond two metres", R"(<Page width="2001"/>)", R"(width="2001" must lie from)"},
        LimitCase{"margins leaving no room", R"(<Page marginLeft="150" marginRight="100"/>)",
                  "the margins leave no room to print"},
        LimitCase{"too many label columns", R"(<Page columns="1e10"/>)",
                  R"(columns="1e10" must lie from 1 to 100)"},
        LimitCase{"label columns not whole", R"(<Page columns="2.5"/>)",
                  R"(columns="2.5" is not a whole number)"},
        LimitCase{"a band taller than its page", R"(<Page><PageHeader height="1e10"/></Page>)",
                  R"(height="1e10" must lie from 0 to 297)"},
        LimitCase{
            "a grid of 1e10 columns",
            R"(<Page><ReportTitle height="10"><Grid columns="1e10" cellWidth="1" cellHeight="1"/></ReportTitle></Page>)",
            R"(columns="1e10" must lie from 1 to 100)"},
        LimitCase{
            "a grid of 100000 x 100000 cells",
            R"(<Page><ReportTitle height="10"><Grid columns="100000" rows="100000" cellWidth="1" cellHeight="1"><Memo width="1" height="1"/></Grid></ReportTitle></Page>)",
            R"(columns="100000" must lie from 1 to 100)"},
        LimitCase{"a negative object width",
                  R"(<Page><ReportTitle height="10"><Memo width="-1" height="5"/></ReportTitle></Page>)",
                  R"(width="-1" must lie from 0 to 2000)"},
        LimitCase{
            "a font size not a number",
            R"(<Page><ReportTitle height="10"><Memo width="10" height="5" size="nan"/></ReportTitle></Page>)",
            R"(size="nan" is not a number)"},
        LimitCase{
            "an infinite line width",
            R"(<Page><ReportTitle height="10"><Line width="10" lineWidth="-inf"/></ReportTitle></Page>)",
            R"(lineWidth="-inf" is not a number)"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ReportFixture, ARunThatWouldPassAHundredThousandPagesStops)
{
    // The limits here are larger: 1LL << 30 is 2³⁰, and the second field is 60 rather than 10.
    const ChildOutcome outcome = RunInChild({1LL << 30, 60}, [&] {
        const QString file = writeFile(
            QStringLiteral("Rpt.fr3"),
            QStringLiteral(
                R"(<Report><Page><MasterData dataset="DS" height="5" startNewPage="true"/></Page></Report>)"));
        MemoryReportSource source({QStringLiteral("Name")});
        // i runs from 0 to 100,000 inclusive, so there are 100,001 rows; each starts a new page,
        // which is one more page than the limit.
        for (int i = 0; i <= 100000; ++i)
            source.addRow({i});
        report.AddDataset(QStringLiteral("DS"), &source);
        report.LoadFromFile(file);
        try {
            report.PrepareReport();
        } catch (const ReportError& e) {
            // 0 only for this exact message, 2 for any other ReportError, and 1 when the run ends
            // with no error.
            return e.message() == QStringLiteral("The report would have more than 100,000 pages.") ? 0 : 2;
        }
        return 1;
    });
    EXPECT_TRUE(outcome.passed()) << outcome.describe();
}

} // namespace
