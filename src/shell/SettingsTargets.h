#pragma once

#include <QString>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;

// The controls of the record pages that the settings file fills at start:
// the two rate edits, the amount-column captions and the grid column titles.
// The pages own them; the main window hands them to the settings store here.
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
};
