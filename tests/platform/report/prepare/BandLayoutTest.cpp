// How bands flow down pages: titles, headers and footers, groups, children,
// totals, columns, grids and memos longer than a page.
#include "platform/report/ReportFixture.h"
#include "platform/report/prepare/TextMeasurer.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"
#include "platform/report/template/ReportBand.h"

namespace {

// Tolerance for comparing positions in millimetres, which are computed as doubles.
constexpr double kEps = 1e-6;

// A4 portrait, 10 mm margins: 277 mm of height; the footer keeps 10 of them.
const QString kListing = QStringLiteral(R"(
<Page paper="A4">
  <ReportTitle name="ReportTitle1" height="20">
    <Memo name="Head" left="0" top="0" width="190" height="10">Listing</Memo>
  </ReportTitle>
  <PageHeader name="PageHeader1" height="7">
    <Memo name="ColHead" left="0" top="0" width="50" height="7">Name</Memo>
  </PageHeader>
  <MasterData name="MasterData1" dataset="DS" height="10">
    <Memo name="Name" left="0" top="0" width="60" height="10">[DS."Name"]</Memo>
    <Memo name="Amount" left="60" top="0" width="40" height="10" numberFormat="###,###.##">[DS."Amount"]</Memo>
  </MasterData>
  <ReportSummary name="ReportSummary1" height="10">
    <Memo name="Count" left="0" top="0" width="60" height="10">[COUNT(MasterData1)] Records</Memo>
    <Memo name="Total" left="60" top="0" width="40" height="10" numberFormat="###,###.##">[SUM(&lt;DS."Amount"&gt;)]</Memo>
  </ReportSummary>
  <PageFooter name="PageFooter1" height="10">
    <Memo name="PageNo" left="0" top="0" width="60" height="10">Page [Page] of [TotalPages]</Memo>
  </PageFooter>
</Page>)");

} // namespace

TEST_F(ReportFixture, PageHeaderAndFooterOnEveryPageTitleOnceAndTotalsInSummary)
{
    std::vector<std::vector<QVariant>> values;
    for (int i = 1; i <= 60; ++i)
        values.push_back({QStringLiteral("Row %1").arg(i), i * 1.5});
    auto source = rows({"Name", "Amount"}, values);
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(kListing);

    // Page 1: 267 - 20 title - 7 header = 24 rows; then 26 a page.
    ASSERT_EQ(out.pageCount(), 3);
    EXPECT_EQ(texts(out, "Head"), QStringList{"Listing"});
    EXPECT_EQ(texts(out, "PageNo"), (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(pageTexts(out, p, "ColHead"), QStringList{"Name"}) << p;
    // Page 2 has 267 − 7 header = 260 mm, so 26 rows. That leaves 60 − 24 − 26 = 10 rows, plus the
    // summary, for page 3.
    EXPECT_EQ(pageTexts(out, 1, "Name").size(), 24);
    EXPECT_EQ(pageTexts(out, 2, "Name").size(), 26);
    EXPECT_EQ(texts(out, "Name").size(), 60);
    EXPECT_EQ(texts(out, "Name").last(), "Row 60");
    EXPECT_EQ(texts(out, "Count"), QStringList{"60 Records"});
    EXPECT_EQ(texts(out, "Total"), QStringList{"2,745"});

    // No row is split, and none reaches into the footer.
    for (const PreparedPage& page : out.pages) {
        const PreparedItem* footer = page.firstNamed("PageNo");
        ASSERT_NE(footer, nullptr);
        // The footer sits against the bottom margin, 297 − 10 = 287 mm, on every page, however
        // full the page is.
        EXPECT_NEAR(footer->rect.bottom(), 287, kEps);
        for (const PreparedItem* row : page.itemsNamed("Name")) {
            EXPECT_NEAR(row->rect.height(), 10, kEps);
            EXPECT_LE(row->rect.bottom(), footer->rect.top() + kEps);
        }
    }
    // The page header sits at the top margin from page 2 on, the first row under it.
    EXPECT_NEAR(out.pages[1]->firstNamed("ColHead")->rect.top(), 10, kEps);
    // 17 = 10 mm top margin + 7 mm page header. The title does not repeat after page 1.
    EXPECT_NEAR(out.pages[1]->firstNamed("Name")->rect.top(), 17, kEps);
}

TEST_F(ReportFixture, EmptySourcePrintsTitlesHeadsAndCountZero)
{
    auto source = rows({"Name", "Amount"}, {});
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(kListing);
    // With no rows the data band prints nothing, but the title, header, summary and footer still
    // fit on one page. COUNT gives 0.
    ASSERT_EQ(out.pageCount(), 1);
    EXPECT_EQ(texts(out, "Head"), QStringList{"Listing"});
    EXPECT_EQ(texts(out, "ColHead"), QStringList{"Name"});
    EXPECT_TRUE(texts(out, "Name").isEmpty());
    EXPECT_EQ(texts(out, "Count"), QStringList{"0 Records"});
    EXPECT_EQ(texts(out, "Total"), QStringList{""}); // 0 under "###,###.##"
}

// The rows are not sorted by Cat. A group breaks whenever the condition's value differs from the
// previous row's, so "Car" forms two separate groups.
TEST_F(ReportFixture, GroupsStartWhenTheConditionChangesAndFootersShowTheirGroup)
{
    auto source = rows({"Code", "Cat", "Bank"}, {{"1", "Car", 10.0},
                                                 {"1", "Car", 5.0},
                                                 {"2", "Fuel", 1.0},
                                                 {"2", "Rent", 2.0},
                                                 {"2", "Rent", 3.0},
                                                 {"3", "Car", 4.0}});
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(R"(
<Page paper="A4" orientation="landscape">
  <GroupHeader name="GroupHeader1" height="6" condition='[DS."Cat"]'>
    <Memo name="GroupHead" left="0" top="0" width="80" height="6">Group [DS."Cat"]</Memo>
    <GroupFooter name="GroupFooter1" height="6">
      <Memo name="GroupFoot" left="0" top="0" width="120" height="6">[DS."Code"] [DS."Cat"]: [COUNT(MasterData1)] rows, [SUM(&lt;DS."Bank"&gt;)]</Memo>
    </GroupFooter>
  </GroupHeader>
  <MasterData name="MasterData1" dataset="DS" height="6">
    <Memo name="Row" left="0" top="0" width="80" height="6">[DS."Cat"] [DS."Bank"]</Memo>
  </MasterData>
  <ReportSummary name="Summary" height="6">
    <Memo name="All" left="0" top="0" width="80" height="6">[COUNT(MasterData1)] / [SUM(&lt;DS."Bank"&gt;, MasterData1)]</Memo>
  </ReportSummary>
</Page>)");
    EXPECT_EQ(texts(out, "GroupHead"), (QStringList{"Group Car", "Group Fuel", "Group Rent", "Group Car"}));
    // Each footer shows the field values of the group it closes, not those of the row that opened
    // the next group. COUNT and SUM restart per group: Car 10 + 5 = 15, Fuel 1, Rent 2 + 3 = 5,
    // Car 4.
    EXPECT_EQ(texts(out, "GroupFoot"), (QStringList{"1 Car: 2 rows, 15", "2 Fuel: 1 rows, 1",
                                                    "2 Rent: 2 rows, 5", "3 Car: 1 rows, 4"}));
    // The summary's totals run over all six rows: 10 + 5 + 1 + 2 + 3 + 4 = 25.
    EXPECT_EQ(texts(out, "All"), QStringList{"6 / 25"});

    // Header, rows, footer, in that order down the page.
    QStringList order;
    for (const PreparedItem& item : out.pages[0]->items)
        order << item.name;
    // Only the first four items are compared. They are the first group's header, its two rows and
    // its footer.
    EXPECT_EQ(order.mid(0, 4), (QStringList{"GroupHead", "Row", "Row", "GroupFoot"}));
}

TEST_F(ReportFixture, GroupConditionOverSeveralFieldsAndNestedGroups)
{
    auto source = rows({"Bus", "Code"}, {{"A", "1"}, {"A", "1"}, {"A", "2"}, {"B", "2"}});
    report.AddDataset("DS", source.get());
    // The inner condition joins both fields, so the inner group breaks when either one changes.
    // The outer break at "B" gives "B/2" its own inner group even though Code stays "2".
    const PreparedReport out = prepare(R"(
<Page>
  <GroupHeader name="Outer" height="5" condition='[DS."Bus"]'>
    <Memo name="OuterHead" left="0" top="0" width="50" height="5">[DS."Bus"]</Memo>
    <GroupFooter name="OuterFoot" height="5">
      <Memo name="OuterCount" left="0" top="0" width="50" height="5">[COUNT(MasterData1)]</Memo>
    </GroupFooter>
  </GroupHeader>
  <GroupHeader name="Inner" height="5" condition='[DS."Bus"]/[DS."Code"]'>
    <Memo name="InnerHead" left="0" top="0" width="50" height="5">[DS."Bus"]/[DS."Code"]</Memo>
  </GroupHeader>
  <MasterData name="MasterData1" dataset="DS" height="5"/>
</Page>)");
    EXPECT_EQ(texts(out, "OuterHead"), (QStringList{"A", "B"}));
    EXPECT_EQ(texts(out, "InnerHead"), (QStringList{"A/1", "A/2", "B/2"}));
    // The outer footer counts the data rows inside its outer group: three for A and one for B.
    EXPECT_EQ(texts(out, "OuterCount"), (QStringList{"3", "1"}));
}

TEST_F(ReportFixture, ChildBandStretchesToItsTextAndCanBeHidden)
{
    // 200 words, far more than one 100 mm line holds, so the notes must wrap onto many lines.
    const QString longNote = QStringLiteral("word ").repeated(200).trimmed();
    auto source = rows({"Name", "Notes"}, {{"Ann", longNote}, {"Bob", "short"}});
    report.AddDataset("DS", source.get());
    const QString xml = R"(
<Page>
  <MasterData name="MasterData1" dataset="DS" height="6">
    <Memo name="Name" left="0" top="0" width="50" height="6">[DS."Name"]</Memo>
    <Child name="Child1" height="5" stretch="true">
      <Memo name="Notes" left="10" top="0" width="100" height="5" stretch="true">[DS."Notes"]</Memo>
    </Child>
  </MasterData>
</Page>)";
    PreparedReport out = prepare(xml);
    ASSERT_EQ(texts(out, "Notes").size(), 2);
    const auto notes = out.pages[0]->itemsNamed("Notes");
    EXPECT_GT(notes[0]->lines.size(), 5);
    // The notes grow beyond their designed 5 mm by more than four lines' height.
    EXPECT_GT(notes[0]->rect.height(), 5 + 4 * notes[0]->lineHeight);
    // Rejoining the wrapped lines gives back the source text, so wrapping dropped no word.
    EXPECT_EQ(notes[0]->text().simplified(), longNote);
    // Bob's row starts right under Ann's stretched notes.
    EXPECT_NEAR(out.pages[0]->itemsNamed("Name")[1]->rect.top(), notes[0]->rect.bottom(), kEps);

    // The template is reloaded before hiding the child, so the change applies to fresh template
    // objects.
    load(xml);
    report.FindObject("Child1")->setVisible(false);
    out = report.PrepareReport();
    EXPECT_TRUE(texts(out, "Notes").isEmpty());
    EXPECT_EQ(texts(out, "Name"), (QStringList{"Ann", "Bob"}));
    // 16 = 10 mm top margin + 6 mm for Ann's row. A hidden child band takes no height.
    EXPECT_NEAR(out.pages[0]->itemsNamed("Name")[1]->rect.top(), 16, kEps);
}

TEST_F(ReportFixture, ObjectsUnderAGrowingMemoMoveDown)
{
    auto source = rows({"Text"}, {{"one\ntwo\nthree\nfour"}});
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(R"(
<Page>
  <MasterData name="MasterData1" dataset="DS" height="12" stretch="true">
    <Gradient name="RptGrad2" left="0" top="0" width="190" height="12" fillBand="true"/>
    <Memo name="Grow" left="0" top="0" width="50" height="5" stretch="true">[DS."Text"]</Memo>
    <Memo name="Below" left="0" top="6" width="50" height="5">below</Memo>
    <Memo name="Beside" left="60" top="6" width="50" height="5">beside</Memo>
    <Line name="Rule" left="0" top="11.5" width="190" height="0"/>
    <Memo name="Caption" left="0" top="12" width="50" height="5">Total</Memo>
    <Memo name="Value" left="60" top="12" width="50" height="5">$32.00</Memo>
  </MasterData>
</Page>)");
    const PreparedPage page = *out.pages[0];
    const PreparedItem* grow = page.firstNamed("Grow");
    // Four lines from the embedded newlines. `grown` is how far the memo passed its designed 5 mm.
    ASSERT_EQ(grow->lines.size(), 4);
    const double grown = grow->rect.height() - 5;
    // "Below" keeps its 1 mm gap (6 − 5) under the grown memo.
    EXPECT_NEAR(page.firstNamed("Below")->rect.top(), grow->rect.bottom() + 1, kEps);
    // 16 = 10 mm margin + 6. "Beside" is not under "Grow", so it does not move.
    EXPECT_NEAR(page.firstNamed("Beside")->rect.top(), 16, kEps);
    // What stands under something that moved moves with it, beside the memo too.
    EXPECT_NEAR(page.firstNamed("Rule")->rect.top(), 21.5 + grown, kEps);
    EXPECT_NEAR(page.firstNamed("Caption")->rect.top(), 22 + grown, kEps);
    EXPECT_NEAR(page.firstNamed("Value")->rect.top(), 22 + grown, kEps);
    // The band-filling gradient stretches with the band to the lowest moved object, measured from
    // the band top at 10 mm.
    EXPECT_NEAR(page.firstNamed("RptGrad2")->rect.height(), page.firstNamed("Value")->rect.bottom() - 10,
                kEps);
}

TEST_F(ReportFixture, OnePagePerRowWhenTheBandStartsNewPages)
{
    auto source = rows({"Name"}, {{"Ann"}, {"Bob"}, {"Cy"}});
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(R"(
<Page>
  <MasterData name="MasterData1" dataset="DS" height="100" startNewPage="true">
    <Memo name="Name" left="0" top="0" width="50" height="6">[DS."Name"]</Memo>
  </MasterData>
  <PageFooter name="F" height="5"><Memo name="P" left="0" top="0" width="20" height="5">[Page]</Memo></PageFooter>
</Page>)");
    // Without `startNewPage`, two 100 mm rows would fit on one page (277 − 5 ≥ 200). Three pages
    // therefore show the flag forces one row per page.
    ASSERT_EQ(out.pageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(pageTexts(out, p, "P"), QStringList{QString::number(p)});
    EXPECT_EQ(pageTexts(out, 3, "Name"), QStringList{"Cy"});
}

TEST_F(ReportFixture, LabelSheetFillsEachColumnDownBeforeTheNext)
{
    std::vector<std::vector<QVariant>> values;
    for (int i = 1; i <= 20; ++i)
        values.push_back({QString::number(i)});
    auto source = rows({"Name"}, values);
    report.AddDataset("DS", source.get());
    // 277 mm of height hold seven labels of 37 mm per column.
    const PreparedReport out = prepare(R"(
<Page paper="A4" columns="2" columnWidth="100" marginLeft="5" marginRight="5">
  <MasterData name="MasterData1" dataset="DS" height="37">
    <Memo name="Label" left="2" top="2" width="96" height="33" frame="all">[DS."Name"]</Memo>
  </MasterData>
</Page>)");
    ASSERT_EQ(out.pageCount(), 2);
    const auto first = out.pages[0]->itemsNamed("Label");
    ASSERT_EQ(first.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(first[i]->text(), QString::number(i + 1));
        // Column 1 starts at the 5 mm margin and column 2 100 mm further, each plus the memo's 2
        // mm offset: 7 and 107.
        EXPECT_NEAR(first[i]->rect.left(), i < 7 ? 7 : 107, kEps) << i;
        // 12 = 10 mm top margin + 2 mm memo offset, then 37 mm per label down the column. Label 8
        // restarts at the top of column 2.
        EXPECT_NEAR(first[i]->rect.top(), 12 + (i % 7) * 37, kEps) << i;
    }
    // 20 − 14 = 6 labels carry over to page 2.
    EXPECT_EQ(pageTexts(out, 2, "Label"), (QStringList{"15", "16", "17", "18", "19", "20"}));
    // `frame="all"` sets every side of the frame.
    EXPECT_TRUE(first[0]->frame.left && first[0]->frame.bottom);
}

TEST_F(ReportFixture, GridPlacesNumberedCardsRowByRow)
{
    const PreparedReport out = prepare(R"(
<Page paper="A4" marginLeft="15" marginTop="13.5" marginRight="15" marginBottom="13.5">
  <ReportTitle name="Cards" height="250">
    <Grid columns="2" rows="5" left="0" top="0" cellWidth="90" cellHeight="50">
      <Memo name="T" left="42" top="2" width="46" height="8">Company</Memo>
      <Picture name="L" left="1" top="10" width="40" height="30"/>
      <Shape name="F" left="0" top="0" width="90" height="50"/>
    </Grid>
  </ReportTitle>
</Page>)");
    // The grid copies its objects once per cell and adds the cell number to each name, row by row.
    // For n = 4: row 2, column 1, so T4 is at left 15 + 90 + 42 = 147 and top 13.5 + 50 + 2 =
    // 65.5.
    for (int n = 1; n <= 10; ++n) {
        // The copies exist as template objects, not only as prepared items.
        ASSERT_NE(report.FindObject(QStringLiteral("T%1").arg(n)), nullptr) << n;
        const PreparedItem* t = out.pages[0]->firstNamed(QStringLiteral("T%1").arg(n));
        ASSERT_NE(t, nullptr);
        const int row = (n + 1) / 2, column = (n - 1) % 2;
        EXPECT_NEAR(t->rect.left(), 15 + column * 90 + 42, kEps) << n;
        EXPECT_NEAR(t->rect.top(), 13.5 + (row - 1) * 50 + 2, kEps) << n;
        EXPECT_NEAR(out.pages[0]->firstNamed(QStringLiteral("F%1").arg(n))->rect.width(), 90, kEps);
    }
    // 2 columns × 5 rows gives exactly ten copies.
    EXPECT_EQ(report.FindObject("T11"), nullptr);
    // A copy keeps the type of the object it was made from.
    EXPECT_NE(report.FindObjectAs<PictureObject>("L10"), nullptr);
}

TEST_F(ReportFixture, MemoLongerThanAPageSplitsAcrossPagesKeepingEveryLine)
{
    // A thirty-year daily listing.
    QStringList lines;
    for (int k = 1; k <= 10950; ++k)
        lines << QStringLiteral("%1         %2").arg(k, 5).arg(10950 - k);
    const QString xml = R"(
<Page paper="A4">
  <ReportTitle name="ReportTitle1" height="30" stretch="true">
    <Memo name="Loan" left="0" top="0" width="100" height="8">Loan</Memo>
    <Memo name="EdNoPaym" left="0" top="10" width="100" height="10" stretch="true" wordWrap="false"/>
  </ReportTitle>
  <PageFooter name="PageFooter1" height="8">
    <Memo name="PageNo" left="0" top="0" width="60" height="8">Page [Page] of [TotalPages]</Memo>
  </PageFooter>
</Page>)";
    load(xml);
    report.FindObjectAs<MemoObject>("EdNoPaym")->setText(lines.join("\r\n"));
    const PreparedReport out = report.PrepareReport();

    ASSERT_GT(out.pageCount(), 100);
    QStringList printed;
    for (const PreparedPage& page : out.pages) {
        const auto parts = page.itemsNamed("EdNoPaym");
        // Every page carries exactly one fragment of the memo, and the fragments go down the pages
        // in order.
        ASSERT_EQ(parts.size(), 1u);
        printed << parts[0]->lines;
        // 279 = 287 mm page bottom − 8 mm footer. No fragment reaches into the footer.
        EXPECT_LE(parts[0]->rect.bottom(), 287 - 8 + kEps);
        EXPECT_EQ(page.itemsNamed("PageNo").size(), 1u);
    }
    // The fragments together equal the source lines exactly, so page breaks neither drop nor
    // repeat a line.
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(texts(out, "Loan"), QStringList{"Loan"});
    EXPECT_EQ(texts(out, "PageNo").last(), QStringLiteral("Page %1 of %1").arg(out.pageCount()));
}

TEST_F(ReportFixture, RowTallerThanTheRoomLeftMovesWholeToTheNextPage)
{
    // Thirty lines need more room than the A5 page leaves under its 150 mm title.
    auto source = rows({"Text"}, {{QStringLiteral("x\n").repeated(30).trimmed()}, {"y"}});
    report.AddDataset("DS", source.get());
    const PreparedReport out = prepare(R"(
<Page paper="A5">
  <ReportTitle name="T" height="150"/>
  <MasterData name="MasterData1" dataset="DS" height="5" stretch="true">
    <Memo name="Text" left="0" top="0" width="100" height="5" stretch="true">[DS."Text"]</Memo>
  </MasterData>
</Page>)");
    ASSERT_EQ(out.pageCount(), 2);
    // The tall row is not split. Page 1 holds only the title, and the short second row follows on
    // page 2.
    EXPECT_TRUE(pageTexts(out, 1, "Text").isEmpty());
    EXPECT_EQ(pageTexts(out, 2, "Text").size(), 2);
    EXPECT_EQ(out.pages[1]->firstNamed("Text")->lines.size(), 30);
}

TEST_F(ReportFixture, ShrinkingMemoFitsItsBoxAtTheLargestSizeThatDoesAndNeverPrintsPastIt)
{
    const QString ws = QStringLiteral("W").repeated(30);
    struct Case {
        const char* name;
        QString text;
        const char* attributes;
        // These three fields are what each memo's prepared item is checked against.
        bool shrunk; // smaller than designed
        bool whole;  // every character printed
        int lines;   // 0: any
    } cases[] = {
        {"Short", "12 Home St", R"(wordWrap="false")", false, true, 1},
        {"OneLineTooWide", ws, R"(wordWrap="false")", true, true, 1},
        {"WrapsAndShrinks", ws.left(15) + " " + ws.left(15) + " " + ws.left(15), "", true, true, 0},
        // Too long even at the smallest size: wrapped there, cut at the box's foot.
        {"PastTheSmallest", QStringLiteral("W").repeated(400), R"(wordWrap="false")", true, false, 0},
        // A memo that stretches grows rather than shrinks.
        {"Stretches", QStringLiteral("word ").repeated(40).trimmed(), R"(stretch="true")", false, true, 0},
    };
    QString memos;
    for (const Case& c : cases)
        memos +=
            QStringLiteral(
                R"(<Memo name="%1" left="0" top="%2" width="60" height="8" size="10" shrink="true" %3/>)")
                .arg(c.name)
                .arg(10 * (&c - cases))
                .arg(c.attributes);
    load("<Page><ReportTitle name=\"T\" height=\"60\" stretch=\"true\">" + memos + "</ReportTitle></Page>");
    for (const Case& c : cases)
        report.FindObjectAs<MemoObject>(c.name)->setText(c.text);
    const PreparedReport out = report.PrepareReport();

    TextMeasurer measurer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedItem* item = out.pages[0]->firstNamed(c.name);
        ASSERT_NE(item, nullptr);
        // The width left for text inside the horizontal padding.
        const double room = item->rect.width() - 2 * item->paddingX;
        for (const QString& line : item->lines)
            EXPECT_LE(measurer.width(line, item->font), room + kEps) << line.toStdString();
        // Every line fits vertically inside the box, even in the cut case.
        EXPECT_LE(item->lines.size() * item->lineHeight + 2 * item->paddingY, item->rect.height() + kEps);
        EXPECT_NEAR(item->rect.width(), 60, kEps);
        // "Shrunk" means the point size came out below the designed 10.
        EXPECT_EQ(item->font.pointSizeF() < 10, c.shrunk) << item->font.pointSizeF();
        EXPECT_GE(item->font.pointSizeF(), 4);
        if (c.lines) {
            EXPECT_EQ(item->lines.size(), c.lines);
        }
        // Spaces are removed before comparing, because wrapping may drop spaces at line breaks.
        const QString printed = item->lines.join("").remove(' ');
        if (c.whole) {
            EXPECT_EQ(printed, QString(c.text).remove(' '));
            // No word is cut to make it fit.
            const QStringList words = c.text.split(' ');
            for (const QString& line : item->lines)
                for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
                    EXPECT_TRUE(words.contains(word)) << word.toStdString();
        } else {
            // Text that does not fit even at 4 pt is cut at the box's foot, so what prints is a
            // prefix of the source.
            EXPECT_TRUE(QString(c.text).startsWith(printed));
        }
    }
    const PreparedItem* wide = out.pages[0]->firstNamed("OneLineTooWide");
    // Half a point larger the line would not fit.
    QFont larger = wide->font;
    // The chosen size is within half a point of the largest that still fits the line.
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    EXPECT_GT(measurer.width(ws, larger), wide->rect.width() - 2 * wide->paddingX);
    EXPECT_EQ(out.pages[0]->firstNamed("PastTheSmallest")->font.pointSizeF(), 4);
    // A stretching memo is never shrunk: it stays at 10 pt and grows past its designed 8 mm
    // instead.
    EXPECT_GT(out.pages[0]->firstNamed("Stretches")->rect.height(), 8);
}
