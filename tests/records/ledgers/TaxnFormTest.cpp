/*
 * Exercises TTaxnForm, the modal breakdown window opened by the pages' TaxnBtn1 and TaxnBtn2. The
 * fixture puts both ledger pages in one tab widget, links them, gives them captions and default
 * percentages, and collects every message that reaches the application's handler. open() clicks a
 * button and inspects the window from a zero-delay timer, which fires while the click is still
 * running. The helper then closes the window unless the test did, and checks that it was freed.
 * The tests cover the figures and colours shown, box widths for the largest totals, the heading,
 * recomputing as percentages change, storing percentages on close, a failed write, hints and a
 * failed sum.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "common/AppError.h"
#include "platform/store/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/RecordsFixture.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/ledgers/TTaxnForm.h"
#include "records/ledgers/TotalsText.h"
#include "shell/settings/IniSettings.h"
#include "support/DatasetRows.h"
#include "support/TestApplication.h"

namespace {

// The percentage edits report their conversion errors to the application's handler.
const UseTestApplication<Application> useTaxnFormApplication;

// Given to the expense page's seven LabF labels; the window must copy them into its own labels.
const QStringList kExpenseCaptions = {"Rent", "Car", "Power", "Wages", "Fees", "Post", "Tax Free"};
// Given to the income page's five Spare labels.
const QStringList kIncomeCaptions = {"Fees", "Hire", "Grants", "Other", "Tax Free"};

// Both ledger pages in one window over a fresh database, linked as the main
// window links them, with the captions and settings a start would give.
class TaxnFormTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        // The window reads these colour names and the tax label; the expected panel colours and
        // the "GST" captions follow from them.
        ProgramSettings& s = state.settings;
        s.Grad1Str = "clNavy";
        s.Grad2Str = "clBlue";
        s.Grad3Str = "clWhite";
        s.Grad4Str = "clSilver";
        s.StartColStr = "clYellow";
        s.TaxLabel = "GST";
        // Every percentage starts at its default, as a fresh settings file gives.
        for (const auto& [key, defaultValue] : IniSettings::PercentageKeys())
            s.TaxationPercentages[key] = defaultValue;

        pages = new QTabWidget(&host);
        expenses = new ExpensesPage(state, services, pages);
        income = new IncomePage(state, services, pages);
        pages->addTab(expenses, "Expenses");
        pages->addTab(income, "Income");
        // Each page is linked to the other, because either Taxation button sums both pages.
        expenses->linkLedgers(*income);
        income->linkLedgers(*expenses);
        for (int i = 0; i < 7; ++i)
            expenses->LabF[i]->setText(kExpenseCaptions[i]);
        for (int i = 0; i < 5; ++i)
            income->Spare[i]->setText(kIncomeCaptions[i]);
        // The selectors' defaults when the main window is shown.
        expenses->ExpendSel->setCurrentIndex(0);
        income->IncomeSel->setCurrentIndex(0);

        // Collects every message reaching the handler, so a test can demand that none escaped or
        // that exactly one did.
        Application::current()->setExceptionHandler([this](const QString& message) { escaped << message; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, which is destroyed after the test, so it is removed
        // here.
        Application::current()->setExceptionHandler({});
        // Fails the test if a message the scripted services expected was never shown.
        services.scripted().verifyAllConsumed();
    }

    // Clicks the button; `look` sees the breakdown while it is open, then it closes
    // the way the user does (the close box) unless `look` closed it.
    void open(ShapeButton* button, const std::function<void(TTaxnForm&)>& look)
    {
        // The timer fires only after the click has opened the window, because the click does not
        // return while the window is open; opened proves the lambda ran.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TTaxnForm*>(QApplication::activeModalWidget());
            // A failed ASSERT returns from the lambda only; opened then stays false, and the check
            // after the click reports it.
            ASSERT_TRUE(form) << "no breakdown window";
            opened = true;
            seen = form;
            look(*form);
            // Closing the window lets the click return.
            if (form->isVisible())
                form->close();
        });
        button->click();
        EXPECT_TRUE(opened);
        // seen is a QPointer, so it becomes null only once the window is deleted; a window that
        // was merely hidden would leave it set.
        EXPECT_TRUE(seen.isNull()) << "the window is freed when it closes";
    }

    // Delivers a WindowActivate event straight to the window, the way a real activation would, so
    // no window manager is needed.
    static void activate(TTaxnForm& form)
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &activation);
    }

    // One key press per character, each carrying only its text, so the edit inserts them as typing
    // and the window reacts after each character.
    static void type(QLineEdit* edit, const QString& keys)
    {
        for (const QChar key : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(edit, &press);
        }
    }

    // A missing box fails the test but returns an empty text, so the remaining checks still run.
    static QString text(const TTaxnForm& form, const char* box)
    {
        auto* edit = form.findChild<QLineEdit*>(box);
        EXPECT_TRUE(edit) << box;
        return edit ? edit->text() : QString();
    }

    static QColor textColour(const TTaxnForm& form, const char* box)
    {
        // Unlike text(), this helper does not guard against a missing box.
        return form.findChild<QLineEdit*>(box)->palette().color(QPalette::Text);
    }

    // The keys of section "Detail" in the order the file holds them, with their values.
    QStringList detailLines() const
    {
        // Reads the file as Latin-1, splits it on CRLF and keeps every line except section
        // headers, so the order checked is the order written.
        QFile file(state.paths.IniFileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines;
        for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (!line.startsWith('['))
                lines << line;
        return lines;
    }

    // Each row balances. Expenses total 359 + 40 = 399 with tax 34, and income totals 1020 + 12 =
    // 1032 with tax 100.
    void addBooks()
    {
        AppendRow(state.Expend,
                  {{"Office", 200}, {"Other", 100}, {"F2", 50}, {"F7", 9}, {"Tax", 30}, {"Bank", 389}});
        AppendRow(state.Expend, {{"Phone", 40}, {"Tax", 4}, {"Bank", 44}});
        AppendRow(state.Income, {{"Sales", 1000}, {"F5", 20}, {"Tax", 100}, {"Bank", 1120}});
        AppendRow(state.Income, {{"Interest", 12}, {"Bank", 12}});
    }

    // Parent of the tab widget; the breakdown window must take this widget as its parent.
    QWidget host;
    QTabWidget* pages = nullptr;
    ExpensesPage* expenses = nullptr;
    IncomePage* income = nullptr;
    QStringList escaped;
    // Set to the window while it is open; open() checks that it becomes null after the close.
    QPointer<TTaxnForm> seen;
};

TEST_F(TaxnFormTest, EitherTaxationButtonSumsBothPagesAndOpensTheBreakdownOverTheirWindow)
{
    addBooks();
    // Each pass first turns both totals buttons red; the window must find them white, which shows
    // that both pages were summed before it opened.
    for (ShapeButton* button : {expenses->TaxnBtn1, income->TaxnBtn2}) {
        SCOPED_TRACE(button->objectName().toStdString());
        expenses->TotExpBtn->setFontColor(Qt::red);
        income->TotIncBtn->setFontColor(Qt::red);
        open(button, [&](TTaxnForm& form) {
            EXPECT_EQ(form.parentWidget(), &host);
            EXPECT_TRUE(form.isModal());
            EXPECT_EQ(form.windowTitle(), " Taxation Breakdown");
            EXPECT_EQ(form.size(), QSize(800, 533));
            EXPECT_EQ(expenses->TotExpBtn->fontColor(), QColor(Qt::white));
            EXPECT_EQ(income->TotIncBtn->fontColor(), QColor(Qt::white));

            // Captions as the footers show them, the tax word, the colours.
            EXPECT_EQ(form.findChild<QLabel*>("LabE1")->text(), "Rent");
            EXPECT_EQ(form.findChild<QLabel*>("LabE7")->text(), "Tax Free");
            EXPECT_EQ(form.findChild<QLabel*>("Spare5")->text(), "Tax Free");
            EXPECT_EQ(form.Tax1->text(), "GST");
            EXPECT_EQ(form.Tax2->text(), "GST");
            EXPECT_EQ(form.TaxBalance->text(), "GST Balance");
            EXPECT_EQ(form.HeadPanel->startColor(), QColor(Qt::darkBlue));
            EXPECT_EQ(form.BodyPanel->endColor(), QColor(Qt::blue));
            EXPECT_EQ(BackgroundColour(*form.NoF), QColor(162, 255, 208));
            EXPECT_EQ(BackgroundColour(*form.GSTBal), QColor(255, 255, 236));
            EXPECT_EQ(textColour(form, "GSTExp"), QColor(Qt::blue));
            EXPECT_EQ(textColour(form, "IncGST"), QColor(Qt::red));

            activate(form);
            EXPECT_EQ(form.HeadPanel->caption(), "Taxation Breakdown for All");
            EXPECT_EQ(text(form, "OfficeExp"), "$200.00");
            EXPECT_EQ(text(form, "OtherTot"), "$50.00"); // 50 %
            EXPECT_EQ(text(form, "PhoneTot"), "$32.00"); // 80 %
            EXPECT_EQ(text(form, "E2Tot"), "$40.00");    // 80 %
            EXPECT_EQ(text(form, "E7Tot"), "$0.00");     // Tax Free, 0 %
            EXPECT_EQ(text(form, "TotF"), "$399.00");
            // Office 200 + Other 100 at 50 % + Phone 40 at 80 % + F2 50 at 80 % + F7 0 = 322
            // deductible out of 399.
            EXPECT_EQ(text(form, "TotE"), "$322.00");
            EXPECT_EQ(text(form, "NoF"), "2");
            EXPECT_EQ(text(form, "GSTExp"), "$34.00");
            EXPECT_EQ(text(form, "BankExp"), "$433.00");
            EXPECT_EQ(text(form, "Interest"), "$12.00");
            EXPECT_EQ(text(form, "SalesTot"), "$1,000.00");
            EXPECT_EQ(text(form, "I5Tot"), "$0.00");
            EXPECT_EQ(text(form, "TotI"), "$1,032.00");
            // 1032 less the Tax Free 20, which counts at 0 %, gives a taxable 1012.
            EXPECT_EQ(text(form, "TotTI"), "$1,012.00");
            EXPECT_EQ(text(form, "NoI"), "2");
            EXPECT_EQ(text(form, "IncGST"), "$100.00");
            EXPECT_EQ(text(form, "BankInc"), "$1,132.00");
            // Balance is 1032 - 399 = 633. The tax balance is 34 - 100 = -66, red because it is
            // below zero.
            EXPECT_EQ(text(form, "Balance"), "$633.00");
            EXPECT_EQ(textColour(form, "Balance"), QColor(Qt::blue));
            EXPECT_EQ(text(form, "GSTBal"), "-$66.00");
            EXPECT_EQ(textColour(form, "GSTBal"), QColor(Qt::red));
        });
    }
    EXPECT_TRUE(escaped.isEmpty());
}

// Books of large, negative totals: the widest figures a box can be given.
TEST_F(TaxnFormTest, EveryMoneyBoxShowsTheWidestTotalsWhole)
{
    // Each page totals just under minus one billion, the longest figures these boxes are expected
    // to show; every box showing dollars must fit its text.
    AppendRow(state.Expend, {{"Office", -555555555.55}, {"Other", -444444444.44}, {"Bank", -999999999.99}});
    AppendRow(state.Income, {{"Interest", -555555555.55}, {"Sales", -444444444.44}, {"Bank", -999999999.99}});
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        activate(form);
        // Shown so that the layout gives every box its real geometry before it is measured.
        form.show();
        EXPECT_EQ(text(form, "TotI"), "-$999,999,999.99");
        int checked = 0;
        for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
            if (!box->text().contains('$'))
                continue;
            QStyleOptionFrame frame;
            frame.initFrom(box);
            frame.rect = box->rect();
            // The frame width is filled in the way QLineEdit fills it for itself, so the contents
            // rect matches the one it paints in.
            frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
            const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
            // QLineEdit keeps two pixels each side of its text.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), inside.width() - 4)
                << box->objectName().toStdString() << " cuts " << box->text().toStdString();
            EXPECT_GE(box->geometry().left(), 0);
            EXPECT_LE(box->geometry().right(), box->parentWidget()->width());
            ++checked;
        }
        // Ensures the loop really measured the money boxes rather than passing over too few.
        EXPECT_GE(checked, 20);
        // Nothing squeezed: the rows get at least the room they ask for.
        EXPECT_LE(form.BodyPanel->layout()->totalMinimumSize().width(), form.BodyPanel->width());
    });
}

TEST_F(TaxnFormTest, TheHeadingNamesTheSelectionBothPagesShare)
{
    AppendRow(state.Expend, {{"Cat", "Rent"}, {"Office", 10}, {"Bank", 10}});
    AppendRow(state.Income, {{"Cat", "Rent"}, {"Sales", 30}, {"Bank", 30}});
    // Both pages filter Cat for Rent, so the heading names both, and Balance is 30 - 10.
    expenses->ExpendSel->setCurrentText("Cat");
    expenses->ExpendFilter->setText("Rent");
    income->IncomeSel->setCurrentText("Cat");
    income->IncomeFilter->setText("Rent");
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        EXPECT_EQ(form.HeadPanel->caption(), "Taxation Breakdown for Cat Rent");
        EXPECT_EQ(text(form, "Balance"), "$20.00");
    });
    // Only the selector still matches, and the income page's filter now finds no row, so Balance
    // is 0 - 10, shown red.
    income->IncomeFilter->setText("Fees");
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        EXPECT_EQ(form.HeadPanel->caption(), "Taxation Breakdown for Cat");
        EXPECT_EQ(text(form, "Balance"), "-$10.00"); // the income page now holds no row
        EXPECT_EQ(textColour(form, "Balance"), QColor(Qt::red));
    });
}

TEST_F(TaxnFormTest, AnEditedPercentageRecomputesTheRowsAndSumsAtOnce)
{
    addBooks();
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        activate(form);
        auto* other = form.findChild<QLineEdit*>("Oth");
        ASSERT_TRUE(other);
        EXPECT_FALSE(other->isReadOnly());
        EXPECT_EQ(other->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(form.findChild<QLineEdit*>("OtherTot")->focusPolicy(), Qt::ClickFocus); // Tab passes it by
        other->selectAll();
        // Typing replaces the selected text, so Other becomes 100 at 25 % = 25, and TotE becomes
        // 322 - 50 + 25 = 297.
        type(other, "25");
        EXPECT_EQ(text(form, "OtherTot"), "$25.00");
        EXPECT_EQ(text(form, "TotE"), "$297.00");

        auto* sales = form.findChild<QLineEdit*>("Sal");
        sales->clear(); // an empty box: the row shows "0" and leaves the sum
        EXPECT_EQ(text(form, "SalesTot"), "0");
        // Taxable loses Sales' 1000, leaving Interest's 12.
        EXPECT_EQ(text(form, "TotTI"), "$12.00");
        auto* f2 = form.findChild<QLineEdit*>("E2");
        f2->clear(); // a column row shows nothing
        EXPECT_EQ(text(form, "E2Tot"), "");
        // TotE drops by F2's 40 to 257; then F2 50 at 150 % gives 75, and TotE becomes 257 + 75 =
        // 332.
        EXPECT_EQ(text(form, "TotE"), "$257.00");
        f2->setText("150"); // above 100, used as typed
        EXPECT_EQ(text(form, "E2Tot"), "$75.00");
        EXPECT_EQ(text(form, "TotE"), "$332.00");

        // Every box stands as one computation over the edited percentages leaves it.
        TaxationBreakdown::Inputs in{expenses->Totals,
                                     income->Totals,
                                     {},
                                     {expenses->ExpendSel->currentText(), expenses->ExpendFilter->text(),
                                      income->IncomeSel->currentText(), income->IncomeFilter->text()}};
        // The percentages are read back in PercentBoxes order, the row order Compute expects.
        for (const QLineEdit* percentage : form.PercentBoxes)
            in.percentages << percentage->text();
        TaxationBreakdown::Outcome once;
        TaxationBreakdown::Compute(in, once);
        EXPECT_EQ(form.HeadPanel->caption(), once.heading);
        // 17 totals, 17 amounts, 10 sums, counts and balances, every one reached.
        for (int r = 0; r < TaxationBreakdown::AllRows; ++r) {
            // value() throws on an unset text, so every total and amount must have been computed.
            EXPECT_EQ(form.TotalBoxes[r]->text(), once.totals[r].value()) << r;
            EXPECT_EQ(form.AmountBoxes[r]->text(), once.amounts[r].value()) << r;
        }
        const std::pair<const char*, const TaxationBreakdown::Text&> sums[] = {
            {"NoF", once.expenseCount},    {"TotF", once.expenseTotal},  {"TotE", once.deductible},
            {"NoI", once.incomeCount},     {"TotI", once.incomeTotal},   {"TotTI", once.taxable},
            {"BankExp", once.expenseBank}, {"BankInc", once.incomeBank}, {"Balance", once.balance},
            {"GSTBal", once.gstBal}};
        for (const auto& [box, expected] : sums)
            EXPECT_EQ(text(form, box), expected.value()) << box;
    });
    EXPECT_TRUE(escaped.isEmpty());
    // Closing stores the edits in memory and in the Detail section of the file; the cleared Sales
    // box is stored as an empty Income%Salary.
    const auto& stored = state.settings.TaxationPercentages;
    EXPECT_EQ(stored["Expense%Other"], "25");
    EXPECT_EQ(stored["Income%Salary"], "");
    EXPECT_EQ(stored["Expense%2"], "150");
    EXPECT_EQ(IniFile(state.paths.IniFileName).ReadString("Detail", "Expense%Other", "?"), "25");
}

TEST_F(TaxnFormTest, APercentageThatIsNoNumberGoesToTheHandlerAndIsNotStored)
{
    addBooks();
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        activate(form);
        const QString incomeBefore = text(form, "InterestTot");
        auto* e2 = form.findChild<QLineEdit*>("E2");
        e2->selectAll();
        // "5" is computed first: F2 50 at 5 % gives 2.50, and TotE becomes 322 - 40 + 2.50 =
        // 284.50. The "o" then raises the conversion error.
        type(e2, "5o");
        EXPECT_EQ(escaped, QStringList({"'5o' is not a valid floating point value"}));
        // "5" was computed; "5o" stopped at its own row and left the rest as they were.
        EXPECT_EQ(text(form, "E2Tot"), "$2.50");
        EXPECT_EQ(text(form, "TotE"), "$284.50");
        EXPECT_EQ(text(form, "InterestTot"), incomeBefore);

        // A box before it changes while it is bad: the rows before it new, the rest kept.
        escaped.clear();
        // Office 200 at 50 % gives 100, but the sums keep 284.50, because computing stops again at
        // F2's bad text.
        form.findChild<QLineEdit*>("Off")->setText("50");
        EXPECT_EQ(escaped, QStringList({"'5o' is not a valid floating point value"}));
        EXPECT_EQ(text(form, "OfficeTot"), "$100.00");
        EXPECT_EQ(text(form, "E2Tot"), "$2.50");
        EXPECT_EQ(text(form, "TotE"), "$284.50");

        // The error box closing activates the window again: no second computation.
        escaped.clear();
        activate(form);
        EXPECT_TRUE(escaped.isEmpty());
    });
    // The bad text keeps the key's previous value; the others are stored.
    EXPECT_EQ(state.settings.TaxationPercentages["Expense%2"], "80");
    EXPECT_EQ(state.settings.TaxationPercentages["Expense%Office"], "50");
    const IniFile ini(state.paths.IniFileName);
    EXPECT_EQ(ini.ReadString("Detail", "Expense%2", "?"), "80");
    EXPECT_EQ(ini.ReadString("Detail", "Expense%Office", "?"), "50");
}

TEST_F(TaxnFormTest, EveryCloseWritesTheSeventeenKeysInTheirOrder)
{
    open(income->TaxnBtn2, [&](TTaxnForm& form) {
        // Done, with nothing changed.
        form.DoneBtn->click();
        EXPECT_FALSE(form.isVisible());
    });
    QStringList expected;
    for (const auto& [key, defaultValue] : IniSettings::PercentageKeys())
        expected << key + '=' + defaultValue;
    // The file must hold exactly the seventeen default lines, in PercentageKeys order, with the
    // keys from Expense%1 through Income%Salary.
    EXPECT_EQ(detailLines(), expected);
    EXPECT_EQ(expected.first(), "Expense%1=100");
    EXPECT_EQ(expected.last(), "Income%Salary=100");
}

// Expense%Other holds a word, so the window shows its default 50 and writes that back on close.
// The stored 90 and the empty Income%Salary are kept as they are.
TEST_F(TaxnFormTest, AStoredPercentageThatIsNoNumberOpensWithItsDefaultAndTheOthersKept)
{
    auto& stored = state.settings.TaxationPercentages;
    stored["Expense%Other"] = "fifty";
    stored["Expense%1"] = "90";
    stored["Income%Salary"] = "";
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        EXPECT_EQ(form.findChild<QLineEdit*>("Oth")->text(), "50");
        EXPECT_EQ(form.findChild<QLineEdit*>("E1")->text(), "90");
        EXPECT_EQ(form.findChild<QLineEdit*>("E7")->text(), "0"); // never made 100
        EXPECT_EQ(form.findChild<QLineEdit*>("I5")->text(), "0");
        EXPECT_EQ(form.findChild<QLineEdit*>("Sal")->text(), "");
        EXPECT_EQ(form.findChild<QLineEdit*>("Off")->text(), "100");
    });
    EXPECT_TRUE(escaped.isEmpty());
    const IniFile ini(state.paths.IniFileName);
    EXPECT_EQ(ini.ReadString("Detail", "Expense%Other", "?"), "50");
    EXPECT_EQ(ini.ReadString("Detail", "Expense%1", "?"), "90");
    EXPECT_EQ(ini.ReadString("Detail", "Income%Salary", "?"), "");
    EXPECT_EQ(ini.ReadString("Detail", "Expense%7", "?"), "0");
}

TEST_F(TaxnFormTest, AFailedSettingsWriteSaysSoAndTheWindowStillCloses)
{
    // A plain file where the settings file's folder should be: no write can
    // succeed there, not even as root.
    const QString blocker = services.rootFolder() + "blocker";
    QFile plain(blocker);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The path runs through a plain file as though it were a folder, so writing the settings file
    // fails.
    state.paths.IniFileName = blocker + "/Quillora.Ini";
    // The failure reaches the user as this message, and the close still finishes.
    services.scripted().expectMessage("Exception: IniFile Write Error.");
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        form.findChild<QLineEdit*>("Pho")->setText("70");
        form.DoneBtn->click();
        EXPECT_FALSE(form.isVisible());
    });
    // The in-memory setting takes the new value even though the file could not be written.
    EXPECT_EQ(state.settings.TaxationPercentages["Expense%Phone"], "70");
    EXPECT_TRUE(QFileInfo(blocker).isFile());
}

TEST_F(TaxnFormTest, HintsShowInTheStatusBarAndPrintDoesNothing)
{
    open(expenses->TaxnBtn1, [&](TTaxnForm& form) {
        auto* percentage = form.findChild<QLineEdit*>("Off");
        EXPECT_EQ(percentage->toolTip(), "Percentage claimed for Taxation.");
        // Sent by hand, as hovering over the box would send it; the window's own status bar must
        // show the tip.
        QStatusTipEvent tip(percentage->statusTip());
        QApplication::sendEvent(percentage, &tip);
        EXPECT_EQ(form.StatusBar1->currentMessage(), "Percentage claimed for Taxation.");
        EXPECT_EQ(
            form.findChild<QLineEdit*>("Balance")->toolTip(),
            "Total Income less Total Expenses (excluding Tax)  -  assumes identical filtering of Expense "
            "then Income.");
        EXPECT_EQ(form.DoneBtn->toolTip(), "Close the form.");
        // Print has no effect, so the window stays open.
        form.PrintBtn->click();
        EXPECT_TRUE(form.isVisible());
    });
}

TEST_F(TaxnFormTest, AFailedSumShowsItsErrorAndOpensNoWindow)
{
    AppendRow(state.Income, {{"Sales", 5}, {"Bank", 5}});
    // Summing the income page makes it scroll, so this hook makes the sum throw.
    state.Income.BeforeScroll = [](Dataset&) { throw AppError("disk gone"); };
    bool opened = false;
    // The timer runs at processEvents, after the click has thrown, and would see any window left
    // open.
    QTimer::singleShot(0, [&] { opened = QApplication::activeModalWidget() != nullptr; });
    EXPECT_THROW(expenses->TaxnBtn1->click(), AppError);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    // The expense page was summed before the income sum failed, so only its button turned white.
    EXPECT_EQ(expenses->TotExpBtn->fontColor(), QColor(Qt::white));
    EXPECT_EQ(income->TotIncBtn->fontColor(), QColor(Qt::red));
    // Removed so that the throwing hook does not outlive this test.
    state.Income.BeforeScroll = nullptr;
}

} // namespace
