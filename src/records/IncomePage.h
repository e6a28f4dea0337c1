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

// The Income page (tab sheet TabIncome): the income ledger of query Income in
// IncomeGrid, the row's notes and main fields, the selector, filter and sort
// list of its header and the amount captions and rate of its footer.
class IncomePage : public QWidget {
    Q_OBJECT
public:
    IncomePage(AppState& state, Services& services, QWidget* parent = nullptr);
    ~IncomePage() override;

    // The summary check of the income row that Income is about to leave.
    void IncomeBeforeScroll(Dataset& dataset);

    // The rate edit, captions and grid titles that the settings file fills.
    void addSettingsTargets(SettingsTargets& targets);

    GradientPanel* IncHeadPanel;
    GradientPanel* IncSubHead;
    GradientPanel* IncomeFooter;
    QComboBox* IncomeSel;
    QLineEdit* IncomeFilter;
    QComboBox* IncomeCombo;
    ShapeButton* AllIncomeBtn;
    ShapeButton* IncomeDateBtn;
    DBGrid* IncomeGrid;
    DBNavigator* IncNavigator;
    DBMemo* NoteInc;
    DBEdit* IncDate;
    DBEdit* IncIncom;
    DBEdit* IncSourc;
    std::array<QLabel*, 5> Spare{};
    QLabel* IncTaxLabel;
    QLineEdit* ApplyInc;

private:
    AppState& state_;
    Services& services_;
};
