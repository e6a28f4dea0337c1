#pragma once

#include <QComboBox>
#include <QLabel>

#include "platform/ui/widgets/DropDownList.h"
#include "records/PageFixture.h"
#include "records/grid/GridColumns.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"

// The Expenses and Income pages alone, linked to each other as the main
// window links them, with the rate, captions, selection and sort list the
// start gives them, in a shown page control that opens on neither.
class LedgerPagesFixture : public PageFixture {
protected:
    LedgerPagesFixture()
        : exp_(new ExpensesPage(state, services, &pages)), inc_(new IncomePage(state, services, &pages))
    {
        pages.addTab(exp_, "Expenses");
        pages.addTab(inc_, "Income");
        exp_->linkLedgers(*inc_);
        inc_->linkLedgers(*exp_);
        exp_->linkPages(FailingLinks());
        inc_->linkPages(FailingLinks());

        const ProgramSettings& s = state.settings;
        exp_->ShowSettings(s);
        inc_->ShowSettings(s);
        const QString taxFree = QStringLiteral("Tax Free");
        exp_->LabF[6]->setText(taxFree);
        inc_->Spare[4]->setText(taxFree);
        GridColumns::SetTitle(*exp_->ExpendGrid, QStringLiteral("F7"), taxFree);
        GridColumns::SetTitle(*inc_->IncomeGrid, QStringLiteral("F5"), taxFree);

        exp_->ExpendSel->setCurrentIndex(0);
        inc_->IncomeSel->setCurrentIndex(0);
        exp_->ExpendCombo->setCurrentIndex(4);
        inc_->IncomeCombo->setCurrentIndex(5);
        state.ExpendSortField = exp_->ExpendCombo->currentText();
        state.IncomeSortField = inc_->IncomeCombo->currentText();
        showPages();
    }

    ExpensesPage& exp() { return *exp_; }
    IncomePage& inc() { return *inc_; }
    Dataset& expend() { return state.Expend; }
    Dataset& income() { return state.Income; }

private:
    ExpensesPage* exp_;
    IncomePage* inc_;
};
