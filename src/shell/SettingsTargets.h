#pragma once

#include <QString>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;

// The controls of the record pages that the settings file fills at start and
// the configuration window re-captions: the two rate edits, the amount-column
// captions and the grid column titles. The pages own them; the main window
// hands them to the settings store here.
struct SettingsTargets {
    // Sets the title of a grid's column at a designed position.
    using ColumnTitle = std::function<void(int position, const QString& title)>;

    QLineEdit* Apply = nullptr;     // Expenses page rate edit
    QLineEdit* ApplyInc = nullptr;  // Income page rate edit
    std::array<QLabel*, 7> LabF{};  // Expenses page captions LabF1 ... LabF7
    std::array<QLabel*, 5> Spare{}; // Income page captions Spare1 ... Spare5
    QLabel* ExpTaxLabel = nullptr;
    QLabel* IncTaxLabel = nullptr;
    ColumnTitle ExpendGridTitle;
    ColumnTitle IncomeGridTitle;
    ColumnTitle NamesGridTitle;

    // Each sets the controls that were handed over and skips the others.
    // Expense amount column i (0 for F1 ... 6 for F7): its caption LabF and
    // its ExpendGrid title, positions 16 ... 22.
    void ExpenseCaption(int i, const QString& text) const;
    // Income amount column i (0 for F1 ... 4 for F5): Spare and IncomeGrid
    // positions 18 ... 22.
    void IncomeCaption(int i, const QString& text) const;
    // The spare client columns N1, N2, N3: NamesGrid positions 31, 32, 33.
    void ClientCaptions(const QString& alpha, const QString& number, const QString& money) const;
    // The tax word: both tax labels and the Tax columns of the Expenses,
    // Income and Names grids.
    void TaxWord(const QString& word) const;

    static void SetCaption(QLabel* label, const QString& text);
    static void SetTitle(const ColumnTitle& title, int position, const QString& text);
};
