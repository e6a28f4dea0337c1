/*
 * Puts both ledger pages in one tab widget and links each page to the other, once both exist.
 */
#include "support/LedgerPages.h"

#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"

LedgerPages::LedgerPages(AppState& state, Services& services)
    : pages(new QTabWidget(&window)), expenses(new ExpensesPage(state, services, pages)),
      income(new IncomePage(state, services, pages))
{
    pages->addTab(expenses, "Expenses");
    pages->addTab(income, "Income");
    expenses->linkLedgers(*income);
    income->linkLedgers(*expenses);
}
