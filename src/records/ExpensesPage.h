#pragma once

#include <QWidget>
#include <array>

class AppState;
class DBEdit;
class DBGrid;
class DBMemo;
class DBNavigator;
class Dataset;
class GradientPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class Services;
class ShapeButton;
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

private:
    AppState& state_;
    Services& services_;
};
