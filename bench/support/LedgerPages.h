#pragma once

#include <QTabWidget>
#include <QWidget>

class AppState;
class ExpensesPage;
class IncomePage;
class Services;

// The Expenses and Income pages in a tab widget of their own window, linked
// to each other as the main window links them (the tools of one page show
// or re-select the other).
struct LedgerPages {
    LedgerPages(AppState& state, Services& services);

    QWidget window;
    QTabWidget* pages;
    ExpensesPage* expenses;
    IncomePage* income;
};
