// What each export writes.
#include <QFile>
#include <QImage>
#include <QPrinter>

#include "platform/report/ReportFixture.h"
#include "common/Cp1252.h"
#include "platform/report/export/CsvExporter.h"
#include "platform/report/export/HtmlExporter.h"
#include "platform/report/export/PdfExporter.h"
#include "platform/store/FileSizeLimit.h"
#include "support/ChildProcess.h"
#include "support/PdfText.h"
#include "platform/report/template/PictureObject.h"
#include "platform/report/ReportError.h"
#include "platform/report/paint/ReportPrinter.h"
#include "platform/report/export/RtfExporter.h"

namespace {

// Fixture shared by the export tests. Its constructor loads the template, saves a generated logo
// and prepares the report once, so each test exports the same `prepared` pages and differs only in
// the exporter it uses.
class ExportTest : public ReportFixture {
protected:
    ExportTest()
    {
        // Each row tests one encoding case. "<b>" must be escaped in HTML but stay raw in CSV and
        // RTF. The comma and the double quotes force CSV quoting. "é" checks Windows-1252 and RTF
        // Unicode escapes. The zero under "###,###.##" prints as an empty field.
        source = rows({"Name", "Notes", "Bank"}, {{"Ann <b>Smith</b>", "Pays, late", 1234.5},
                                                  {"Bob \"Bo\" Brown", "Café & more", 20.0},
                                                  {"Cy", "", 0.0}});
        report.AddDataset("DS", source.get());
        // The title keeps two spaces between its words. The CSV test expects them as they are, and
        // the PDF test compares after `simplified()`.
        load(R"(
<Page paper="A4">
  <ReportTitle name="ReportTitle1" height="35">
    <Memo name="Head" left="40" top="0" width="100" height="10" size="16" bold="true" align="center">Expense  Report</Memo>
    <Picture name="Picture1" left="0" top="0" width="30" height="30"/>
    <Line name="Rule" left="0" top="32" width="190" height="0"/>
  </ReportTitle>
  <MasterData name="MasterData1" dataset="DS" height="7">
    <Gradient name="RptGrad2" left="0" top="0" width="190" height="7" startColor="#87CEEB" endColor="white"/>
    <Memo name="Name" left="0" top="0" width="60" height="7">[DS."Name"]</Memo>
    <Memo name="Notes" left="60" top="0" width="60" height="7">[DS."Notes"]</Memo>
    <Memo name="Bank" left="120" top="0" width="40" height="7" align="right" numberFormat="###,###.##" frame="bottom">[DS."Bank"]</Memo>
    <Shape name="Box" left="165" top="1" width="5" height="5" shape="ellipse" fill="red"/>
  </MasterData>
  <PageFooter name="PageFooter1" height="8">
    <Memo name="PageNo" left="0" top="0" width="60" height="8">Page [Page]</Memo>
  </PageFooter>
</Page>)");
        // The picture is loaded from a real PNG file before `PrepareReport()`, so the prepared
        // pages hold an image that each exporter has to embed.
        QImage logo(60, 60, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        logo.save(path("Logo.png"));
        report.FindObjectAs<PictureObject>("Picture1")->loadFromFile(path("Logo.png"));
        prepared = report.PrepareReport();
    }

    // `EXPECT_TRUE` rather than `ASSERT_TRUE`, so that it can be used in a function returning a
    // value. A missing file fails the test and yields an empty array, which the callers' checks
    // then also reject.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    std::unique_ptr<MemoryReportSource> source;
    PreparedReport prepared;
};

} // namespace

TEST_F(ExportTest, PdfHoldsTheTextsAndTheLogo)
{
    PdfExporter().exportReport(prepared, path("Out.pdf"));
    const QByteArray pdf = read("Out.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // "/Image" in the raw bytes shows the logo was embedded. It is checked before the text,
    // because the text check may be skipped.
    EXPECT_TRUE(pdf.contains("/Image"));
    // `PdfText` yields no value when the `pdftotext` tool is missing, so only the text half of the
    // test is skipped.
    const std::optional<QString> laidOut = PdfText(path("Out.pdf"));
    if (!laidOut)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& text = *laidOut;
    // "1,234.5" shows the memo's number format was applied before export, and "Page 1" shows that
    // the footer's `[Page]` was filled in.
    for (const char* expected :
         {"Expense Report", "Ann <b>Smith</b>", "Pays, late", "1,234.5", "Café & more", "Page 1"})
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                             << text.toStdString();
}

// This test uses the bare fixture, so there is no logo. A single "/Subtype /Image" over two or
// more pages of 120 gradient rows means the band gradient is stored once and reused, not drawn as
// one PDF shading per row.
TEST_F(ReportFixture, PdfStoresARowGradientOnceHoweverManyRowsItFills)
{
    std::vector<std::vector<QVariant>> values;
    for (int i = 1; i <= 120; ++i)
        values.push_back({QStringLiteral("Row %1").arg(i)});
    auto source = rows({"Name"}, values);
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(R"(
<Page paper="A4">
  <MasterData name="MasterData1" dataset="DS" height="6">
    <Gradient name="Back" left="0" top="0" width="190" height="6" startColor="#87CEEB" endColor="white" fillBand="true"/>
    <Memo name="Name" left="0" top="0" width="60" height="6">[DS."Name"]</Memo>
  </MasterData>
</Page>)");
    ASSERT_GE(out.pageCount(), 2);
    PdfExporter().exportReport(out, path("Rows.pdf"));
    QFile file(path("Rows.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);
    EXPECT_FALSE(pdf.contains("/ShadingType"));
}

TEST_F(ExportTest, HtmlEscapesEveryTextAndEmbedsPicturesAsPng)
{
    HtmlExporter().exportReport(prepared, path("Out.html"));
    const QString html = QString::fromUtf8(read("Out.html"));
    EXPECT_TRUE(html.contains("Ann &lt;b&gt;Smith&lt;/b&gt;"));
    EXPECT_FALSE(html.contains("<b>Smith"));
    EXPECT_TRUE(html.contains("Bob &quot;Bo&quot; Brown"));
    EXPECT_TRUE(html.contains("Café &amp; more"));
    EXPECT_TRUE(html.contains("src=\"data:image/png;base64,"));
    // A4 at 210 × 297 mm, written with two decimals as the page box size.
    EXPECT_TRUE(html.contains("width:210.00mm;height:297.00mm"));
    EXPECT_TRUE(html.contains("linear-gradient"));
}

TEST_F(ExportTest, CsvRowsFollowTheLayoutQuotingOnlyWhereNeededInWindows1252)
{
    // Lines are split on "\r\n" after decoding from Windows-1252. The title band gives a line of
    // its own. Each data row gives its memos left to right, while the picture, line, gradient and
    // shape add no field.
    CsvExporter().exportReport(prepared, path("Out.csv"));
    const QByteArray csv = read("Out.csv");
    const QStringList lines = Cp1252::decode(csv).split("\r\n");
    EXPECT_EQ(lines[0], "Expense  Report");
    // Only fields holding a comma or a quote are quoted. "1,234.5" gets quoted only because the
    // number format added a comma.
    EXPECT_EQ(lines[1], "Ann <b>Smith</b>,\"Pays, late\",\"1,234.5\"");
    EXPECT_EQ(lines[2], "\"Bob \"\"Bo\"\" Brown\",Café & more,20");
    // "Cy,," ends in an empty Bank field, because 0 under "###,###.##" formats to nothing.
    EXPECT_EQ(lines[3], "Cy,,");
    EXPECT_EQ(lines[4], "Page 1");
    EXPECT_TRUE(csv.contains("Caf\xE9 & more")); // one byte for é
    // A line break inside a field also forces quoting.
    EXPECT_EQ(CsvExporter::field("a\r\nb"), "\"a\r\nb\"");
}

TEST_F(ExportTest, RtfIsRtfWithTheTextsAndAPngPicture)
{
    RtfExporter().exportReport(prepared, path("Out.rtf"));
    const QByteArray rtf = read("Out.rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
    // Counts `{` and `}` minus their escaped forms, so that literal braces in the text do not mask
    // an unbalanced group.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    EXPECT_TRUE(rtf.contains("Ann <b>Smith</b>"));
    EXPECT_TRUE(rtf.contains("Caf\\u233?"));
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    // The paper size is in twips (1440 per inch). 210 mm / 25.4 × 1440 ≈ 11906, and 297 mm gives ≈
    // 16838.
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838"));
}

TEST_F(ExportTest, ExportsOverwriteWithoutAskingAndAFailedOneLeavesNoFile)
{
    writeFile("Old.csv", "old contents");
    CsvExporter().exportReport(prepared, path("Old.csv"));
    EXPECT_TRUE(read("Old.csv").startsWith("Expense"));

    // The folder does not exist, so every exporter fails when it opens its output.
    const QString nowhere = path("NoFolder/Out.pdf");
    for (ReportExporter* exporter : std::initializer_list<ReportExporter*>{
             new PdfExporter, new HtmlExporter, new RtfExporter, new CsvExporter}) {
        // Each raw pointer from the initializer list is owned as soon as the loop reaches it, so
        // it is deleted at the end of that pass.
        std::unique_ptr<ReportExporter> owned(exporter);
        // Each failure must come as a `ReportError`. The format name tells which exporter broke.
        EXPECT_THROW(owned->exportReport(prepared, nowhere), ReportError)
            << owned->formatName().toStdString();
    }
    EXPECT_FALSE(QFile::exists(nowhere));
    // Nothing but the finished files is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(".csv"), QStringList{"Old.csv"});
}

// Under a file-size limit, in a child so that this process's files stay
// unlimited: each export says which file and why, and the file it would
// have replaced stays as it was. The temporary file an export killed before
// its end left beside the file goes when the file is exported again.
TEST_F(ExportTest, AnExportCutShortNamesTheFileAndTheSystemsReason)
{
    const QString target = path("Old.out");
    writeFile("Old.out", "old contents");
    // Plants a hidden file named like an interrupted export's temporary file next to the target.
    writeFile(".Old.out.a1B2c3", "a killed export's");
    for (ReportExporter* exporter : std::initializer_list<ReportExporter*>{
             new PdfExporter, new HtmlExporter, new RtfExporter, new CsvExporter}) {
        std::unique_ptr<ReportExporter> owned(exporter);
        const std::string name = owned->formatName().toStdString();
        // `RunInChild` runs the lambda in a child process. Returning 0 counts as passing, and any
        // other result is reported through `describe()`.
        const ChildOutcome outcome = RunInChild({}, [&] {
            // 100 bytes is below every format's output here, so each export hits the limit.
            const FileSizeLimit limit(100);
            try {
                owned->exportReport(prepared, target);
            } catch (const ReportError& e) {
                // The whole message is compared, so it must name the target and carry the system's
                // "File too large" text. Any other message is printed to stderr and the child
                // exits with 1.
                if (e.message() == QStringLiteral("Cannot write file \"%1\": File too large").arg(target))
                    return 0;
                std::fprintf(stderr, "%s: %s\n", name.c_str(), qPrintable(e.message()));
            }
            return 1;
        });
        EXPECT_TRUE(outcome.passed()) << name << ": " << outcome.describe();
        EXPECT_EQ(read("Old.out"), "old contents") << name;
        // `QDir::Hidden` with "*.out*" also lists dot-named temporary files. Both the planted one
        // and any left by this run must be gone.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.out*"}, QDir::Files | QDir::Hidden), QStringList{"Old.out"})
            << name;
    }
}

TEST_F(ExportTest, PrinterGetsTheChosenPagesOnTheirOwnPaper)
{
    // The 80-row source replaces the one bound to "DS", and the loaded template is prepared again
    // with it.
    auto more = rows({"Name", "Notes", "Bank"}, {});
    for (int i = 1; i <= 80; ++i)
        more->addRow({QStringLiteral("Row %1").arg(i), "", i});
    report.AddDataset("DS", more.get());
    const PreparedReport pages = report.PrepareReport();
    ASSERT_GE(pages.pageCount(), 3);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("Printed.pdf"));
    std::vector<std::pair<int, int>> heard; // pages done, of how many
    ReportPrinter::print(pages, printer, 2, 3, false,
                         [&heard](int done, int count) { heard.emplace_back(done, count); });
    // The callback counts only the chosen pages (2 and 3), so its total is 2, not the report's
    // page count.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // 595 × 842 points is A4. The printer takes its paper from the report's page, not from its own
    // default.
    EXPECT_EQ(printer.pageLayout().fullRectPoints().size(), QSize(595, 842));
    const std::optional<QString> laidOut = PdfText(path("Printed.pdf"));
    if (!laidOut)
        GTEST_SKIP() << "pdftotext is not installed";
    // `pdftotext` separates pages with form feeds.
    const QStringList printed = laidOut->split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].contains("Page 2"));
    EXPECT_TRUE(printed[1].contains("Page 3"));
    // The title band prints only on report page 1, so finding it missing confirms page 1 was
    // skipped.
    EXPECT_FALSE(printed[0].contains("Expense"));
}
