#pragma once

#include <array>

#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/LedgerPage.h"

class IncomePage;
struct ProgramSettings;

// The Expenses page (tab sheet TabExpenses): the expense ledger of query
// Expend in ExpendGrid, the row's notes and main fields, the selector, filter
// and sort list of its header and the amount captions and rate of its footer.
class ExpensesPage : public LedgerPage {
    Q_OBJECT
public:
    ExpensesPage(AppState& state, Services& services, QWidget* parent = nullptr);

    // The summary check of the expense row that Expend is about to leave.
    void ExpendBeforeScroll(Dataset& dataset);

    // What the settings file gave: the rate, and the captions.
    void ShowSettings(const ProgramSettings& settings);
    // The captions of the amount columns (LabF and the grid's F1 ... F7,
    // the last always "Tax Free" on the grid) and the tax word.
    void ShowCaptions(const ProgramSettings& settings);

    // The Income page, which "Taxation" sums and breaks down with this one.
    void linkLedgers(IncomePage& income);

    // "Sum": the footer and Totals from the rows Expend holds. A walk that
    // fails leaves the caption red and the footer empty, and throws on.
    void TotExpBtnClick();
    void GraphExpBtnClick();
    void GraphExpBtn2Click();
    // Both "Sum"s, then the taxation breakdown of their totals, modally.
    void TaxnBtn1Click();
    void GSTBtnClick();
    void AddGSTBtnClick();
    void ExpCopyBtnClick();
    // What is typed into Apply becomes the rate, which ApplyInc shows too.
    void ApplyIncChange();
    // "GST Apply Rate" of the Configure menu.
    void GSTApplyRate1Click();

    // The row's whole note onto the clipboard.
    void ExpensesCopyNotesBtnClick();

    // The selection of the header's selector, filter and sort list; the
    // totals follow the rows it leaves.
    void ExpendSelChange();
    void AllExpensesBtnClick();
    // The tag buttons of the header.
    void TagExpendBtnClick();
    void ClrExpendTagsBtnClick();
    void SwapExpBtnClick();
    // The notes searches and the grouping listing of the header.
    void ExpNoteSrchBtnClick();
    void ExpNextNoteBtnClick();
    void ListExpBtnClick();
    // The rows of one typed date; "All" again when there are none.
    void ExpDateBtnClick();

    // The record tools of the header and notes.
    void NoteExpDblClick();
    // The focus coming into the page from elsewhere in the window.
    void TabExpensesEnter();
    void RepeatExpBtnClick();
    // Replicates the current row to the date PlusExp names.
    void PlusExpChange();
    void ExpToDiaryBtnClick();

    ExpenseTotals Totals;

    GradientPanel* ExpHeadPanel;
    GradientPanel* ExpSubHead;
    GradientPanel* ExpendFooter;
    DropDownList* ExpendSel;
    QLineEdit* ExpendFilter;
    DropDownList* ExpendCombo;
    ShapeButton* AllExpensesBtn;
    ShapeButton* TagExpendBtn;
    ShapeButton* ClrExpendTagsBtn;
    ShapeButton* SwapExpBtn;
    ShapeButton* ExpNoteSrchBtn;
    ShapeButton* ExpNextNoteBtn;
    ShapeButton* ListExpBtn;
    ShapeButton* ExpDateBtn;
    DBGrid* ExpendGrid;
    DBNavigator* ExpNavigator;
    DBMemo* NoteExp;
    ShapeButton* ExpensesCopyNotesBtn;
    DBEdit* ExpDate;
    DBEdit* ExpInvoice;
    DBEdit* ExpExpense;
    DBEdit* ExpSupplier;
    std::array<QLabel*, 7> LabF{};
    QLabel* ExpTaxLabel;
    QLineEdit* Apply;
    // NoExp, GSTExp, BankExp, OfficeExp, OtherExp, PhoneExp, EdF1 ... EdF7, TotalExp.
    std::array<QLineEdit*, 14> TotalEdits{};
    ShapeButton* TotExpBtn;
    ShapeButton* GraphExpBtn;
    ShapeButton* GraphExpBtn2;
    ShapeButton* TaxnBtn1;
    ShapeButton* GSTBtn;
    ShapeButton* AddGSTBtn;
    ShapeButton* ExpCopyBtn;
    ShapeButton* ExpensesBtn;
    ShapeButton* ExpGrpBtn;
    ShapeButton* RepeatExpBtn;
    DropDownList* PlusExp;
    ShapeButton* ExpToDiaryBtn;

protected:
    void notesDoubleClicked() override { NoteExpDblClick(); }

private:
    void buildFooter();
    // Apply shows the rate.
    void showRate(const QString& rate);

    IncomePage* income_ = nullptr;
};
