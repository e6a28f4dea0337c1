// Every kind of fault the loader refuses a template for names the file and
// the line where the fault stands, in one form, and loads nothing.
#include "platform/report/ReportError.h"
#include "platform/report/ReportFixture.h"

namespace {

// One template the loader must refuse, with the line and the reason it must give.
struct FaultCase {
    const char* what;
    QString file;   // the template, line by line
    int line;       // where the fault is told
    QString reason; // empty: the XML reader's own words, not checked
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.what;
}

// A report title with `children` child bands each inside the one before.
QString Nested(int children)
{
    QString file = QStringLiteral("<Report>\n<Page>\n<ReportTitle height=\"1\">\n");
    for (int i = 0; i < children; ++i)
        file += QStringLiteral("<Child height=\"1\">\n");
    return file;
}

class TemplateFaults : public ReportFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(TemplateFaults, AreToldWithTheFileAndLine)
{
    const FaultCase& c = GetParam();
    const QString file = writeFile(QStringLiteral("RptFault.fr3"), c.file);
    // Every message begins with the template's path in quotes and the 1-based line of the fault.
    const QString at = QStringLiteral("Report template \"%1\", line %2: ").arg(file).arg(c.line);
    try {
        report.LoadFromFile(file);
        // A template that loads is itself a failure.
        FAIL() << "taken";
    } catch (const ReportError& e) {
        // With no reason given, only the file-and-line prefix is checked, so the XML reader's own
        // wording may change freely.
        if (c.reason.isEmpty())
            EXPECT_TRUE(e.message().startsWith(at)) << e.message().toStdString();
        else
            EXPECT_EQ(e.message().toStdString(), (at + c.reason).toStdString());
    }
    // A refused template leaves nothing loaded in the report.
    EXPECT_TRUE(report.isEmpty());
}

const QString kHead = QStringLiteral("<Report>\n<Page>\n"); // lines 1 and 2
const QString kTail = QStringLiteral("</Page>\n</Report>\n");

INSTANTIATE_TEST_SUITE_P(
    Loader, TemplateFaults,
    ::testing::Values(
        // What the reader refuses.
        FaultCase{"no report element", "<?xml version=\"1.0\"?>\n<Template/>\n", 2,
                  "the file is not a report template (no <Report> element)"},
        FaultCase{"tags that do not match", kHead + "<ReportTitle height=\"10\">\n" + kTail, 4, {}},
        FaultCase{"a file cut short", kHead + "<ReportTitle height=\"10\">\n<Memo name=\"A\">", 4, {}},
        FaultCase{"elements nested too deep", Nested(201), 202, "the elements are nested more than 200 deep"},
        // What the builder refuses, each where its element stands.
        FaultCase{"an element out of place in the report", "<Report>\n\n<Memo/>\n</Report>\n", 3,
                  "unexpected <Memo> in <Report>"},
        FaultCase{"an unknown paper", "<Report>\n<Page\n paper=\"A7\">\n" + kTail, 3,
                  R"(unknown paper "A7")"},
        FaultCase{"an orientation of neither kind", "<Report>\n<Page orientation=\"sideways\"/>\n</Report>\n",
                  2, "orientation must be portrait or landscape"},
        FaultCase{"margins that fill the page", "<Report>\n<Page/>\n<Page marginTop=\"290\"/>\n</Report>\n",
                  3, "the margins leave no room to print on the page"},
        FaultCase{"a second page header", kHead + "<PageHeader/>\n<PageHeader/>\n" + kTail, 4,
                  "a page has one <PageHeader> only"},
        FaultCase{"a group header without its condition",
                  kHead + "<GroupHeader height=\"5\">\n<Memo name=\"G\"/>\n</GroupHeader>\n" + kTail, 5,
                  "<GroupHeader> needs a condition"},
        FaultCase{"an object straight on the page", kHead + "<ReportTitle/>\n<Line/>\n" + kTail, 4,
                  "unexpected <Line> in <Page>"},
        FaultCase{"a group header with no data after it",
                  kHead + "<GroupHeader condition=\"[DS.&quot;A&quot;]\"/>\n" + kTail, 4,
                  "<GroupHeader> without a following <MasterData>"},
        FaultCase{"data without a dataset", kHead + "<ReportTitle/>\n<MasterData height=\"5\"/>\n" + kTail, 4,
                  "<MasterData> needs a dataset"},
        FaultCase{"a band with two children",
                  kHead + "<ReportTitle>\n<Child/>\n<Child/>\n</ReportTitle>\n" + kTail, 5,
                  "a band has one <Child> only"},
        FaultCase{"a group footer out of its header",
                  kHead + "<MasterData dataset=\"DS\">\n<GroupFooter/>\n</MasterData>\n" + kTail, 4,
                  "<GroupFooter> belongs once inside its <GroupHeader>"},
        FaultCase{"a page inside a band", kHead + "<ReportTitle>\n<Page/>\n</ReportTitle>\n" + kTail, 4,
                  "unexpected <Page> in a band"},
        FaultCase{"a grid without its cells",
                  kHead + "<ReportTitle>\n<Grid columns=\"2\"/>\n</ReportTitle>\n" + kTail, 4,
                  "<Grid> needs cellWidth and cellHeight"},
        FaultCase{"a band inside a grid",
                  kHead +
                      "<ReportTitle>\n<Grid cellWidth=\"5\" "
                      "cellHeight=\"5\">\n<Child/>\n</Grid>\n</ReportTitle>\n" +
                      kTail,
                  5, "unexpected <Child> in <Grid>"},
        FaultCase{
            "a grid unfolding past the object limit",
            kHead + "<ReportTitle>\n<Grid columns=\"100\" rows=\"100\" cellWidth=\"1\" cellHeight=\"1\">\n" +
                QStringLiteral("<Line/>\n").repeated(11) + "</Grid>\n</ReportTitle>\n" + kTail,
            16, "the template holds more than 100000 objects"},
        FaultCase{"a value that is no number",
                  kHead + "<ReportTitle>\n<Memo left=\"1,5\"/>\n</ReportTitle>\n" + kTail, 4,
                  R"(left="1,5" is not a number)"},
        FaultCase{"a value out of its range", kHead + "<ReportTitle height=\"300\"/>\n" + kTail, 3,
                  R"(height="300" must lie from 0 to 297)"},
        FaultCase{"a count that is not whole", "<Report>\n<Page columns=\"1.5\"/>\n</Report>\n", 2,
                  R"(columns="1.5" is not a whole number)"},
        FaultCase{"a flag of neither kind", kHead + "<PageFooter visible=\"yes\"/>\n" + kTail, 3,
                  R"(visible="yes" must be true or false)"},
        FaultCase{"no colour", kHead + "<ReportTitle>\n<Shape fill=\"reddish\"/>\n</ReportTitle>\n" + kTail,
                  4, R"(fill="reddish" is not a colour)"},
        FaultCase{"an unknown alignment",
                  kHead + "<ReportTitle>\n<Memo valign=\"middle\"/>\n</ReportTitle>\n" + kTail, 4,
                  "valign must be top, center or bottom"},
        FaultCase{"an unknown frame side",
                  kHead + "<ReportTitle>\n<Memo frame=\"left,round\"/>\n</ReportTitle>\n" + kTail, 4,
                  "frame sides are all, left, top, right and bottom"},
        FaultCase{"an unknown shape",
                  kHead + "<ReportTitle>\n<Shape shape=\"star\"/>\n</ReportTitle>\n" + kTail, 4,
                  "shape must be rectangle, roundRectangle or ellipse"},
        FaultCase{"an unknown direction",
                  kHead + "<ReportTitle>\n<Gradient direction=\"diagonal\"/>\n</ReportTitle>\n" + kTail, 4,
                  "direction must be vertical or horizontal"},
        // A name given twice, told where it comes the second time.
        FaultCase{"two objects of one band",
                  kHead + "<ReportTitle>\n<Memo name=\"title\"/>\n<Memo name=\"title\"/>\n</ReportTitle>\n" +
                      kTail,
                  5, R"(Duplicate name "title" in the report template.)"},
        FaultCase{"a band and an object of another, in other letter case",
                  kHead +
                      "<ReportTitle name=\"Title\"/>\n<PageFooter>\n<Line name=\"TITLE\"/>\n</PageFooter>\n" +
                      kTail,
                  5, R"(Duplicate name "TITLE" in the report template.)"},
        FaultCase{"a child band and an object of its band",
                  kHead + "<ReportTitle>\n<Memo name=\"More\"/>\n<Child name=\"More\"/>\n</ReportTitle>\n" +
                      kTail,
                  5, R"(Duplicate name "More" in the report template.)"},
        FaultCase{"bands of two pages",
                  "<Report>\n<Page>\n<ReportTitle name=\"Head\"/>\n</Page>\n<Page>\n"
                  "<PageHeader name=\"head\"/>\n</Page>\n</Report>\n",
                  6, R"(Duplicate name "head" in the report template.)"},
        FaultCase{"an object after a grid cell of its name",
                  kHead +
                      "<ReportTitle>\n<Grid columns=\"2\" cellWidth=\"5\" cellHeight=\"5\">\n<Memo "
                      "name=\"Cell\"/>\n"
                      "</Grid>\n<Line name=\"cell2\"/>\n</ReportTitle>\n" +
                      kTail,
                  7, R"(Duplicate name "cell2" in the report template.)"},
        FaultCase{"a grid cell after an object of its name",
                  kHead +
                      "<ReportTitle>\n<Line name=\"Cell1\"/>\n<Grid columns=\"2\" cellWidth=\"5\" "
                      "cellHeight=\"5\">\n"
                      "<Shape/>\n<Memo name=\"cell\"/>\n</Grid>\n</ReportTitle>\n" +
                      kTail,
                  7, R"(Duplicate name "cell1" in the report template.)"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return "Case" + std::to_string(info.index); });

// The same names apart are taken: a grid's own name is not one of its cells'.
TEST_F(ReportFixture, NamesAlikeButNotTheSameAreTaken)
{
    // The plain Memo "Cell" and the two unnamed Memos load beside the grid's numbered cells.
    load(R"(<Page>
<ReportTitle name="Title">
<Grid columns="2" cellWidth="5" cellHeight="5"><Memo name="Cell"/></Grid>
<Memo name="Cell"/>
<Memo name="Cell3"/>
<Memo/><Memo/>
</ReportTitle>
</Page>)");
    EXPECT_NE(report.FindObject("cell"), nullptr);
    // The search for "CELL2" ignores letter case and finds the grid's second cell.
    EXPECT_NE(report.FindObject("CELL2"), nullptr);
    EXPECT_NE(report.FindObject("Cell3"), nullptr);
}

} // namespace
