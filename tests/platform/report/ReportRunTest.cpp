// The run around the layout: loading, the print hooks, fillers changing
// objects, pictures, display formats and errors that stop the preparation.
#include <QImage>

#include "ReportFixture.h"
#include "common/FormatSettings.h"
#include "platform/report/ReportError.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"
#include "platform/report/template/ReportBand.h"
#include "support/SamePages.h"

namespace {

// A title band with a fixed memo and a picture, followed by a master band over DS with one Name
// memo. Several tests load this shared template.
const QString kTitleAndRows = QStringLiteral(R"(
<Page>
  <ReportTitle name="ReportTitle1" height="20">
    <Memo name="Info" left="100" top="0" width="90" height="6">design text</Memo>
    <Picture name="Picture1" left="0" top="0" width="30" height="20"/>
  </ReportTitle>
  <MasterData name="MasterData1" dataset="DS" height="6">
    <Memo name="Name" left="0" top="0" width="50" height="6">[DS."Name"]</Memo>
  </MasterData>
</Page>)");

// Writes a 40 x 30 red image, in the format chosen by the file extension, and returns the path. A
// failed save is recorded but does not stop the test.
QString savePicture(const QString& path)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

// Loading a missing file returns false and clears what was loaded before. Showing the empty report
// still hands the viewer exactly one result, which is empty.
TEST_F(ReportFixture, MissingTemplateGivesAnEmptyReportWithoutError)
{
    load(kTitleAndRows);
    ASSERT_NE(report.FindObject("Info"), nullptr);
    EXPECT_FALSE(report.LoadFromFile(path("NoSuch.fr3")));
    EXPECT_TRUE(report.isEmpty());
    EXPECT_EQ(report.FindObject("Info"), nullptr);
    RecordingReportViewer viewer;
    report.ShowReport(viewer);
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_TRUE(viewer.last().isEmpty());
}

TEST_F(ReportFixture, BrokenTemplateRaisesNamingFileAndLine)
{
    const QString file = writeFile("Bad.fr3", "<Report>\n<Page>\n<Memo name=\"x\"/>\n</Page></Report>");
    try {
        report.LoadFromFile(file);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("Bad.fr3")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("line 3")) << e.message().toStdString();
    }
    // A failed load leaves the report empty rather than half loaded.
    EXPECT_TRUE(report.isEmpty());
    // "X" and "x" differ only in case, and the load still throws, so duplicate names are compared
    // without regard to case.
    EXPECT_THROW(report.LoadFromFile(writeFile("Dup.fr3", R"(<Report><Page><ReportTitle name="A" height="5">
        <Memo name="X"/><Memo name="x"/></ReportTitle></Page></Report>)")),
                 ReportError);
}

// Changes made to loaded objects carry into the next preparation. Loading the template again
// brings back the design text and the visible band.
TEST_F(ReportFixture, EachRunStartsFromTheTemplate)
{
    auto source = rows({"Name"}, {{"Ann"}});
    report.AddDataset("DS", source.get());
    load(kTitleAndRows);
    report.FindObjectAs<MemoObject>("Info")->setText("filled");
    report.FindObject("MasterData1")->setVisible(false);
    PreparedReport out = report.PrepareReport();
    EXPECT_EQ(texts(out, "Info"), QStringList{"filled"});
    // With MasterData1 hidden, no Name memo prints at all.
    EXPECT_TRUE(texts(out, "Name").isEmpty());

    load(kTitleAndRows);
    out = report.PrepareReport();
    EXPECT_EQ(texts(out, "Info"), QStringList{"design text"});
    EXPECT_EQ(texts(out, "Name"), QStringList{"Ann"});
}

TEST_F(ReportFixture, HooksRunBeforeAndAfterEveryBandAndObjectThatPrints)
{
    auto source = rows({"Name"}, {{"Ann"}, {"Bob"}});
    report.AddDataset("DS", source.get());
    QStringList events;
    report.OnBeforePrint = [&](ReportComponent& c) { events << "before " + c.name(); };
    report.OnAfterPrint = [&](ReportComponent& c) { events << "after " + c.name(); };
    prepare(kTitleAndRows);
    // Each band is wrapped by its own before/after events, with each of its objects wrapped in
    // child order inside. The master band's sequence repeats once per row, here twice for Ann and
    // Bob.
    EXPECT_EQ(events, (QStringList{"before ReportTitle1", "before Info", "after Info", "before Picture1",
                                   "after Picture1", "after ReportTitle1", "before MasterData1",
                                   "before Name", "after Name", "after MasterData1", "before MasterData1",
                                   "before Name", "after Name", "after MasterData1"}));
}

TEST_F(ReportFixture, FillerSetsObjectsFromTheHookWithTheRowBeingPrinted)
{
    auto source = rows({"Name"}, {{"Ann"}, {"Bob"}});
    report.AddDataset("DS", source.get());
    load(kTitleAndRows);
    // The filler of a one-client document reads the row current when it runs;
    // a band hidden in its own before-print does not print.
    report.OnBeforePrint = [&](ReportComponent& c) {
        // The title prints before the master walk starts, so the hook sees the first row, Ann.
        if (auto* info = report.FindObjectAs<MemoObject>("Info"))
            info->setText("Sorted [by] " + source->fieldValue("Name").toString());
        if (c.name() == "MasterData1")
            c.setVisible(source->fieldValue("Name") != "Bob");
    };
    const PreparedReport out = report.PrepareReport();
    EXPECT_EQ(texts(out, "Info"), QStringList{"Sorted [by] Ann"}); // text set by code is not evaluated
    EXPECT_EQ(texts(out, "Name"), QStringList{"Ann"});
}

TEST_F(ReportFixture, APreparationAgainStartsFromTheRowsAndKeptValuesTheRunStartedWith)
{
    // Two names over one source, as the program's data set pairs are.
    auto source = rows({"Name"}, {{"Ann"}, {"Bob"}, {"Cy"}});
    // DS and DS2 share one source, so moving DS through the rows also moves the row DS2 reads.
    report.AddDataset("DS", source.get());
    report.AddDataset("DS2", source.get());
    QString sort = "by title";
    // The kept value is restored by PrepareAgain. The loop below shows `sort` back at "by title"
    // whenever the first run's pages are reproduced.
    report.KeepForRun(sort);
    // The heading reads the current row and the kept value before any walk;
    // the first band out spends the value.
    report.OnBeforePrint = [&](ReportComponent&) {
        if (auto* info = report.FindObjectAs<MemoObject>("Info"))
            info->setText(source->fieldValue("Name").toString() + ", " + sort);
    };
    report.OnAfterPrint = [&](ReportComponent& c) {
        if (c.kind() == ReportComponent::Kind::Band)
            sort = "by selector";
    };
    const QString design = QStringLiteral(R"(
<Page>
  <ReportTitle name="ReportTitle1" height="10">
    <Memo name="Info" left="100" top="0" width="90" height="6"/>
  </ReportTitle>
  <MasterData name="MasterData1" dataset="DS" height="6">
    <Memo name="Name" left="0" top="0" width="50" height="6">[DS2."Name"]</Memo>
  </MasterData>
</Page>)");
    // The cursor is put on Bob before the run, so the title reads Bob while the master walk still
    // starts from Ann.
    source->first();
    source->next();
    const PreparedReport first = prepare(design);
    EXPECT_EQ(texts(first, "Info"), QStringList{"Bob, by title"});
    EXPECT_EQ(texts(first, "Name"), (QStringList{"Ann", "Bob", "Cy"}));

    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE(again);
        // After each run the cursor is left on the last row, Cy.
        EXPECT_EQ(source->fieldValue("Name"), "Cy");
        EXPECT_EQ(sort, "by selector");
        load(design); // as the designer's save loads what it wrote
        // PrepareAgain goes back to Bob and "by title", so its pages match the first run even
        // after the design is reloaded.
        EXPECT_TRUE(SamePages(first, report.PrepareAgain()));
    }
    EXPECT_EQ(source->fieldValue("Name"), "Cy");

    // A new run starts where the last one left off.
    EXPECT_EQ(texts(report.PrepareReport(), "Info"), QStringList{"Cy, by selector"});
    EXPECT_EQ(texts(report.PrepareAgain(), "Info"), QStringList{"Cy, by selector"});
}

TEST_F(ReportFixture, PictureLoadedNowFailsWhenMissingButALinkedOneIsSilentlyEmpty)
{
    load(kTitleAndRows);
    auto* picture = report.FindObjectAs<PictureObject>("Picture1");
    ASSERT_NE(picture, nullptr);
    // Logo.Jpg is never written, so an immediate load throws.
    EXPECT_THROW(picture->loadFromFile(path("Logo.Jpg")), ReportError);
    picture->loadFromFile(savePicture(path("Logo.png")));
    // An empty dataset prints no master rows, but the title and its picture still print.
    auto source = rows({"Name"}, {});
    report.AddDataset("DS", source.get());
    EXPECT_EQ(report.PrepareReport().pages[0]->firstNamed("Picture1")->image.size(), QSize(40, 30));

    // From the filler, while preparing: the run stops with the error and shows nothing.
    report.OnBeforePrint = [&](ReportComponent&) {
        report.FindObjectAs<PictureObject>("Picture1")->loadFromFile(path("Logo.Jpg"));
    };
    RecordingReportViewer viewer;
    try {
        report.ShowReport(viewer);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("Logo.Jpg")) << e.message().toStdString();
    }
    // When preparation throws, the viewer is never given a result.
    EXPECT_EQ(viewer.count(), 0);

    report.OnBeforePrint = [&](ReportComponent&) {
        // A linked file is not read when the link is set, so the missing file is not an error; the
        // picture simply prints with a null image.
        report.FindObjectAs<PictureObject>("Picture1")->setFileLink(path("Logo.Jpg"));
    };
    const PreparedReport linked = report.PrepareReport();
    ASSERT_NE(linked.pages[0]->firstNamed("Picture1"), nullptr);
    EXPECT_TRUE(linked.pages[0]->firstNamed("Picture1")->image.isNull());
}

TEST_F(ReportFixture, DisplayFormatsAndExpressions)
{
    // Memo text, the memo's number and date formats, the single DS."V" value, and the text
    // expected to print.
    struct Case {
        QString text, numberFormat, dateFormat;
        QVariant value;
        QString printed;
    };
    // Some cases worth tracing: 0.0 under "###,###.##" prints nothing and 0.5 prints ".5", because
    // # digits are optional. 1234567.891 becomes "1,234,567.89". A value holding markup and
    // brackets prints verbatim. <DS."V"> * 2 + 1 with V = 3 gives 7, formatted "7.00". [Now] and
    // [Date] are expected to print one fixed moment.
    const std::vector<Case> cases = {
        {"[DS.\"V\"]", "###,###.##", "", 0.0, ""},
        {"[DS.\"V\"]", "###,###.##", "", 0.5, ".5"},
        {"[DS.\"V\"]", "###,###.##", "", 1234567.891, "1,234,567.89"},
        {"[DS.\"V\"]", "$###,###.00", "", 5.0, "$5.00"},
        {"[DS.\"V\"]", "", "", 2.5, "2.5"},
        {"[DS.\"V\"]", "", "", QVariant(), ""},
        {"[DS.\"V\"]", "", "", QDate(2026, 3, 1), "01/03/2026"},
        {"[DS.\"V\"]", "", "dd mmm yyyy", QDate(2026, 3, 1), "01 Mar 2026"},
        {"[DS.\"V\"]", "", "", "<b>bold</b> [x]", "<b>bold</b> [x]"},
        {"Printed  [Now]", "", "", 0, "Printed  14/12/2026 09:05:31"},
        {"[Date]", "", "dd/mm/yyyy", 0, "14/12/2026"},
        {"Printed  [Now]", "", "dd/mm/yyyy  hh:mm", 0, "Printed  14/12/2026  09:05"},
        {"[<DS.\"V\"> * 2 + 1]", "0.00", "", 3.0, "7.00"},
        {"[DS.\"V\" + ' units']", "", "", "4", "4 units"},
        {"[(1 + 2) * -3] [10 / 4]", "", "", 0, "-9 2.5"},
        {"a [[nested]] b", "", "", 0, ""}, // an expression that does not parse
    };
    for (const Case& c : cases) {
        auto source = rows({"V"}, {{c.value}});
        report.AddDataset("DS", source.get());
        // The formats are written into the memo's attributes on every reload; an empty format
        // leaves the attribute empty.
        load(QStringLiteral(R"(<Page><ReportTitle name="T" height="10"><Memo name="M" width="100" height="10"
            numberFormat="%1" dateFormat="%2"/></ReportTitle></Page>)")
                 .arg(c.numberFormat, c.dateFormat));
        report.FindObjectAs<MemoObject>("M")->setTemplateText(c.text);
        // Text that fails to parse must throw rather than print.
        if (c.text.contains("[[")) {
            EXPECT_THROW(report.PrepareReport(), ReportError);
            continue;
        }
        EXPECT_EQ(texts(report.PrepareReport(), "M"), QStringList{c.printed}) << c.text.toStdString();
    }
}

TEST_F(ReportFixture, BadDataStopsThePreparationWithAReportError)
{
    auto source = rows({"Name"}, {{"Ann"}});
    report.AddDataset("DS", source.get());
    struct Case {
        QString text, error;
    };
    const std::vector<Case> cases = {
        {"[DS.\"Missing\"]", "Field \"Missing\" not found."},
        {"[Other.\"Name\"]", "Dataset \"Other\" not found."},
        {"[DS.\"Name\" * 2]", "'Ann' is not a valid floating point value"},
        {"[1 / 0]", "Division by zero."},
        {"[Pages]", "Unknown variable [Pages]."},
    };
    for (const Case& c : cases) {
        load(kTitleAndRows);
        report.FindObjectAs<MemoObject>("Name")->setTemplateText(c.text);
        try {
            report.PrepareReport();
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const ReportError& e) {
            // The messages are compared word for word, including their final full stops.
            EXPECT_EQ(e.message(), c.error);
        }
    }
    // An error of the program's own kind from a filler arrives as a ReportError too.
    load(kTitleAndRows);
    // A ConvertError thrown from a hook reaches the caller converted into a ReportError.
    report.OnBeforePrint = [](ReportComponent&) { throw ConvertError("'x' is not a valid date"); };
    EXPECT_THROW(report.PrepareReport(), ReportError);
}

TEST_F(ReportFixture, PaperSizesOrientationAndMargins)
{
    const PreparedReport out = prepare(R"(
<Page width="127" height="300.4" marginLeft="0" marginTop="5">
  <ReportTitle name="T" height="10"><Memo name="M" left="1" top="1" width="20" height="5">x</Memo></ReportTitle>
</Page>
<Page paper="A4" orientation="landscape">
  <ReportTitle name="T2" height="10"><Memo name="M2" width="20" height="5">y</Memo></ReportTitle>
</Page>)");
    ASSERT_EQ(out.pageCount(), 2);
    EXPECT_EQ(out.pages[0]->size, QSizeF(127, 300.4));
    // Positions include the page margins: left 1 + marginLeft 0 = 1, and top 1 + marginTop 5 = 6.
    EXPECT_EQ(out.pages[0]->firstNamed("M")->rect.topLeft(), QPointF(1, 6));
    // Landscape swaps A4's 210 x 297 to 297 x 210.
    EXPECT_EQ(out.pages[1]->size, QSizeF(297, 210));
}
