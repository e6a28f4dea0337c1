// A report over a live data set walks the data set's own cursor.
#include <QDir>

#include "platform/data/Connection.h"
#include "platform/data/DataLink.h"
#include "platform/data/Dataset.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFixture.h"
#include "platform/report/prepare/DatasetReportSource.h"

namespace {

// The two report sources wrap the same Dataset, so the two names a template uses for them read and
// move one shared cursor. The fixture makes four expense rows and opens them ordered by Ref.
class LiveDatasetTest : public ReportFixture {
protected:
    LiveDatasetTest()
    {
        db.open(path("Test.db"), true);
        db.execute("CREATE TABLE Expense (Ref INTEGER PRIMARY KEY, Supplier VARCHAR(30), Bank MONEY, "
                   "PaidDate DATE)");
        // Rows 2 and 4 have a NULL PaidDate, and the Bank values sum to 10.5 + 20 + 30.25 + 40 =
        // 100.75.
        db.execute("INSERT INTO Expense VALUES (1, 'Alpha', 10.5, '2026-01-02'), (2, 'Beta', 20, NULL), "
                   "(3, 'Gamma', 30.25, '2026-03-04'), (4, 'Delta', 40, NULL)");
        expend.setSQL("SELECT * FROM Expense ORDER BY Ref");
        expend.setKeyFields("Ref");
        expend.open();
    }

    Connection db;
    // Members are built in declaration order: db before expend, and expend before both sources.
    // Each takes a reference to the one before it, so reordering these fields would hand over
    // unbuilt objects.
    Dataset expend{db};
    DatasetReportSource source1{expend}, source2{expend};
};

// The title prints ExpDataset1 once, and MasterData1 walks ExpDataset2 while still printing
// ExpDataset1's Supplier. Because both wrap one cursor, ExpDataset1 follows the walk row by row.
// The summary sums ExpDataset1's Bank.
const QString kTemplate = QStringLiteral(R"(
<Page>
  <ReportTitle name="ReportTitle1" height="8">
    <Memo name="Current" left="0" top="0" width="100" height="8">[ExpDataset1."Supplier"]</Memo>
  </ReportTitle>
  <MasterData name="MasterData1" dataset="ExpDataset2" height="6">
    <Memo name="Row" left="0" top="0" width="100" height="6" numberFormat="0.00" dateFormat="dd/mm/yyyy">[ExpDataset1."Supplier"] [ExpDataset2."Bank"] [ExpDataset2."PaidDate"]</Memo>
  </MasterData>
  <ReportSummary name="S" height="6">
    <Memo name="Sum" left="0" top="0" width="100" height="6">[COUNT(MasterData1)] [SUM(&lt;ExpDataset1."Bank"&gt;)]</Memo>
  </ReportSummary>
</Page>)");

// A bound control that notes the row current at each notice it gets.
class NoticeRecorder : public DataLink {
public:
    // RecNo of the bound dataset at each notice, in the order the notices came.
    QList<int> rowsSeen;

protected:
    void datasetChanged() override { note(); }
    void recordChanged(int) override { note(); }
    void scrolled() override { note(); }

private:
    void note()
    {
        if (dataset())
            rowsSeen << dataset()->RecNo();
    }
};

} // namespace

TEST_F(LiveDatasetTest, BoundControlsStayStillDuringTheWalkAndCatchUpWithTheLastRow)
{
    report.AddDataset("ExpDataset1", &source1);
    report.AddDataset("ExpDataset2", &source2);
    NoticeRecorder control;
    control.setDataset(&expend);
    // Notices sent while the control is being bound are dropped, so only those sent during prepare
    // are counted.
    control.rowsSeen.clear();
    const PreparedReport out = prepare(kTemplate);
    EXPECT_EQ(texts(out, "Row").size(), 4);
    // A single notice, with row 4 current, means the control heard nothing while the rows were
    // walked and was told once at the end.
    EXPECT_EQ(control.rowsSeen, QList<int>{4});
}

TEST_F(LiveDatasetTest, WalkRunsBeforeScrollPerRowPostsThePendingEditAndEndsOnTheLastRow)
{
    report.AddDataset("ExpDataset1", &source1);
    report.AddDataset("ExpDataset2", &source2);
    ASSERT_TRUE(expend.Locate("Ref", 2));
    // The edit is left unposted; the walk itself has to post it before it moves off row 2.
    expend.Edit();
    expend.FieldByName("Supplier").setAsString("Beta Pty");

    QStringList left;
    // Records the Supplier of the row being left at each scroll, so the edited text shows whether
    // the edit was still in place.
    expend.BeforeScroll = [&](Dataset& d) { left << d.FieldByName("Supplier").AsString(); };
    const PreparedReport out = prepare(kTemplate);

    // The title prints the row that was current; the rows print in the query's order.
    EXPECT_EQ(texts(out, "Current"), QStringList{"Beta Pty"});
    // A NULL date prints as nothing, leaving the space before it. numberFormat pads 20 to 20.00.
    EXPECT_EQ(texts(out, "Row"), (QStringList{"Alpha 10.50 02/01/2026", "Beta Pty 20.00 ",
                                              "Gamma 30.25 04/03/2026", "Delta 40.00 "}));
    EXPECT_EQ(texts(out, "Sum"), QStringList{"4 100.75"});
    // BeforeScroll ran for the row current at the start and for every row
    // printed, the last one included (the Next that finds no further row).
    EXPECT_EQ(left, (QStringList{"Beta Pty", "Alpha", "Beta Pty", "Gamma", "Delta"}));
    // The cursor ends on row 4 with Eof set, and the Browse state shows that the pending edit was
    // posted rather than cancelled.
    EXPECT_EQ(expend.RecNo(), 4);
    EXPECT_TRUE(expend.Eof());
    EXPECT_EQ(expend.state(), DatasetState::Browse);

    // A second dataset reads the table afresh, so the check sees what reached the database and not
    // the cursor's buffer.
    Dataset check(db);
    check.setSQL("SELECT Supplier FROM Expense WHERE Ref = 2");
    check.open();
    EXPECT_EQ(check.FieldByName("Supplier").AsString(), "Beta Pty");
}

TEST_F(LiveDatasetTest, EmptyQueryAndUnknownField)
{
    report.AddDataset("ExpDataset1", &source1);
    report.AddDataset("ExpDataset2", &source2);
    // The query is swapped while the dataset is closed, and reopening it gives a dataset with no
    // rows.
    expend.close();
    expend.setSQL("SELECT * FROM Expense WHERE Ref > 100");
    expend.open();
    const PreparedReport out = prepare(kTemplate);
    // With no rows the title still prints once, as empty text, and the summary gives COUNT 0 and
    // SUM 0.
    EXPECT_EQ(texts(out, "Current"), QStringList{""});
    EXPECT_TRUE(texts(out, "Row").isEmpty());
    EXPECT_EQ(texts(out, "Sum"), QStringList{"0 0"});

    // An unknown field throws ReportError instead of returning an empty value.
    EXPECT_THROW(source1.fieldValue("NoSuchField"), ReportError);
}
