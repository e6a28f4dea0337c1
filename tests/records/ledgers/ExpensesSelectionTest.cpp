/*
 * Tests the expense page's selection controls: the field combo ExpendSel, the filter edit
 * ExpendFilter, the All and Date buttons, and the sort combo ExpendCombo. Setting the filter text
 * runs the selection at once, and the row count shown in TotalEdits[0] is recomputed with it.
 * SetUp adds three balanced rows. Their suppliers hold a quote, a percent sign and an underscore,
 * which test how typed text is matched. One Bank value is 0.30000000000000004 against an Office of
 * 0.3, which tests cent comparison. suppliers() walks the held rows in the current order.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/ledgers/LedgerPagesFixture.h"
#include "records/selection/RecordSelection.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/ListInput.h"

namespace {

class ExpensesSelection : public LedgerPagesFixture {
protected:
    void SetUp() override
    {
        // The rows are dated 5, 3 and 4 January, so date order differs from insertion order.
        LedgerPagesFixture::SetUp();
        // Each Summary equals its columns' sum, so leaving a row raises no check.
        AppendRow(expend(), {{"Supplier", "O'Brien"},
                             {"Bank", 0.30000000000000004},
                             {"Office", 0.3},
                             {"Date", QDate(2026, 1, 5)}});
        AppendRow(expend(),
                  {{"Supplier", "50% off"}, {"Bank", 2}, {"Office", 2}, {"Date", QDate(2026, 1, 3)}});
        AppendRow(expend(), {{"Supplier", "a_b"}, {"Bank", 1}, {"Office", 1}, {"Date", QDate(2026, 1, 4)}});
    }

    QStringList suppliers()
    {
        QStringList out;
        // The walk runs from First to Eof, so it leaves the cursor past the last row.
        for (expend().First(); !expend().Eof(); expend().Next())
            out << expend().FieldByName("Supplier").AsString();
        return out;
    }
    // What a user picking an item does: the combo's activated signal.
    static void pick(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        // ASSERT_GE fails the test but returns only from pick; the caller carries on.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

TEST_F(ExpensesSelection, ContainsFilterTakesTypedWildcardsKeepsQuotesHarmlessAndRecomputesTotals)
{
    pick(exp().ExpendSel, "Supplier");
    const QStringList every{"50% off", "a_b", "O'Brien"};
    // Typed % and _ act as wildcards and case is ignored. "o_brien" matches O'Brien because _
    // stands for the quote. "0% o" matches "50% off" as "0", anything, then " o". The quote-laden
    // text matches nothing and causes no error.
    for (const auto& [typed, held] : std::vector<std::pair<QString, QStringList>>{{"O'Brien", {"O'Brien"}},
                                                                                  {"o_brien", {"O'Brien"}},
                                                                                  {"%", every},
                                                                                  {"_", every},
                                                                                  {"0% o", {"50% off"}},
                                                                                  {"a_b", {"a_b"}},
                                                                                  {"x' OR 1=1 --", {}}}) {
        SCOPED_TRACE(typed.toStdString());
        exp().ExpendFilter->setText(typed);
        EXPECT_EQ(suppliers(), held);
        EXPECT_EQ(state.SelField, "Supplier");
        EXPECT_EQ(exp().TotalEdits[0]->text(), QString::number(held.size()));
    }
}

TEST_F(ExpensesSelection, NumberFilterComparesCentsAndRewritesATextThatIsNoNumber)
{
    // Picking Summary makes the selection run on Bank. "0.3" matches the 0.30000000000000004 row
    // because values are compared in cents. "abc" is no number, so the edit is rewritten to "1"
    // and the rerun holds a_b, whose Bank is 1.
    pick(exp().ExpendSel, "Summary");
    exp().ExpendFilter->setText("0.3");
    EXPECT_EQ(suppliers(), QStringList{"O'Brien"});
    EXPECT_EQ(state.SelField, "Bank");
    exp().ExpendFilter->setText("abc"); // becomes "1", run again nested
    EXPECT_EQ(exp().ExpendFilter->text(), "1");
    EXPECT_EQ(suppliers(), QStringList{"a_b"});
}

TEST_F(ExpensesSelection, AllButtonReturnsEveryRowInTheSortListsOrder)
{
    pick(exp().ExpendSel, "Supplier");
    exp().ExpendFilter->setText("a_b");
    ASSERT_EQ(suppliers().size(), 1);
    pick(exp().ExpendCombo, "Supplier;Bus;Date");
    // All resets the field combo to index 0 and the filter text to "y", then shows all three rows.
    // Under Supplier;Bus;Date, ignoring case, the order is 50% off, a_b, O'Brien. The date sort
    // gives the same order, because their dates are 3, 4 and 5 January.
    exp().AllExpensesBtn->click();
    EXPECT_EQ(exp().ExpendSel->currentIndex(), 0);
    EXPECT_EQ(exp().ExpendFilter->text(), "y");
    EXPECT_EQ(suppliers(), (QStringList{"50% off", "a_b", "O'Brien"})); // the index ignores case
    EXPECT_EQ(exp().TotalEdits[0]->text(), "3");
    pick(exp().ExpendCombo, "Date;Bus;Expense;Supplier;Invoice");
    EXPECT_EQ(suppliers(), (QStringList{"50% off", "a_b", "O'Brien"}));
}

TEST_F(ExpensesSelection, DateButtonHoldsTheRowsOfOneDateElseSaysSoAndShowsAll)
{
    // 04/01/2026 is read day first and matches a_b's 4 January row, and it is saved in settings. A
    // date with no rows raises DateNotFound and leaves all three rows held.
    services.scripted().expectInput("Enter DATE dd/mm/yyyy", "04/01/2026");
    exp().ExpDateBtn->click();
    EXPECT_EQ(suppliers(), QStringList{"a_b"});
    EXPECT_EQ(state.settings.ExpDateStr, "04/01/2026");

    services.scripted().expectInput("Enter DATE dd/mm/yyyy", "09/01/2026");
    services.scripted().expectError(RecordSelection::DateNotFound);
    exp().ExpDateBtn->click();
    EXPECT_EQ(suppliers().size(), 3);
}

} // namespace
