/*
 * Drives the Configure > Program window from the started main form and checks what closing it
 * leaves behind. That means keys in the INI file's Detail section, values under the program's
 * registry key, the shared tax label, and grid column titles and page labels. The fixture's
 * configure opens the window through the Program1 action and lets a test edit it. It then presses
 * CloseBtn and requires that the restart information box appeared as scripted and that no
 * TConfigForm child remains. Grid checks go by field name through TitleOf, so they still hold
 * after a column has been dragged to another place.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include "MainFormFixture.h"
#include "platform/store/IniFile.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "shell/windows/TConfigForm.h"
#include "support/ModalWindow.h"

namespace {

// Must match the information box word for word, because the scripted services compare the shown
// text against it.
const QString kRestartInformation =
    "If Grid Columns were previously moved, or if you have made configuration changes, then it will be "
    "necessary to re-start this program for those changes to take effect.";

class ConfigWindow : public StartedMainForm {
protected:
    // Configure > "Program": the window, used and closed by "Done", then the information box.
    void configure(const std::function<void(TConfigForm&)>& use)
    {
        // Registered before the window opens, so the box raised while closing finds its
        // expectation already waiting.
        services.scripted().expectInformation(kRestartInformation);
        const bool opened = UseModalWindow<TConfigForm>([this] { form->Program1->trigger(); },
                                                        [&](TConfigForm& config) {
                                                            use(config);
                                                            config.CloseBtn->click();
                                                        });
        // False means the window never showed modally, so use was never run.
        EXPECT_TRUE(opened);
        services.scripted().verifyAllConsumed();
        // Closing must destroy the window as well as hide it, or it would still be found as a
        // child here.
        EXPECT_TRUE(form->findChildren<TConfigForm*>().isEmpty());
    }
    // The default "<missing>" makes an absent key fail visibly instead of quietly matching an
    // expected empty value.
    QString ini(const char* key) const { return IniFile(iniFile()).ReadString("Detail", key, "<missing>"); }
    static QString TitleOf(const DBGrid& grid, const QString& field)
    {
        // Walks the columns in model order and matches on field name, so a column moved in the
        // header is still found. When nothing matches, the result is "<no column>".
        for (int i = 0; i < grid.columnCount(); ++i)
            if (grid.column(i).fieldName() == field)
                return grid.column(i).title();
        return "<no column>";
    }
};

TEST_F(ConfigWindow, OnTheFirstRunClosingUntouchedStoresTheWindowDefaults)
{
    configure([](TConfigForm&) {});
    // Every key the untouched window is expected to write on a first run, each holding the value
    // the window opened with.
    const std::pair<const char*, const char*> keys[] = {
        {"DateFormat", "dd/mm/yyyy"},
        {"E1", "100%"},
        {"E5", "20%"},
        {"E6", "20%"},
        {"E7", "Tax Free"},
        {"FiscalYr", "Cal"},
        {"I1", "100"},
        {"I2", "SubCon"},
        {"I4", "Sundry"},
        {"I5", "Tax Free"},
        {"Period", "3"},
        {"Vat", "GST"},
        {"Alpha", "Alpha"},
        {"Money", "Money"},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(ini(key), value) << key;
    // The remaining defaults go to the registry under the program key rather than to the INI file.
    RegistryKey store = programKey();
    const std::pair<const char*, const char*> values[] = {
        {"I6Str", "Product"},
        {"I7Str", "Sale"},
        {"I8Str", "Product Sale"},
        {"I9Str", "100"},
        {"R1Str", "Payable upon reciept of invoice  -  No Statement will be issued."},
        {"R2Str", "Thankyou for this payment."},
        {"R3Str", "Payment is now overdue."},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(store.ReadString(name), value) << name;
    EXPECT_EQ(form->state().settings.TaxLabel, "GST");
    EXPECT_EQ(form->TabExpenses->ExpTaxLabel->text(), "GST");
}

TEST_F(ConfigWindow, NewCaptionsAndTheTaxWordShowInTheGridsAtOnceAlsoOnAMovedColumn)
{
    DBGrid& expenses = *form->TabExpenses->ExpendGrid;
    QHeaderView* header = expenses.horizontalHeader();
    // visualIndex(16) finds where logical column 16 currently stands, and moving it to position 2
    // makes the visual order differ from the model order.
    header->moveSection(header->visualIndex(16), 2); // F1 dragged next to Bus
    configure([](TConfigForm& config) {
        config.E1->setText("Fuel");
        config.I2->setText("Grants");
        config.N2->setText("Visits");
        // setCurrentIndex alone does not emit activated, the user-choice signal the window reacts
        // to, so it is emitted by hand.
        config.VatSel->setCurrentIndex(config.VatSel->findText("Tax"));
        emit config.VatSel->activated(config.VatSel->currentIndex());
    });
    // Found by field name, so the new caption shows on F1 wherever it was dragged.
    EXPECT_EQ(TitleOf(expenses, "F1"), "Fuel");
    // The column standing where F1 was designed keeps its own title.
    EXPECT_EQ(expenses.columnAtPosition(16).fieldName(), "Phone");
    EXPECT_EQ(TitleOf(expenses, "Phone"), "Phone");
    EXPECT_EQ(form->TabExpenses->LabF[0]->text(), "Fuel");
    EXPECT_EQ(TitleOf(*form->TabIncome->IncomeGrid, "F2"), "Grants");
    EXPECT_EQ(form->TabIncome->Spare[1]->text(), "Grants");
    EXPECT_EQ(TitleOf(*form->TabClients->NamesGrid, "N2"), "Visits");
    // The chosen tax word replaces the Tax column title in all three grids.
    for (const DBGrid* grid : {&expenses, form->TabIncome->IncomeGrid, form->TabClients->NamesGrid})
        EXPECT_EQ(TitleOf(*grid, "Tax"), "Tax") << grid->objectName().toStdString();
    EXPECT_EQ(form->TabExpenses->ExpTaxLabel->text(), "Tax");
    EXPECT_EQ(form->TabIncome->IncTaxLabel->text(), "Tax");
    // The choices also reach the INI file: the tax word under Vat and the N2 caption under Number.
    EXPECT_EQ(ini("Vat"), "Tax");
    EXPECT_EQ(ini("Number"), "Visits");
}

} // namespace
