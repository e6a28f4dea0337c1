#pragma once

#include <array>

#include "records/ledgers/ExpenseTotals.h"
#include "records/ledgers/IncomeTotals.h"
#include "records/ledgers/LedgerPage.h"

class ExpensesPage;
struct ProgramSettings;

// The Income page (tab sheet TabIncome): the income ledger of query Income in
// IncomeGrid, the row's notes and main fields, the selector, filter and sort
// list of its header and the amount captions and rate of its footer.
class IncomePage : public LedgerPage {
    Q_OBJECT
public:
    IncomePage(AppState& state, Services& services, QWidget* parent = nullptr);

    // The summary check of the income row that Income is about to leave.
    void IncomeBeforeScroll(Dataset& dataset);

    // What the settings file gave: the rate, and the captions.
    void ShowSettings(const ProgramSettings& settings);
    // The captions of the amount columns (Spare and the grid's F1 ... F5,
    // the last always "Tax Free" on the grid) and the tax word.
    void ShowCaptions(const ProgramSettings& settings);

    // The Expenses page, whose totals Balance and GSTBal are taken against.
    void linkLedgers(ExpensesPage& expenses);

    // "Sum": as the Expenses one, then Balance and GSTBal in blue or red.
    void TotIncBtnClick();

    // The row's whole note onto the clipboard.
    void IncomeCopyNotesBtnClick();

    // The selection of the header's selector, filter and sort list; the
    // totals follow the rows it leaves.
    void IncomeSelChange();
    void AllIncomeBtnClick();
    // The tag buttons of the header.
    // Tag all, then the button takes the scheme's look again.
    void TagIncomeBtnClick();
    void ClrIncomeTagsBtnClick();
    void SwapIncBtnClick();
    // The notes searches and the grouping listing of the header.
    void IncNoteSrchBtnClick();
    void IncNextNoteBtnClick();
    void ListIncBtnClick();
    // The rows of one typed date; "All" again when there are none.
    void IncomeDateBtnClick();
    void GraphIncBtnClick();
    void GraphIncBtn2Click();
    void TaxnBtn1Click();
    void SplitIncGSTBtnClick();
    void AddIncGSTBtnClick();
    void IncCopyBtnClick();
    void WithHoldBtnClick();
    // ApplyInc only shows the rate: what is typed into it snaps back.
    void ApplyIncChange();
    // Another page's sale: a row of these values appended and posted, its
    // period stamped from its own date (whatever row the page showed last)
    // and the grid focused. beforePost runs while the row is being inserted.
    void AppendRow(const QVariantMap& values, const std::function<void()>& beforePost);

    // The record tools of the header and notes.
    void NoteIncDblClick();
    void TabIncomeShow();
    void RepeatIncBtnClick();
    // Replicates the current row to the date PlusInc names.
    void PlusIncChange();
    void IncToDiaryBtnClick();
    // The hidden "ClrZero": every zero amount of the rows held is blanked.
    void ClrIncClick();

    IncomeTotals Totals;

    GradientPanel* IncHeadPanel;
    GradientPanel* IncSubHead;
    GradientPanel* IncomeFooter;
    DropDownList* IncomeSel;
    QLineEdit* IncomeFilter;
    DropDownList* IncomeCombo;
    ShapeButton* AllIncomeBtn;
    ShapeButton* TagIncomeBtn;
    ShapeButton* ClrIncomeTagsBtn;
    ShapeButton* SwapIncBtn;
    ShapeButton* IncNoteSrchBtn;
    ShapeButton* IncNextNoteBtn;
    ShapeButton* ListIncBtn;
    ShapeButton* IncomeDateBtn;
    DBGrid* IncomeGrid;
    DBNavigator* IncNavigator;
    DBMemo* NoteInc;
    ShapeButton* IncomeCopyNotesBtn;
    DBEdit* IncDate;
    DBEdit* IncIncom;
    DBEdit* IncSourc;
    std::array<QLabel*, 5> Spare{};
    QLabel* IncTaxLabel;
    QLineEdit* ApplyInc;
    // NoInc, IncGST, BankInc, InterestInc, EdSales, SpareInc1 ... SpareInc5,
    // TotalInc, Balance, GSTBal.
    std::array<QLineEdit*, 13> TotalEdits{};
    QLineEdit* Balance;
    QLineEdit* GSTBal;
    ShapeButton* TotIncBtn;
    ShapeButton* GraphIncBtn;
    ShapeButton* GraphIncBtn2;
    ShapeButton* TaxnBtn2;
    ShapeButton* SplitIncGSTBtn;
    ShapeButton* AddIncGSTBtn;
    ShapeButton* IncCopyBtn;
    ShapeButton* WithHoldBtn;
    ShapeButton* IncomeBtn;
    ShapeButton* IncGrpBtn;
    ShapeButton* RepeatIncBtn;
    DropDownList* PlusInc;
    ShapeButton* IncToDiaryBtn;
    QPushButton* ClrInc;

protected:
    void notesDoubleClicked() override { NoteIncDblClick(); }
    void showEvent(QShowEvent* event) override;

private:
    void buildFooter();
    void showRate(const QString& rate);
    const ExpenseTotals& expenseTotals() const;

    ExpensesPage* expenses_ = nullptr;
    const ExpenseTotals noExpenses_{}; // what Balance counts against while no Expenses page is linked
};
