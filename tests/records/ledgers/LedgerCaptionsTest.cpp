// The captions the settings give the ledger and client pages: at start and
// after the configuration window, the same from the same settings; and the
// tax rate of the settings, which both ledger pages show.
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/db/DBGrid.h"
#include "records/RecordsFixture.h"
#include "records/clients/ClientsPage.h"
#include "records/grid/GridColumns.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"

namespace {

QString TitleOf(const DBGrid& grid, const char* field)
{
    return grid.column(GridColumns::DesignedPosition(grid, field)).title();
}

class LedgerCaptionsTest : public RecordsFixture {
protected:
    LedgerCaptionsTest()
    {
        ProgramSettings& s = state.settings;
        s.ApplyRate = "12.5";
        s.E1 = "100%", s.E2 = "80%", s.E3 = "60%", s.E4 = "40%", s.E5 = "Half", s.E6 = "Car", s.E7 = "Anything";
        s.I1 = "Fees", s.I2 = "Rent In", s.I3 = "", s.I4 = "Other In", s.I5 = "Tax Free";
        s.AlphaCaption = "Colour", s.NumberCaption = "Visits", s.MoneyCaption = "Money";
        s.TaxLabel = "GST";
    }

    ExpensesPage expenses{state, services};
    IncomePage income{state, services};
    ClientsPage clients{state, services};
};

TEST_F(LedgerCaptionsTest, TheFootersAndGridsTakeTheCaptionsAndTheTaxWord)
{
    expenses.ShowSettings(state.settings);
    income.ShowSettings(state.settings);
    clients.ShowCaptions(state.settings);

    EXPECT_EQ(expenses.Apply->text(), "12.5");
    EXPECT_EQ(income.ApplyInc->text(), "12.5");
    const QStringList expense = {"100%", "80%", "60%", "40%", "Half", "Car", "Anything"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(expenses.LabF[std::size_t(i)]->text(), expense[i]) << i;
        // The last amount column is the tax-free one on the grid, whatever its caption.
        const QString field = "F" + QString::number(i + 1);
        EXPECT_EQ(TitleOf(*expenses.ExpendGrid, field.toLatin1()), i < 6 ? expense[i] : "Tax Free") << i;
    }
    const QStringList incomes = {"Fees", "Rent In", "", "Other In", "Tax Free"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(income.Spare[std::size_t(i)]->text(), incomes[i]) << i;
        const QString field = "F" + QString::number(i + 1);
        EXPECT_EQ(TitleOf(*income.IncomeGrid, field.toLatin1()), incomes[i]) << i;
    }
    EXPECT_EQ(TitleOf(*clients.NamesGrid, "N1"), "Colour");
    EXPECT_EQ(TitleOf(*clients.NamesGrid, "N2"), "Visits");
    EXPECT_EQ(TitleOf(*clients.NamesGrid, "N3"), "Money");
    for (const QLabel* label : {expenses.ExpTaxLabel, income.IncTaxLabel})
        EXPECT_EQ(label->text(), "GST");
    for (const DBGrid* grid : {expenses.ExpendGrid, income.IncomeGrid, clients.NamesGrid})
        EXPECT_EQ(TitleOf(*grid, "Tax"), "GST") << grid->objectName().toStdString();
}

TEST_F(LedgerCaptionsTest, NewCaptionsLeaveTheRateAndAnEmptyRateStaysEmpty)
{
    state.settings.ApplyRate = "";
    expenses.ShowSettings(state.settings);
    EXPECT_EQ(expenses.Apply->text(), ""); // present but empty in the file: not the default
    expenses.Apply->setText("9");
    state.settings.E1 = "Fuel";
    expenses.ShowCaptions(state.settings);
    EXPECT_EQ(expenses.LabF[0]->text(), "Fuel");
    EXPECT_EQ(TitleOf(*expenses.ExpendGrid, "F1"), "Fuel");
    EXPECT_EQ(expenses.Apply->text(), "9");
    EXPECT_EQ(state.settings.ApplyRate, "9");
}

TEST_F(LedgerCaptionsTest, TheTwoRateBoxesShowTheOneRateOfTheSettings)
{
    // The pages are not linked to each other: each box follows the settings.
    expenses.ShowSettings(state.settings);
    income.ShowSettings(state.settings);

    expenses.Apply->setText("9");
    EXPECT_EQ(state.settings.ApplyRate, "9");
    EXPECT_EQ(income.ApplyInc->text(), "9");

    income.ApplyInc->setText("3"); // typed into the Income box: it snaps back
    EXPECT_EQ(income.ApplyInc->text(), "9");
    EXPECT_EQ(state.settings.ApplyRate, "9");

    state.taxRate.set("15"); // as "GST Apply Rate" sets it
    EXPECT_EQ(expenses.Apply->text(), "15");
    EXPECT_EQ(income.ApplyInc->text(), "15");
    EXPECT_EQ(state.settings.ApplyRate, "15");
}

} // namespace
