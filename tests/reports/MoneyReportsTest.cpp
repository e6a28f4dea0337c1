// The four money reports run over a small ledger: the rows and their order,
// what the fillers put into the shared objects, the questions, the grouped
// reports' accounting order and subtotals, and the runs that go wrong.
#include "MoneyReportFixture.h"

#include <QFile>

#include "platform/ui/widgets/ShapeButton.h"

// The plain expense report prints the rows in the grid's current order, captions from the
// settings, totals over all rows, and the logo.
TEST_F(MoneyReportFixture, ExpenseReportPrintsThePageRowsInGridOrderWithItsHeadingsAndTotals)
{
    AddExpenses();
    const QStringList gridOrder = refs(state.Expend);
    ASSERT_EQ(gridOrder, (QStringList{"2", "3", "1", "4"})); // by Date
    answerOmitNotes(ModalResult::No);
    reports.ExpensesBtnClick();

    ASSERT_EQ(viewer.count(), 1);
    EXPECT_EQ(printed("RowRef"), gridOrder);
    EXPECT_EQ(printed("RowDate").first(), "10/01/2026");
    // Amounts print without decimals when they are whole, with a thousands separator from 1,000
    // up: 1100 prints as "1,100".
    EXPECT_EQ(printed("RowBank"), (QStringList{"220", "55", "110", "1,100"}));
    EXPECT_EQ(printed("Title1"), QStringList{"Expense  Report"});
    EXPECT_EQ(printed("Info"), QStringList{"Quillora office records"});
    // The first run after start names the start sort list as a title click would.
    EXPECT_EQ(printed("Info2"), QStringList{"All Records   Sorted by Date;Bus;Expense;Supplier;Invoice"});
    // Each head F1 to F7 prints once, with the matching expense caption E1 to E7.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(printed(QString("F%1").arg(i)), QStringList{QStringList({"100%", "80%", "60%", "40%", "20%",
                                                                           "Car 30%", "Tax Free"})[i - 1]});
    // Ref 3 has no Notes, so its row prints an empty text.
    EXPECT_EQ(printed("RowNotes"), (QStringList{"Four tyres", "", "Full tank", "April"}));
    // One row background per row, since PrintAllowStr is "Yes".
    EXPECT_EQ(printedCount("RptGrad2"), 4);
    const PreparedItem* logo = viewer.last().pages[0]->firstNamed("Picture1");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->image.size(), QSize(60, 30));
    EXPECT_EQ(printed("Count"), QStringList{"4 Records"});
    EXPECT_EQ(printed("TotalBank"), QStringList{"1,485"});
    EXPECT_EQ(printed("TotalOffice"), QStringList{"50"});
    // Only Ref 1 has an F1 amount, so the F1 total is 100.
    EXPECT_EQ(printed("TotalF1"), QStringList{"100"});
    EXPECT_EQ(printed("TotalTax"), QStringList{"135"});
    EXPECT_EQ(printed("PageNo"), QStringList{"Page 1"});
    EXPECT_EQ(printed("Printed"), QStringList{"Printed  14/12/2026  09:05"});

    // The walk leaves the query, and so the grid, on the last row.
    EXPECT_EQ(state.Expend.RecNo(), 4);
    EXPECT_EQ(state.Expend.FieldByName("Ref").AsInteger(), 4);
    EXPECT_EQ(state.OmitNotes, "No");

    // The next run names the selection instead.
    EXPECT_TRUE(state.ExpendSortField.isEmpty());
    // A second run needs its own scripted answer.
    answerOmitNotes(ModalResult::No);
    reports.ExpensesBtnClick();
    EXPECT_EQ(printed("Info2"), QStringList{"All = y    Sorted by Date;Bus;Expense;Supplier;Invoice"});
}

// The income report fills F1 to F5 with the income captions, leaves F6 unprinted, and names the
// sort field in Info2.
TEST_F(MoneyReportFixture, IncomeReportFillsItsFiveCaptionsAndItsOwnSortLine)
{
    AddIncome();
    state.IncomeSortField = "Sourc"; // a title click
    answerOmitNotes(ModalResult::No);
    reports.IncomeBtnClick();

    EXPECT_EQ(printed("Title1"), QStringList{"Income  Report"});
    EXPECT_EQ(printed("RowRef"), refs(state.Income));
    // The rows stay in the grid's date order 2, 1, 3; the sort field set above only changes the
    // text of Info2.
    EXPECT_EQ(printed("RowRef"), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(printed("Info2"), QStringList{"All Records   Sorted by Sourc"});
    const QStringList captions{"Fees", "Rent In", "Grants", "Other In", "Tax Free"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(printed(QString("F%1").arg(i)), QStringList{captions[i - 1]});
    EXPECT_EQ(printed("F6"), QStringList{});
    EXPECT_EQ(printed("Count"), QStringList{"3 Records"});
    // 550+330+12.5.
    EXPECT_EQ(printed("TotalBank"), QStringList{"892.5"});
    EXPECT_EQ(printed("TotalInterest"), QStringList{"12.5"});
    EXPECT_EQ(printed("TotalTax"), QStringList{"80"});
    EXPECT_EQ(state.Income.RecNo(), 3);

    answerOmitNotes(ModalResult::No);
    reports.IncomeBtnClick();
    // After the first run the sort field is spent, so the second run names the selection.
    EXPECT_EQ(printed("Info2"), QStringList{"All = y    Sorted by Date;Bus;Income;Source;Invoice"});
}

TEST_F(MoneyReportFixture, YesToTheNotesQuestionHidesTheNotesForThatRunOnly)
{
    AddExpenses();
    AddIncome();
    struct Case {
        const char* report;
        void (MoneyReports::*click)();
        int rows;
    };
    // Each case runs once with Yes and once with No, checking that the notes come back and that
    // OmitNotes follows the latest answer.
    const Case cases[] = {
        {"RptExp", &MoneyReports::ExpensesBtnClick, 4},
        {"RptExpGrp", &MoneyReports::ExpGrpBtnClick, 4},
        {"RptInc", &MoneyReports::IncomeBtnClick, 3},
        {"RptIncGrp", &MoneyReports::IncGrpBtnClick, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        answerOmitNotes(ModalResult::Yes);
        (reports.*c.click)();
        EXPECT_EQ(viewer.last().name, c.report);
        EXPECT_EQ(state.OmitNotes, "Yes");
        EXPECT_EQ(printedCount("RowNotes"), 0);
        EXPECT_EQ(printedCount("RowRef"), c.rows);

        answerOmitNotes(ModalResult::No);
        (reports.*c.click)();
        EXPECT_EQ(state.OmitNotes, "No");
        EXPECT_EQ(printedCount("RowNotes"), c.rows);
    }
}

TEST_F(MoneyReportFixture, PrintOptionsNoHidesTheRowBackgroundsUntilAnsweredYes)
{
    AddExpenses();
    // PrintBackgrounds stores the answer as "No" or "Yes"; with "No", both the plain and the
    // grouped report print all four rows without any RptGrad2 background.
    services.scripted().expectConfirm(ReportQuestions::PrintBackgroundsText, ModalResult::No);
    state.settings.PrintAllowStr = ReportQuestions::PrintBackgrounds(services.dlg());
    EXPECT_EQ(state.settings.PrintAllowStr, "No");
    for (auto click : {&MoneyReports::ExpensesBtnClick, &MoneyReports::ExpGrpBtnClick}) {
        answerOmitNotes(ModalResult::No);
        (reports.*click)();
        EXPECT_EQ(printedCount("RptGrad2"), 0);
        EXPECT_EQ(printedCount("RowRef"), 4);
    }
    services.scripted().expectConfirm(ReportQuestions::PrintBackgroundsText, ModalResult::Yes);
    state.settings.PrintAllowStr = ReportQuestions::PrintBackgrounds(services.dlg());
    answerOmitNotes(ModalResult::No);
    reports.ExpensesBtnClick();
    EXPECT_EQ(printedCount("RptGrad2"), 4);
}

// The grouped run resets the sort list to accounting order (index 0), so the rows come out by Bus,
// Code, Cat, Date: A0 Ref 4, then B1 10 Car with Ref 3 (February) before Ref 1 (March), then B1 20
// Car Ref 2.
TEST_F(MoneyReportFixture, GroupedExpenseReportSubtotalsEachBusCodeAndCategoryInAccountingOrder)
{
    AddExpenses();
    state.ExpendSortField = "Supplier"; // a title click, spent by the re-selection
    answerOmitNotes(ModalResult::No);
    reports.ExpGrpBtnClick();

    EXPECT_EQ(expenses.ExpendCombo->currentIndex(), 0);
    EXPECT_EQ(refs(state.Expend), (QStringList{"4", "3", "1", "2"}));
    EXPECT_EQ(printed("RowRef"), (QStringList{"4", "3", "1", "2"}));
    EXPECT_EQ(printed("Head"), QStringList{"Grouped Expense Report"});
    EXPECT_EQ(printed("Info2"), QStringList{"All = y    Sorted by Bus;Code;Cat;Date"});
    // The two Car codes of B1 follow each other but are never one subtotal.
    EXPECT_EQ(printed("GroupName"), (QStringList{"A0   10   Rent", "B1   10   Car", "B1   20   Car"}));
    EXPECT_EQ(printed("GroupCount"),
              (QStringList{"10  Rent   1 Records", "10  Car   2 Records", "20  Car   1 Records"}));
    // 165 is 110+55 and 15 is 10+5, from Refs 3 and 1.
    EXPECT_EQ(printed("GroupBank"), (QStringList{"1,100", "165", "220"}));
    EXPECT_EQ(printed("GroupTax"), (QStringList{"100", "15", "20"}));
    EXPECT_EQ(printed("F1"), (QStringList{"100%", "100%", "100%"})); // heads repeat with every group
    EXPECT_EQ(printed("Count"), QStringList{"4 Records"});
    EXPECT_EQ(printed("TotalBank"), QStringList{"1,485"});
    // The walk ends on the last row in accounting order, Ref 2.
    EXPECT_EQ(state.Expend.FieldByName("Ref").AsInteger(), 2);
    // The page totals follow the re-selection.
    EXPECT_EQ(expenses.Totals.Bank, 1485);
}

// A Cat = Car selection survives the grouped run: Ref 4 (Rent) stays out, and the page is left
// sorted in accounting order.
TEST_F(MoneyReportFixture, GroupedReportKeepsTheSelectionAndLeavesThePageInAccountingOrder)
{
    AddExpenses();
    expenses.ExpendSel->setCurrentIndex(expenses.ExpendSel->findText("Cat"));
    expenses.ExpendFilter->setText("Car");
    expenses.ExpendSelChange();
    answerOmitNotes(ModalResult::No);
    reports.ExpGrpBtnClick();

    EXPECT_EQ(printed("Info2"), QStringList{"Cat = Car    Sorted by Bus;Code;Cat;Date"});
    EXPECT_EQ(printed("RowRef"), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(printed("Count"), QStringList{"3 Records"});
    EXPECT_EQ(expenses.ExpendCombo->currentText(), "Bus;Code;Cat;Date");
    EXPECT_EQ(refs(state.Expend), (QStringList{"3", "1", "2"}));
}

// Ref 2 is left in edit with a changed Sourc; the grouped run posts it, so the new text prints and
// the dataset ends in Browse. The income sort list names the accounting order with commas.
TEST_F(MoneyReportFixture, GroupedIncomeReportPostsTheEditedRowAndGroupsInAccountingOrder)
{
    AddIncome();
    state.Income.First();
    state.Income.Edit();
    state.Income.FieldByName("Sourc").setAsString("City Council Grants");
    answerOmitNotes(ModalResult::No);
    reports.IncGrpBtnClick();

    EXPECT_EQ(income.IncomeCombo->currentText(), "Bus,Code,Cat,Date");
    EXPECT_EQ(printed("Head"), QStringList{"Grouped Income Report"});
    EXPECT_EQ(printed("Info2"), QStringList{"All = y    Sorted by Bus,Code,Cat,Date"});
    EXPECT_EQ(printed("RowRef"), (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(printed("RowSourc").contains("City Council Grants"));
    // A0 30 Int (Ref 3) comes before B1 30 Fee (Ref 1), which comes before B1 40 Fee (Ref 2).
    EXPECT_EQ(printed("GroupCount"),
              (QStringList{"30  Int   1 Records", "30  Fee   1 Records", "40  Fee   1 Records"}));
    EXPECT_EQ(printed("GroupBank"), (QStringList{"12.5", "550", "330"}));
    EXPECT_EQ(printed("TotalBank"), QStringList{"892.5"});
    EXPECT_EQ(state.Income.state(), DatasetState::Browse);
}

// Both pages are filtered to no rows; each report still prints one title, one set of heads, a
// count of 0, and an empty Bank total rather than 0.
TEST_F(MoneyReportFixture, EmptyPagePrintsTitlesHeadsAndACountOfNothing)
{
    AddExpenses();
    AddIncome();
    expenses.ExpendSel->setCurrentIndex(expenses.ExpendSel->findText("Supplier"));
    expenses.ExpendFilter->setText("nobody at all");
    expenses.ExpendSelChange();
    income.IncomeSel->setCurrentIndex(income.IncomeSel->findText("Source"));
    income.IncomeFilter->setText("nobody at all");
    income.IncomeSelChange();
    ASSERT_EQ(state.Expend.RecordCount(), 0);
    for (auto click : {&MoneyReports::ExpensesBtnClick, &MoneyReports::IncomeBtnClick}) {
        answerOmitNotes(ModalResult::No);
        (reports.*click)();
        SCOPED_TRACE(viewer.last().name.toStdString());
        EXPECT_EQ(printedCount("Title1"), 1);
        EXPECT_EQ(printedCount("HeadDate"), 1);
        EXPECT_EQ(printed("F1").size(), 1);
        EXPECT_EQ(printedCount("RowRef"), 0);
        EXPECT_EQ(printed("Count"), QStringList{"0 Records"});
        EXPECT_EQ(printed("TotalBank"), QStringList{""});
    }
}

// With the template file removed, the viewer still gets one report, and it is empty; no answer
// beyond the notes question is scripted.
TEST_F(MoneyReportFixture, MissingTemplateShowsAnEmptyPreviewWithoutAMessage)
{
    AddExpenses();
    ASSERT_TRUE(QFile::remove(services.paths.programFolder + "RptExp.fr3"));
    answerOmitNotes(ModalResult::No);
    reports.ExpensesBtnClick();
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_TRUE(viewer.last().isEmpty());
}

// The scripted OK dismisses the error dialog, whose text names Logo.Jpg; no report reaches the
// viewer and the four rows remain.
TEST_F(MoneyReportFixture, MissingLogoStopsTheRunWithTheFileErrorAndLeavesTheDataAlone)
{
    AddExpenses();
    ASSERT_TRUE(QFile::remove(state.paths.LogoFileName()));
    answerOmitNotes(ModalResult::No);
    services.scripted().answer(ModalResult::OK);
    reports.ExpensesBtnClick();
    EXPECT_EQ(viewer.count(), 0);
    const ShownDialog& shown = services.scripted().shown().last();
    EXPECT_EQ(shown.kind, DialogKind::Error);
    EXPECT_TRUE(shown.text.contains("Logo.Jpg")) << shown.text.toStdString();
    EXPECT_EQ(state.Expend.RecordCount(), 4);
}

// The rewritten template keeps only a row band with RowRef, with no titles, heads or totals; the
// run still prints the three Refs in grid order.
TEST_F(MoneyReportFixture, TemplateWithoutTheSharedObjectsStillPrints)
{
    AddIncome();
    QFile file(services.paths.programFolder + "RptInc.fr3");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"(<Report><Page>
  <MasterData name="MasterData1" height="6" dataset="IncDataset2">
    <Memo name="RowRef" width="20" height="6">[IncDataset1."Ref"]</Memo>
  </MasterData>
</Page></Report>)");
    file.close();
    answerOmitNotes(ModalResult::Yes);
    reports.IncomeBtnClick();
    EXPECT_EQ(printed("RowRef"), (QStringList{"2", "1", "3"}));
}
