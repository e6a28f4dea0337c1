#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "records/ExpenseTotals.h"

class AppState;
class DBEdit;
class DBGrid;
class DBMemo;
class DBNavigator;
class Dataset;
class GradientPanel;
class IncomePage;
class PeriodStamper;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class Services;
class SelectionRunner;
class ShapeButton;
class QTabWidget;
struct SettingsTargets;

// The Expenses page (tab sheet TabExpenses): the expense ledger of query
// Expend in ExpendGrid, the row's notes and main fields, the selector, filter
// and sort list of its header and the amount captions and rate of its footer.
class ExpensesPage : public QWidget {
    Q_OBJECT
public:
    ExpensesPage(AppState& state, Services& services, QWidget* parent = nullptr);
    ~ExpensesPage() override;

    // The summary check of the expense row that Expend is about to leave.
    void ExpendBeforeScroll(Dataset& dataset);

    // The rate edit, captions and grid titles that the settings file fills.
    void addSettingsTargets(SettingsTargets& targets);

    // The page control that shows this page and the Income page, which the
    // rate edits, "Taxation" and the period stamp reach across to.
    void linkLedgers(QTabWidget& pageControl, IncomePage& income);

    // "Sum": the footer and Totals from the rows Expend holds. A walk that
    // fails leaves the caption red and the footer empty, and throws on.
    void TotExpBtnClick();
    void GraphExpBtnClick();
    void GraphExpBtn2Click();
    // Both "Sum"s; the breakdown window itself is not available yet.
    void TaxnBtn1Click();
    void GSTBtnClick();
    void AddGSTBtnClick();
    void ExpCopyBtnClick();
    // Apply holds the rate: it becomes ApplyRate and ApplyInc mirrors it.
    void ApplyIncChange();
    // "GST Apply Rate" of the Configure menu.
    void GSTApplyRate1Click();

    // The selection of the header's selector, filter and sort list; the
    // totals follow the rows it leaves.
    void ExpendSelChange();
    void AllExpensesBtnClick();
    // The rows of one typed date; "All" again when there are none.
    void ExpDateBtnClick();

    ExpenseTotals Totals;

    GradientPanel* ExpHeadPanel;
    GradientPanel* ExpSubHead;
    GradientPanel* ExpendFooter;
    QComboBox* ExpendSel;
    QLineEdit* ExpendFilter;
    QComboBox* ExpendCombo;
    ShapeButton* AllExpensesBtn;
    ShapeButton* ExpDateBtn;
    DBGrid* ExpendGrid;
    DBNavigator* ExpNavigator;
    DBMemo* NoteExp;
    DBEdit* ExpDate;
    DBEdit* ExpInvoice;
    DBEdit* ExpExpense;
    DBEdit* ExpSupplier;
    std::array<QLabel*, 7> LabF{};
    QLabel* ExpTaxLabel;
    QLineEdit* Apply;
    std::array<QLineEdit*, 14> TotalEdits{}; // in ExpenseTotals::FooterEdits() order
    ShapeButton* TotExpBtn;
    ShapeButton* GraphExpBtn;
    ShapeButton* GraphExpBtn2;
    ShapeButton* TaxnBtn1;
    ShapeButton* GSTBtn;
    ShapeButton* AddGSTBtn;
    ShapeButton* ExpCopyBtn;

private:
    void buildButtons(QGridLayout& footer);
    // The allocation buttons share the stamp, the cursor return and the stale mark.
    template <class Allocate> void allocate(ShapeButton& button, Allocate action);
    QStringList captions() const;

    AppState& state_;
    Services& services_;
    IncomePage* income_ = nullptr;
    std::unique_ptr<PeriodStamper> stamper_;
    std::unique_ptr<SelectionRunner> selection_;
};
