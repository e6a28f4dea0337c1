#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

#include "records/ledgers/TaxationBreakdown.h"

class AppState;
class GradientPanel;
class HintStatusBar;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Services;

// The taxation breakdown (" Taxation Breakdown"): the column totals of the
// rows both ledger pages hold, each split by the business-use percentage the
// user keeps for it, with the sums, the tax and banked totals and the two
// balances. Every percentage edit recomputes the window at once; the
// percentages are stored in the settings file whenever the window closes.
// The totals are those of the pages' last "Sum"s: the window is modal, so
// they cannot change while it is open.
class TTaxnForm : public QDialog {
    Q_OBJECT
public:
    // What the window shows of the two ledger pages: the totals their last
    // "Sum"s left, the captions of their amount columns as their footers
    // show them, and their selections.
    struct Books {
        ExpenseTotals expenses;
        IncomeTotals income;
        QStringList expenseCaptions; // F1 ... F7
        QStringList incomeCaptions;  // F1 ... F5
        TaxationBreakdown::Selection selection;
    };

    TTaxnForm(AppState& state, Services& services, Books books, QWidget* owner);

    // The computation: every box from the totals and the percentages. A
    // percentage that is no number raises ConvertError at its row, after
    // the rows before it have taken their new texts.
    void FormActivate();
    // The percentages into TaxationPercentages and the settings file.
    void FormClose();
    void DoneBtnClick();
    // Nothing prints the breakdown.
    void PrintBtnClick();

    GradientPanel* HeadPanel;
    GradientPanel* BodyPanel;
    QPushButton* DoneBtn;
    QPushButton* PrintBtn;
    HintStatusBar* StatusBar1;
    std::array<QLabel*, 7> LabE{};  // the expense column captions
    std::array<QLabel*, 5> Spare{}; // the income column captions
    QLabel* Tax1;
    QLabel* Tax2;
    QLabel* TaxBalance;
    // In TaxationBreakdown::Rows() order.
    std::array<QLineEdit*, 17> TotalBoxes{};
    std::array<QLineEdit*, 17> PercentBoxes{};
    std::array<QLineEdit*, 17> AmountBoxes{};
    QLineEdit* TotF;
    QLineEdit* NoF;
    QLineEdit* TotE;
    QLineEdit* GSTExp;
    QLineEdit* BankExp;
    QLineEdit* Balance;
    QLineEdit* TotI;
    QLineEdit* NoI;
    QLineEdit* TotTI;
    QLineEdit* IncGST;
    QLineEdit* BankInc;
    QLineEdit* GSTBal;

    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    void build();
    void buildRows(QGridLayout& grid);
    void buildSummary(QGridLayout& grid);
    QLineEdit* box(const char* name, const QString& hint, int width);
    QLabel* label(const QString& text);
    void FormCreate();
    // The computation run by an edit or the activation. Its error goes to the
    // program's handler from here, not up through an edit that is still in
    // the middle of changing its text.
    void recompute();
    void showOutcome(const TaxationBreakdown::Outcome& outcome);
    TaxationBreakdown::Inputs inputs() const;

    AppState& state_;
    Services& services_;
    const Books books_;
    bool creating_ = true;
    bool activated_ = false;
};
