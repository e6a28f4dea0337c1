/*
 * Drives the rising, sinking and investing calculator windows through the shared calculator
 * fixture. It checks what each window shows after opening, after a run, after a failed run, after
 * printing and after closing. Each test opens a window with open<>, types into its inputs, picks a
 * list entry with choose and presses buttons. It then reads back the output texts, button colours
 * and stored program settings. Settings written by one window are read by the next opening, so
 * tests that reuse a window type set or restore the stored values they depend on.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QStatusTipEvent>

#include "CalculatorFixture.h"
#include "calculators/TAnnRForm.h"
#include "calculators/TAnnSForm.h"
#include "calculators/TInvestForm.h"
#include "platform/report/template/MemoObject.h"
#include "platform/ui/widgets/HintStatusBar.h"

namespace {

using CompoundForms = CalculatorFixture;

// The text of the error a run raises when it fails after starting. Failing tests script it in
// advance with a Retry answer.
const char* const kErrorText = "ERROR : Check your Requirements";

void FillRising(TAnnRForm& w, const QString& rate, const QString& term, const QString& payment)
{
    w.EdRate->setText(rate);
    w.EdTime->setText(term);
    w.EdPMT->setText(payment);
}

// The six outputs of a rising run in one fixed order, so a whole result set is compared in one
// assertion.
QStringList RisingResults(const TAnnRForm& w)
{
    return {w.EdPays->text(), w.EdFV->text(), w.EdInputs->text(), w.EdIR->text(), w.EdAI->text(), w.EdAIR->text()};
}

TEST_F(CompoundForms, FirstOpeningSelectsWeeklyAndLeavesEmptyInputsEmpty)
{
    auto w = open<TAnnRForm>();
    EXPECT_EQ(w->windowTitle(), " Annuity - Rising");
    EXPECT_EQ(w->EdPeriod->currentText(), "Weekly");
    EXPECT_EQ(w->EdPeriod->selected(), 1);
    EXPECT_TRUE(w->EdRate->text().isEmpty());
    EXPECT_FALSE(w->PrintBtn->isEnabled());
    // Outputs take no focus and no typing, so only a run can change them.
    EXPECT_EQ(w->EdPays->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w->EdPays->isReadOnly());
    EXPECT_EQ(w->EdRate->statusTip(), "Annual Interest Rate - Use a number only - NO % sign");
    EXPECT_EQ(w->PrintBtn->statusTip(), "Print  the current document. / Enabled after Calculated");
    // A status tip event, as Qt sends when the pointer enters a widget, must reach the window's
    // status bar and show the hint.
    QStatusTipEvent hint(w->EdTime->statusTip());
    QApplication::sendEvent(w->EdTime, &hint);
    EXPECT_EQ(w->StatusBar->currentMessage(), "Use a number only.");
}

TEST_F(CompoundForms, RisingRunWritesItsResultsAndEnablesPrinting)
{
    auto w = open<TAnnRForm>();
    FillRising(*w, "5", "10", "100");
    // Entry 2 is Monthly, so 10 years gives 120 payments. 100 a month at 5% grows to 15,528:
    // 12,000 was paid in and 3,528 is interest, which is 1,200 and 353 a year.
    choose(*w->EdPeriod, 2);
    EXPECT_EQ(w->CalcBtn->fontColor(), CalculatorFrame::Red) << "a change makes the figures stale";
    w->CalcBtn->click();
    EXPECT_EQ(RisingResults(*w), (QStringList{"120", "15,528", "12,000", "3,528", "1,200", "353"}));
    // After a run the Calculate button takes the lime look, and its caption turns blue until an
    // input changes.
    EXPECT_TRUE(lime(*w->CalcBtn));
    EXPECT_EQ(w->CalcBtn->fontColor(), CalculatorFrame::Blue);
    EXPECT_TRUE(w->PrintBtn->isEnabled());

    // Text typed into the list leaves no entry selected, also an entry's own
    // text: the run the mouse then starts computes monthly.
    for (const QString text : {"Every month", "Quarterly", "yearly"}) {
        SCOPED_TRACE(text.toStdString());
        typeInto(*w->EdPeriod, text);
        EXPECT_FALSE(w->PrintBtn->isEnabled()) << "the figures no longer belong to the inputs";
        // The run started with the mouse treats the unselected list as monthly, giving 120
        // payments again, and leaves the typed text in place.
        ListInput::ClickOn(*w->CalcBtn);
        EXPECT_EQ(w->EdPays->text(), "120");
        EXPECT_EQ(w->EdPeriod->currentText(), text);
    }
}

TEST_F(CompoundForms, DataIsMissingChangesNothing)
{
    auto w = open<TAnnRForm>();
    FillRising(*w, "5", "10", "100");
    w->CalcBtn->click();
    const QStringList before = RisingResults(*w);
    w->EdPMT->clear();
    // A run refused for missing data must leave this caption colour and all six figures as they
    // were.
    const QColor caption = w->CalcBtn->fontColor();
    services.scripted().expectMessage("Data is Missing");
    w->CalcBtn->click();
    EXPECT_EQ(RisingResults(*w), before);
    EXPECT_EQ(w->CalcBtn->fontColor(), caption);
    // Clearing the payment made the earlier figures stale, so printing stays off even though the
    // run stopped.
    EXPECT_FALSE(w->PrintBtn->isEnabled());
}

TEST_F(CompoundForms, AFailedRunShowsOnlyItsOwnFigures)
{
    auto w = open<TAnnRForm>();
    FillRising(*w, "5", "10", "100");
    w->CalcBtn->click();

    // "5%" is no number: the buttons take their run look, no figure stays.
    w->EdRate->setText("5%");
    services.scripted().expectError(kErrorText, ModalResult::Retry);
    w->CalcBtn->click();
    EXPECT_TRUE(lime(*w->CalcBtn));
    EXPECT_TRUE(w->PrintBtn->isEnabled());
    EXPECT_EQ(RisingResults(*w), QStringList(6, QString()));
    EXPECT_EQ(services.scripted().shown().last().buttons, MsgButtons(mbRetry));

    // A zero term writes the first four figures before dividing by it.
    w->EdRate->setText("5");
    w->EdTime->setText("0");
    services.scripted().expectError(kErrorText, ModalResult::Retry);
    w->CalcBtn->click();
    // A term of 0 gives n = 0 at any frequency, so growth is 1 and the first four figures are 0.
    // The two yearly figures divide by the term and stay blank.
    EXPECT_EQ(RisingResults(*w), (QStringList{"0", "0", "0", "0", "", ""}));
}

TEST_F(CompoundForms, EveryWayOutStoresTheInputsForTheNextOpening)
{
    enum class Way { CloseButton, Escape, CloseBox };
    for (Way way : {Way::CloseButton, Way::Escape, Way::CloseBox}) {
        {
            // The window lives only in this block, so the settings below are read after it has
            // closed and been destroyed.
            auto w = open<TAnnRForm>();
            // The term is left blank to show that an empty input overwrites the stored value too.
            FillRising(*w, "4.5", "", "250");
            choose(*w->EdPeriod, 3);
            if (way == Way::CloseButton)
                w->CloseBtn->click();
            else if (way == Way::Escape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(w.get(), &escape);
            } else
                w->close();
            EXPECT_FALSE(w->isVisible());
        }
        const ProgramSettings& s = state.settings;
        EXPECT_EQ(s.RRateStr, "4.5");
        EXPECT_EQ(s.RTermStr, "") << "an empty input is stored too";
        EXPECT_EQ(s.RPMTStr, "250");
        // The period is stored as its list index, here 3 for Quarterly.
        EXPECT_EQ(s.RIntStr, "3");
        auto again = open<TAnnRForm>();
        EXPECT_EQ(again->EdRate->text(), "4.5");
        EXPECT_EQ(again->EdPMT->text(), "250");
        EXPECT_EQ(again->EdPeriod->currentText(), "Quarterly");
        // Resets the stored index so that the next way out must store 3 itself instead of
        // inheriting it.
        state.settings.RIntStr = "1";
    }
}

TEST_F(CompoundForms, LaterActivationsFillOnlyEmptyInputsAndLeaveTheListAlone)
{
    // Stored inputs the sinking window shows on opening; index 5 is Yearly.
    state.settings.SFVStr = "10000";
    state.settings.SRateStr = "5";
    state.settings.SIntStr = "5";
    auto w = open<TAnnSForm>();
    EXPECT_EQ(w->EdFV->text(), "10000");
    EXPECT_EQ(w->EdPeriod->currentText(), "Yearly");
    w->EdFV->setText("20000");
    w->EdRate->clear();
    // Index 0 is Daily. It is picked before activation to show that activation keeps the list
    // choice.
    choose(*w->EdPeriod, 0);
    w->FormActivate(); // back from a message box or another program
    EXPECT_EQ(w->EdFV->text(), "20000") << "typed text is never replaced";
    EXPECT_EQ(w->EdRate->text(), "5");
    EXPECT_EQ(w->EdPeriod->currentText(), "Daily");
}

TEST_F(CompoundForms, ARememberedIndexOutsideTheListLeavesItUnchanged)
{
    // The list has six entries, so 6 is the first index past its end.
    for (const char* index : {"-1", "6", "99"}) {
        state.settings.IIntStr = index;
        auto w = open<TInvestForm>();
        EXPECT_EQ(w->Period->selected(), -1) << index;
        w->EdPrinc->setText("1000");
        w->EdRate->setText("6");
        w->EdTime->setText("2");
        w->CalcBtn->click();
        EXPECT_EQ(w->EdPays->text(), "24") << "no entry computes as monthly";
    }
}

// Each window prints its report with its figures; afterwards the print button
// shows it was used and stays enabled.
TEST_F(CompoundForms, EachWindowPrintsItsFigures)
{
    auto rising = open<TAnnRForm>();
    FillRising(*rising, "5", "10", "100");
    // Entry 2 is Monthly for rising and investing, and entry 5 is Yearly for sinking.
    // viewer.shown() holds the three reports in this print order.
    choose(*rising->EdPeriod, 2);
    rising->CalcBtn->click();
    rising->PrintBtn->click();

    auto sinking = open<TAnnSForm>();
    sinking->EdFV->setText("10000");
    sinking->EdRate->setText("5");
    sinking->EdTime->setText("10");
    choose(*sinking->EdPeriod, 5);
    sinking->CalcBtn->click();
    sinking->PrintBtn->click();

    auto invest = open<TInvestForm>();
    invest->EdPrinc->setText("1000");
    invest->EdRate->setText("6");
    invest->EdTime->setText("2");
    choose(*invest->Period, 2);
    invest->CalcBtn->click();
    invest->PrintBtn->click();

    ASSERT_EQ(viewer.count(), 3);
    // Inputs copied as typed, such as $10000 and $1000, carry a dollar sign but no separator,
    // while computed sums carry both.
    const struct {
        const char* report;
        std::vector<std::pair<const char*, const char*>> texts;
    } cases[] = {
        {"RptAnnR",
         {{"Head", "Rising Annuity = Compounding Interest"}, {"Bfv", "$15,528"}, {"Brate", "5 %"},
          {"Btime", "10 Years"}, {"Bperiod", "Monthly"}, {"Bpmt", "100"}, {"Bpays", "120"},
          {"Binputs", "$12,000"}, {"Bir", "$3,528"}, {"Bai", "$1,200"}, {"Bair", "$353"}}},
        {"RptAnnS",
         {{"Head", "Sinking Annuity = Reducing Interest"}, {"Bfv", "$10000"}, {"Bpmt", "$795.05"},
          {"Bperiod", "Yearly"}, {"Bti", "$7,950.46"}, {"Bint", "$2,049.54"}, {"Bai", "$204.95"},
          {"Baai", "$204.95"}}},
        {"RptInvest",
         {{"Head", "Investing = Compound Interest"}, {"Principal", "$1000"}, {"Btot", "$1,127.16"},
          {"Bint", "$127.16"}, {"Bpays", "24"}, {"Bai", "$5.30"}, {"Br", "$46.96"}, {"Baai", "$63.58"}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PreparedReport& report = viewer.shown()[i];
        EXPECT_EQ(report.name, cases[i].report);
        ASSERT_EQ(report.pageCount(), 1);
        const PreparedPage page = *report.pages[0];
        EXPECT_TRUE(page.firstNamed("Picture1")) << cases[i].report;
        EXPECT_TRUE(page.texts().contains("Page  1 of 1")) << cases[i].report;
        EXPECT_TRUE(page.texts().contains("Printed  14/12/2026")) << cases[i].report;
        for (const auto& [object, text] : cases[i].texts) {
            const PreparedItem* item = page.firstNamed(object);
            ASSERT_TRUE(item) << cases[i].report << " " << object;
            // An item's lines are joined with spaces so that text which wraps still compares as
            // one string.
            EXPECT_EQ(item->lines.join(' '), text) << cases[i].report << " " << object;
        }
    }
    for (const CalculatorFrame* w : {static_cast<CalculatorFrame*>(rising.get()), static_cast<CalculatorFrame*>(sinking.get()),
                                     static_cast<CalculatorFrame*>(invest.get())}) {
        EXPECT_TRUE(lime(*w->PrintBtn));
        EXPECT_TRUE(w->PrintBtn->isEnabled()) << "printing again needs no new run";
        EXPECT_EQ(w->CalcBtn->fontColor(), CalculatorFrame::Red);
    }
}

} // namespace
