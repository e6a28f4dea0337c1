/*
 * Puts caption texts onto labels and grid column titles. Any target may be missing, so a null
 * label or an empty title callback is skipped rather than called.
 */
#include "shell/SettingsTargets.h"

#include <QLabel>

void SettingsTargets::SetCaption(QLabel* label, const QString& text)
{
    if (label)
        label->setText(text);
}

void SettingsTargets::SetTitle(const ColumnTitle& title, int position, const QString& text)
{
    if (title)
        title(position, text);
}

void SettingsTargets::ExpenseCaption(int i, const QString& text) const
{
    SetCaption(LabF.at(std::size_t(i)), text);
    // Expense caption i sits at grid column 16 + i, so i = 2 goes to column 18.
    SetTitle(ExpendGridTitle, 16 + i, text);
}

void SettingsTargets::IncomeCaption(int i, const QString& text) const
{
    SetCaption(Spare.at(std::size_t(i)), text);
    // Income captions start at column 18, so i = 0 goes to column 18.
    SetTitle(IncomeGridTitle, 18 + i, text);
}

void SettingsTargets::ClientCaptions(const QString& alpha, const QString& number, const QString& money) const
{
    // The three client captions take the adjacent columns 31, 32 and 33.
    SetTitle(NamesGridTitle, 31, alpha);
    SetTitle(NamesGridTitle, 32, number);
    SetTitle(NamesGridTitle, 33, money);
}

void SettingsTargets::TaxWord(const QString& word) const
{
    // The one tax word goes to both ledger labels and to one column in each of the three grids.
    SetCaption(ExpTaxLabel, word);
    SetCaption(IncTaxLabel, word);
    SetTitle(ExpendGridTitle, 12, word);
    SetTitle(IncomeGridTitle, 15, word);
    SetTitle(NamesGridTitle, 36, word);
}
