/*
 * Tests the buttons of the expense and income ledger pages. These cover the Sum buttons and their
 * totals footers, the pie and bar graph windows, the taxation breakdown, the GST allocation
 * buttons, note copying and the shared GST rate edits. The pages come from LedgerPagesFixture with
 * its expend() and income() datasets. Scripted services answer or expect each dialog, and a memory
 * clipboard records copies. A white Sum caption marks totals that were just computed; the tests
 * set it red first to see which buttons rerun the sums. OpenGraph catches a modal window from
 * inside its own event loop, checks it and closes it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>

#include "common/AppError.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/LedgerPagesFixture.h"
#include "records/ledgers/SummaryCheck.h"
#include "records/ledgers/TTaxnForm.h"
#include "records/ledgers/TotalsText.h"
#include "records/ledgers/graphs/TGraphForm.h"
#include "records/ledgers/graphs/TGraphForm2.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"

namespace {

using Row = QMap<QString, QVariant>;

class LedgerButtons : public LedgerPagesFixture {
protected:
    void show(QWidget* page) { pages.setCurrentWidget(page); }
    // Looks up footer and balance edits by object name anywhere under the pages.
    QString text(const char* edit) const { return pages.findChild<QLineEdit*>(edit)->text(); }
    QColor textColour(const char* edit) const
    {
        return pages.findChild<QLineEdit*>(edit)->palette().color(QPalette::Text);
    }
    double value(Dataset& ds, const char* field) { return ds.FieldByName(field).AsFloat(); }
    QString string(Dataset& ds, const char* field) { return ds.FieldByName(field).AsString(); }
};

TEST_F(LedgerButtons, ExpenseSumTotalsTheRowsHeldWithNullsAsZeroAndTurnsTheCaptionWhite)
{
    // No row has Other, so it totals 0: nulls count as zero. Bank is 110 + 24.5 - 5 = 129.5, and
    // TotalExp is 100 + 20.5 + 4 - 5 = 119.5.
    AppendRow(expend(), {{"Office", 100}, {"Tax", 10}, {"Bank", 110}});
    AppendRow(expend(), {{"Phone", 20.5}, {"F7", 4}, {"Bank", 24.5}});
    AppendRow(expend(), {{"F3", -5}, {"Bank", -5}});

    exp().TotExpBtn->setFontColor(Qt::red);
    exp().TotExpBtn->click();

    EXPECT_EQ(exp().TotExpBtn->fontColor(), QColor(Qt::white));
    EXPECT_EQ(text("NoExp"), "3");
    EXPECT_EQ(text("GSTExp"), TotalsText::Money(10));
    EXPECT_EQ(text("BankExp"), TotalsText::Money(129.5));
    EXPECT_EQ(text("OfficeExp"), TotalsText::Money(100));
    EXPECT_EQ(text("OtherExp"), TotalsText::Money(0));
    EXPECT_EQ(text("PhoneExp"), TotalsText::Money(20.5));
    EXPECT_EQ(text("EdF3"), TotalsText::Money(-5));
    EXPECT_EQ(text("EdF7"), TotalsText::Money(4));
    EXPECT_EQ(text("TotalExp"), TotalsText::Money(119.5)); // without Tax and Bank
    EXPECT_EQ(exp().Totals.Count, 3);
    EXPECT_EQ(expend().RecNo(), 3); // the walk leaves the last row current
}

TEST_F(LedgerButtons, IncomeSumShowsBalanceAndGSTBalInBlueOrRed)
{
    // Income "Sum" alone counts the expenses as zero: Balance 0 is blue.
    inc().TotIncBtn->click();
    EXPECT_EQ(text("NoInc"), "0");
    EXPECT_EQ(text("Balance"), TotalsText::Money(0));
    EXPECT_EQ(textColour("Balance"), QColor(Qt::blue));

    // Balance is income total minus expense total: 30 - 50 = -20, shown red. GSTBal is expense tax
    // minus income tax: 5 - 8 = -3, also red. After 20 more sales the income sum alone gives 50 -
    // 50 = 0, blue, reusing the earlier expense totals.
    AppendRow(expend(), {{"Office", 50}, {"Tax", 5}, {"Bank", 55}});
    AppendRow(income(), {{"Sales", 30}, {"Tax", 8}, {"Bank", 38}});
    exp().TotExpBtn->click();
    inc().TotIncBtn->click();

    EXPECT_EQ(inc().TotIncBtn->fontColor(), QColor(Qt::white));
    EXPECT_EQ(text("NoInc"), "1");
    EXPECT_EQ(text("TotalInc"), TotalsText::Money(30));
    EXPECT_EQ(text("Balance"), TotalsText::Money(-20));
    EXPECT_EQ(textColour("Balance"), QColor(Qt::red));
    EXPECT_EQ(text("GSTBal"), TotalsText::Money(-3)); // income tax above expense tax
    EXPECT_EQ(textColour("GSTBal"), QColor(Qt::red));

    AppendRow(income(), {{"Sales", 20}, {"Bank", 20}});
    inc().TotIncBtn->click();
    EXPECT_EQ(text("Balance"), TotalsText::Money(0));
    EXPECT_EQ(textColour("Balance"), QColor(Qt::blue));
}

TEST_F(LedgerButtons, ABalanceThatRoundsToZeroCentsIsBlue)
{
    // 0.1 + 0.2 is a hair above 0.3: the balance is about -5.6e-17.
    AppendRow(expend(), {{"Office", 0.1}, {"Other", 0.2}, {"Tax", 0.1}, {"Bank", 0.4}});
    AppendRow(income(), {{"Sales", 0.3}, {"Tax", 0.1}, {"Bank", 0.4}});
    exp().TotExpBtn->click();
    inc().TotIncBtn->click();
    // The raw balance is just below zero, yet it shows $0.00 in blue, so the colour follows the
    // rounded cents. GSTBal is 0.1 - 0.1, also blue.
    ASSERT_LT(inc().Totals.Balance(exp().Totals), 0.0);
    EXPECT_EQ(text("Balance"), "$0.00");
    EXPECT_EQ(textColour("Balance"), QColor(Qt::blue));
    EXPECT_EQ(textColour("GSTBal"), QColor(Qt::blue));
}

TEST_F(LedgerButtons, SumAfterASelectionWarnsOncePerUnbalancedRowTheFirstIncluded)
{
    {
        // Entering the rows would warn when it leaves the first one.
        const Dataset::Event check = std::exchange(expend().BeforeScroll, nullptr);
        AppendRow(expend(), {{"Office", 10}, {"Bank", 11}, {"Date", QDate(2026, 1, 1)}});
        AppendRow(expend(), {{"Office", 20}, {"Bank", 20}, {"Date", QDate(2026, 1, 2)}});
        AppendRow(expend(), {{"Office", 30}, {"Bank", 31}, {"Date", QDate(2026, 1, 3)}});
        expend().BeforeScroll = check;
    }
    // Rows 1 and 3 differ from their Bank by one, so there are two warnings. The walk checks the
    // first row too, though it starts there.
    services.scripted().expectWarning(SummaryCheck::ExpenseWarning);
    services.scripted().expectWarning(SummaryCheck::ExpenseWarning);
    exp().AllExpensesBtn->click(); // reopens on the first row, then "Sum"
    EXPECT_EQ(text("NoExp"), "3");
}

TEST_F(LedgerButtons, ASumWhoseWalkFailsStaysRedWithAnEmptyFooter)
{
    AppendRow(expend(), {{"Office", 10}, {"Bank", 10}});
    exp().TotExpBtn->click();
    ASSERT_EQ(text("NoExp"), "1");

    // With the dataset closed the walk throws. The caption stays red, the footer edits are emptied
    // and Totals is reset to zero.
    expend().close();
    EXPECT_ANY_THROW(exp().TotExpBtnClick());

    EXPECT_EQ(exp().TotExpBtn->fontColor(), QColor(Qt::red));
    EXPECT_EQ(text("NoExp"), "");
    EXPECT_EQ(text("TotalExp"), "");
    EXPECT_EQ(exp().Totals.Count, 0);
    EXPECT_EQ(exp().Totals.Total, 0);
}

// Runs the button; the modal window it opens is inspected by `look` and closed.
template <class Window>
QPointer<Window> OpenGraph(ShapeButton* button, const std::function<void(Window&)>& look)
{
    QPointer<Window> seen;
    bool opened = false;
    // click() blocks while the modal window runs its own event loop. That loop fires this timer,
    // which finds the window as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        EXPECT_TRUE(window) << "no graph window";
        if (!window)
            return;
        seen = window;
        opened = true;
        look(*window);
        window->close();
    });
    button->click();
    // Delivers pending deferred deletes, so a window freed on close is gone and its QPointer is
    // null before the caller checks it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened) << button->objectName().toStdString();
    return seen;
}

TEST_F(LedgerButtons, GraphButtonsChartFreshTotalsModallyOverThePagesWindow)
{
    // Setting the filter runs the selection, so the row must match it.
    AppendRow(expend(), {{"Office", 30}, {"Phone", 10}, {"Bank", 40}, {"Supplier", "Smith"}});
    // Label LabF[0] shows up as the label of slice 3. Slices 0 and 2 carry Office 30 and Phone 10.
    // The title joins the ledger, the selection field and the filter text.
    exp().LabF[0]->setText("Rent");
    exp().ExpendSel->setCurrentText("Supplier");
    exp().ExpendFilter->setText("Smith");
    exp().TotExpBtn->setFontColor(Qt::red);

    auto pie = OpenGraph<TGraphForm>(exp().GraphExpBtn, [this](TGraphForm& w) {
        EXPECT_EQ(w.parentWidget(), &pages);
        EXPECT_EQ(w.windowTitle(), " Graph of Totals");
        EXPECT_EQ(w.Chart1->title(), "Expense : Supplier = Smith");
        auto* series = qobject_cast<QPieSeries*>(w.Chart1->series().value(0));
        ASSERT_TRUE(series);
        ASSERT_EQ(series->count(), 10);
        EXPECT_EQ(series->slices()[0]->value(), 30);
        EXPECT_EQ(series->slices()[2]->value(), 10);
        EXPECT_EQ(series->slices()[0]->color(), QColor(0xFF0000));
        EXPECT_TRUE(series->slices()[3]->label().startsWith("Rent"));
    });
    EXPECT_TRUE(pie.isNull()); // freed on close
    // Opening the pie reran the expense sum, which turned the red caption white.
    EXPECT_EQ(exp().TotExpBtn->fontColor(), QColor(Qt::white));

    auto bars = OpenGraph<TGraphForm2>(exp().GraphExpBtn2, [](TGraphForm2& w) {
        EXPECT_EQ(w.windowTitle(), " Expenses - Field Totals");
        EXPECT_EQ(w.Chart1->title(), "Expense : Supplier = Smith");
        EXPECT_EQ(w.Chart1->series().size(), 1);
    });
    EXPECT_TRUE(bars.isNull());

    AppendRow(income(), {{"Sales", 7}, {"Bank", 7}});
    for (ShapeButton* button : {inc().GraphIncBtn, inc().GraphIncBtn2}) {
        if (button == inc().GraphIncBtn)
            OpenGraph<TGraphForm>(button, [](TGraphForm& w) {
                EXPECT_EQ(w.windowTitle(), " Income - Field Totals");
                EXPECT_EQ(w.Chart1->title(), "Income");
                auto* series = qobject_cast<QPieSeries*>(w.Chart1->series().value(0));
                ASSERT_TRUE(series);
                ASSERT_EQ(series->count(), 7);
                EXPECT_EQ(series->slices()[1]->value(), 7);
            });
        else
            OpenGraph<TGraphForm2>(button, [](TGraphForm2& w) {
                EXPECT_EQ(w.windowTitle(), " Income - Field Totals");
                EXPECT_EQ(w.Chart1->title(), "Income");
            });
    }
}

TEST_F(LedgerButtons, TaxationRunsBothSumsThenOpensTheBreakdownOverThePagesWindow)
{
    // Either taxation button reruns both sums, turning both captions white. The breakdown's
    // balance is 25 - 10 = 15, the same as the page's Balance.
    AppendRow(expend(), {{"Office", 10}, {"Bank", 10}});
    AppendRow(income(), {{"Sales", 25}, {"Bank", 25}});
    for (ShapeButton* button : {exp().TaxnBtn1, inc().TaxnBtn2}) {
        exp().TotExpBtn->setFontColor(Qt::red);
        inc().TotIncBtn->setFontColor(Qt::red);
        auto breakdown = OpenGraph<TTaxnForm>(button, [this](TTaxnForm& w) {
            EXPECT_EQ(w.parentWidget(), &pages);
            EXPECT_EQ(w.HeadPanel->caption(), "Taxation Breakdown for All");
            EXPECT_EQ(w.Balance->text(), TotalsText::Money(15));
            EXPECT_EQ(w.LabE[6]->text(), "Tax Free");
        });
        EXPECT_TRUE(breakdown.isNull()) << button->objectName().toStdString();
        EXPECT_EQ(exp().TotExpBtn->fontColor(), QColor(Qt::white));
        EXPECT_EQ(inc().TotIncBtn->fontColor(), QColor(Qt::white));
        EXPECT_EQ(text("Balance"), TotalsText::Money(15));
    }
}

// One allocation case: the button's object name, the rate text typed into Apply, the row appended,
// and the fields expected after the click.
struct Allocation {
    const char* button;
    QString rate;
    Row row;
    Row expected; // QString() for an empty field
};

class ExpenseAllocation : public LedgerButtons, public ::testing::WithParamInterface<Allocation> {};
class IncomeAllocation : public LedgerButtons, public ::testing::WithParamInterface<Allocation> {};

void CheckRow(Dataset& ds, const Row& expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // An empty QString means the field must be null; any other value is compared as a number
        // to within 1e-9.
        if (it.value().typeId() == QMetaType::QString && it.value().toString().isEmpty())
            EXPECT_TRUE(ds.FieldByName(it.key()).IsNull()) << it.key().toStdString();
        else
            EXPECT_NEAR(ds.FieldByName(it.key()).AsFloat(), it.value().toDouble(), 1e-9)
                << it.key().toStdString();
    }
}

TEST_P(ExpenseAllocation, ComputesTaxAndBankPostsStampsAndReturnsTheCursor)
{
    const Allocation& c = GetParam();
    show(&exp());
    // The income tests also type into exp().Apply: ApplyInc follows it, so one rate serves both
    // pages.
    exp().Apply->setText(c.rate);
    Row row = c.row;
    row["Date"] = QDate(2026, 8, 3);
    AppendRow(expend(), row);
    exp().ExpendGrid->setSelectedIndex(13);

    pages.findChild<ShapeButton*>(c.button)->click();

    EXPECT_EQ(expend().state(), DatasetState::Browse);
    CheckRow(expend(), c.expected);
    EXPECT_FALSE(expend().FieldByName("Period").IsNull()); // stamped
    EXPECT_EQ(exp().ExpendGrid->selectedIndex(), 0);
    // The allocation posts the row and stamps Period. It moves the grid back to column 0 and
    // leaves the Sum caption red, so the totals are stale.
    EXPECT_EQ(exp().TotExpBtn->fontColor(), QColor(Qt::red));
}

// GSTBtn takes tax out of a gross amount at the rate: 110 becomes 100 + 10 and 55 becomes 50 + 5.
// F7 stays untaxed, so Tax is 15 and Bank is 100 + 50 + 20 + 15 = 185. AddGSTBtn adds tax on top:
// Bank is 100 + 20 + 10. ExpCopyBtn blanks Tax and sets Bank to 30 + 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpenseAllocation,
    ::testing::Values(
        Allocation{"GSTBtn",
                   "10",
                   {{"Office", 110}, {"Phone", 55}, {"F7", 20}},
                   {{"Office", 100}, {"Phone", 50}, {"F7", 20}, {"Tax", 15}, {"Bank", 185}}},
        Allocation{"GSTBtn", "10", {{"Office", -11}}, {{"Office", -10}, {"Tax", -1}, {"Bank", -11}}},
        Allocation{"GSTBtn", "10", {{"F7", 50}}, {{"F7", 50}, {"Tax", 0}, {"Bank", 50}}},
        Allocation{"GSTBtn", "12.5", {{"Other", 112.5}}, {{"Other", 100}, {"Tax", 12.5}, {"Bank", 112.5}}},
        Allocation{
            "AddGSTBtn", "10", {{"Office", 100}, {"F7", 20}}, {{"Office", 100}, {"Tax", 10}, {"Bank", 130}}},
        Allocation{"AddGSTBtn", "12.5", {{"Office", 40}}, {{"Office", 40}, {"Tax", 5}, {"Bank", 45}}},
        Allocation{"ExpCopyBtn",
                   "10",
                   {{"Office", 30}, {"F7", 2}, {"Tax", 5}},
                   {{"Tax", QString()}, {"Bank", 32}}}));

TEST_P(IncomeAllocation, ComputesTaxAndBankPostsStampsAndReturnsTheCursor)
{
    const Allocation& c = GetParam();
    show(&inc());
    exp().Apply->setText(c.rate);
    Row row = c.row;
    row["Date"] = QDate(2026, 8, 3);
    AppendRow(income(), row);
    inc().IncomeGrid->setSelectedIndex(16);

    pages.findChild<ShapeButton*>(c.button)->click();

    EXPECT_EQ(income().state(), DatasetState::Browse);
    CheckRow(income(), c.expected);
    EXPECT_FALSE(income().FieldByName("Period").IsNull());
    EXPECT_EQ(inc().IncomeGrid->selectedIndex(), 0);
    EXPECT_EQ(inc().TotIncBtn->fontColor(), QColor(Qt::red));
}

// SplitIncGSTBtn takes tax out the same way, for example -225 at 12.5% gives -200 and -25.
// WithHoldBtn grosses the net up, so 90 at 10% is 100 = 90 / 0.9 with Tax 10, and 80 at 20% is 100
// with Tax 20. IncCopyBtn keeps Tax and sets Bank to 20 + 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncomeAllocation,
    ::testing::Values(
        Allocation{"SplitIncGSTBtn",
                   "10",
                   {{"Sales", 110}, {"F5", 7}},
                   {{"Sales", 100}, {"F5", 7}, {"Tax", 10}, {"Bank", 117}}},
        Allocation{"SplitIncGSTBtn",
                   "12.5",
                   {{"Interest", -225}},
                   {{"Interest", -200}, {"Tax", -25}, {"Bank", -225}}},
        Allocation{
            "AddIncGSTBtn", "10", {{"Sales", 100}, {"F5", 3}}, {{"Sales", 100}, {"Tax", 10}, {"Bank", 113}}},
        Allocation{"IncCopyBtn", "10", {{"Sales", 20}, {"Tax", 5}}, {{"Tax", 5}, {"Bank", 25}}},
        Allocation{"WithHoldBtn", "10", {{"Sales", 90}}, {{"Sales", 90}, {"Tax", 10}, {"Bank", 100}}},
        // Negative nets round like positive ones.
        Allocation{"WithHoldBtn", "10", {{"Sales", -90}}, {{"Sales", -90}, {"Tax", -10}, {"Bank", -100}}},
        Allocation{"WithHoldBtn", "20", {{"Sales", 80}}, {{"Tax", 20}, {"Bank", 100}}},
        // The tax-free column is added untaxed, so the row still balances.
        Allocation{
            "WithHoldBtn", "10", {{"Sales", 90}, {"F5", 5}}, {{"F5", 5}, {"Tax", 10}, {"Bank", 105}}}));

TEST_F(LedgerButtons, AZeroRowGetsTheMessageAndANewRowInTheDateColumnIsDatedToday)
{
    show(&exp());
    ASSERT_TRUE(expend().IsEmpty());
    // Column 4 of the expense grid is Date. On an empty ledger GSTBtn shows the message, appends a
    // row with a Ref, dates it today and stamps Period.
    exp().ExpendGrid->setSelectedIndex(4); // Date
    services.scripted().expectInformation("Allocate Expense");
    exp().GSTBtn->click();

    EXPECT_EQ(expend().RecordCount(), 1);
    EXPECT_FALSE(expend().FieldByName("Ref").IsNull());
    EXPECT_EQ(expend().FieldByName("Date").AsDate(), services.today());
    EXPECT_FALSE(expend().FieldByName("Period").IsNull());
    EXPECT_EQ(exp().ExpendGrid->selectedIndex(), 0);

    // Elsewhere than the date column the date stays empty and the stamp asks for one.
    show(&inc());
    // Column 16 of the income grid is not Date. The row stays undated, and the stamp shows "Enter
    // Date" after "Allocate Income".
    inc().IncomeGrid->setSelectedIndex(16);
    services.scripted().expectInformation("Allocate Income");
    services.scripted().expectInformation("Enter Date");
    inc().WithHoldBtn->click();
    EXPECT_TRUE(income().FieldByName("Date").IsNull());
}

TEST_F(LedgerButtons, TheNoteButtonsCopyTheWholeNote)
{
    struct Case {
        QWidget* page;
        QPlainTextEdit* memo;
        ShapeButton* button;
    };
    AppendRow(
        expend(),
        {{"Date", QDate(2026, 12, 1)}, {"Office", 5}, {"Bank", 5}, {"Notes", "paid cash\r\nreceipt filed"}});
    AppendRow(income(), {{"Date", QDate(2026, 12, 1)}, {"Notes", "deposit\r\nbank"}});
    MemoryClipboard& clipboard = services.memoryClipboard();
    const Case cases[] = {
        {&exp(), exp().NoteExp, exp().ExpensesCopyNotesBtn},
        {&inc(), inc().NoteInc, inc().IncomeCopyNotesBtn},
    };
    const QString expected[] = {"paid cash\r\nreceipt filed", "deposit\r\nbank"};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        show(c.page);
        QCoreApplication::processEvents();
        const QColor start = c.button->startColor();
        // The note keeps its CRLF line breaks on the clipboard. The whole memo is left selected
        // and the button's start colour changes.
        c.button->click();
        EXPECT_EQ(clipboard.text(), expected[i]);
        EXPECT_NE(c.button->startColor(), start); // the busy look toggled
        EXPECT_EQ(c.memo->textCursor().selectedText().size(), c.memo->toPlainText().size());
    }

    // An empty note leaves the clipboard as it was.
    expend().Append();
    show(&exp());
    QCoreApplication::processEvents();
    exp().ExpensesCopyNotesBtn->click();
    EXPECT_EQ(clipboard.text(), "deposit\r\nbank");
    expend().Cancel();
}

TEST_F(LedgerButtons, AnUnreadableRateChangesNothing)
{
    show(&inc());
    AppendRow(income(), {{"Sales", 110}, {"Tax", 4}, {"Bank", 114}, {"Date", QDate(2026, 8, 3)}});
    exp().Apply->setText("ten");
    inc().TotIncBtn->setFontColor(Qt::white);

    // "ten" cannot be read as a rate, so both buttons throw ConvertError. If an edit was left open
    // it is cancelled, and the row's amounts and unstamped Period are unchanged.
    EXPECT_THROW(inc().SplitIncGSTBtnClick(), ConvertError);
    EXPECT_THROW(inc().WithHoldBtnClick(), ConvertError);

    if (income().state() != DatasetState::Browse)
        income().Cancel();
    EXPECT_EQ(value(income(), "Sales"), 110);
    EXPECT_EQ(value(income(), "Tax"), 4);
    EXPECT_EQ(value(income(), "Bank"), 114);
    EXPECT_TRUE(income().FieldByName("Period").IsNull());
}

TEST_F(LedgerButtons, TheRateEditsStayEqualAndSetGSTRateKeepsTheRateOnCancel)
{
    exp().Apply->setText("12.5");
    EXPECT_EQ(inc().ApplyInc->text(), "12.5");
    EXPECT_EQ(state.settings.ApplyRate, "12.5");

    // ApplyInc cannot differ from Apply: a text typed there is put back to Apply's, and
    // settings.ApplyRate follows Apply only.
    inc().ApplyInc->setText("3");
    EXPECT_EQ(inc().ApplyInc->text(), "12.5"); // snaps back to Apply
    EXPECT_EQ(state.settings.ApplyRate, "12.5");

    // Cancelling the "Enter Rate" prompt keeps 12.5. Answering 15 sets both edits and the setting,
    // under the caption "Set GST Rate".
    services.scripted().cancelInput();
    exp().GSTApplyRate1Click();
    EXPECT_EQ(exp().Apply->text(), "12.5");
    EXPECT_EQ(state.settings.ApplyRate, "12.5");

    services.scripted().expectInput("Enter Rate", "15");
    exp().GSTApplyRate1Click();
    EXPECT_EQ(exp().Apply->text(), "15");
    EXPECT_EQ(inc().ApplyInc->text(), "15");
    EXPECT_EQ(state.settings.ApplyRate, "15");
    EXPECT_EQ(services.scripted().shown().back().caption, "Set GST Rate");
}

} // namespace

namespace {

TEST_F(LedgerButtons, AllocationButtonsToggleTheirBusyLookButWithHeldAlwaysEndsInTheScheme)
{
    show(&inc());
    AppendRow(income(), {{"Sales", 90}, {"Date", QDate(2026, 8, 3)}});
    exp().Apply->setText("10");

    const QColor scheme = inc().WithHoldBtn->startColor();
    // Each click on SplitIncGSTBtn moves its start colour away from the one it had. Neither of two
    // WithHoldBtn clicks may leave it at the colour C0C0C0.
    inc().SplitIncGSTBtn->setStartColor(scheme);
    inc().SplitIncGSTBtn->click();
    const QColor busy = inc().SplitIncGSTBtn->startColor();
    EXPECT_NE(busy, scheme);
    inc().SplitIncGSTBtn->click();
    EXPECT_NE(inc().SplitIncGSTBtn->startColor(), busy);

    for (int click = 0; click < 2; ++click) {
        inc().WithHoldBtn->click();
        EXPECT_NE(inc().WithHoldBtn->startColor(), QColor(0xC0, 0xC0, 0xC0)) << click;
    }
}

} // namespace
