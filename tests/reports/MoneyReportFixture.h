/*
 * Builds the test fixture for the money reports: it opens the books, sends every report run to a
 * recording viewer, and installs the four money report templates and a logo. Tests add rows with
 * AddExpenses or AddIncome, which also put the page in its start state and copy the sort list's
 * name into the sort field. They script the notes question with answerOmitNotes before each report
 * click, and TearDown fails any scripted answer that was never used. printed and printedCount read
 * only the viewer's last report, so they describe the most recent run.
 */
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QVariant>

#include "ReportTestSupport.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "reports/MoneyReports.h"
#include "reports/ReportDatasets.h"
#include "reports/ReportQuestions.h"
#include "shell/AppState.h"
#include "shell/books/DatabaseOpener.h"
#include "support/DatasetRows.h"
#include "support/TestServices.h"

// The two ledger pages over a small ledger, the money reports on them, the
// installed templates and a logo in the program folder, and a viewer that
// keeps what the preview would show. The pages start as the main window
// leaves them: selector All, the start sort lists, and the sort field naming
// the sort list.
class MoneyReportFixture : public ::testing::Test {
protected:
    MoneyReportFixture()
    {
        // Expected to succeed; the rows the tests add go into the datasets of the database opened
        // here.
        EXPECT_TRUE(DatabaseOpener(state, *services.dialogs).OpenDatabase());
        // Set before any report runs, so that each run is kept in `viewer` for the tests to
        // inspect instead of being shown.
        services.reportViewer = &viewer;
        ReportTestSupport::InstallTemplates(services.paths.programFolder,
                                            {"RptExp.fr3", "RptExpGrp.fr3", "RptInc.fr3", "RptIncGrp.fr3"});
        ReportTestSupport::WriteLogo(state.paths.LogoFileName(), Qt::darkBlue);

        // The expense captions E1 to E7 are printed as the report's F1 to F7 heads, and I1 to I5
        // are printed as the income report's F1 to F5.
        ProgramSettings& s = state.settings;
        // A comma-separated chain of assignments, carried out left to right.
        s.E1 = "100%", s.E2 = "80%", s.E3 = "60%", s.E4 = "40%", s.E5 = "20%", s.E6 = "Car 30%",
        s.E7 = "Tax Free";
        s.I1 = "Fees", s.I2 = "Rent In", s.I3 = "Grants", s.I4 = "Other In", s.I5 = "Tax Free";
        // "Yes" lets the RptGrad2 row backgrounds print, once per row; the print-options test
        // changes this to "No".
        s.PrintAllowStr = "Yes";
        // Printed in the report's Info object.
        state.ReportInfoText = "Quillora office records";
    }

    // Fails the test if any scripted answer, such as a notes question from answerOmitNotes, was
    // never asked.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // Four balanced expense rows: two Car codes under B1 next to each other
    // in accounting order, and one Rent row under A0.
    void AddExpenses()
    {
        // Each row balances, with Bank equal to its amounts plus Tax: the Bank values total
        // 110+220+55+1100 = 1,485 and the Tax values total 135. Refs 1 and 3 share B1, 10 and Car,
        // so their group totals 110+55 = 165. In date order the rows are 2, 3, 1, 4.
        AppendRow(state.Expend, {{"Ref", 1},
                                 {"Bus", "B1"},
                                 {"Code", "10"},
                                 {"Cat", "Car"},
                                 {"Date", QDate(2026, 3, 5)},
                                 {"Expense", "Fuel"},
                                 {"Supplier", "Northside Fuel"},
                                 {"PaidBy", "Card"},
                                 {"F1", 100.0},
                                 {"Tax", 10.0},
                                 {"Bank", 110.0},
                                 {"Notes", "Full tank"}});
        AppendRow(state.Expend, {{"Ref", 2},
                                 {"Bus", "B1"},
                                 {"Code", "20"},
                                 {"Cat", "Car"},
                                 {"Date", QDate(2026, 1, 10)},
                                 {"Expense", "Tyres"},
                                 {"Supplier", "Tyre World"},
                                 {"PaidBy", "Cash"},
                                 {"F2", 200.0},
                                 {"Tax", 20.0},
                                 {"Bank", 220.0},
                                 {"Notes", "Four tyres"}});
        AppendRow(state.Expend, {{"Ref", 3},
                                 {"Bus", "B1"},
                                 {"Code", "10"},
                                 {"Cat", "Car"},
                                 {"Date", QDate(2026, 2, 1)},
                                 {"Expense", "Service"},
                                 {"Supplier", "Garage"},
                                 {"Office", 50.0},
                                 {"Tax", 5.0},
                                 {"Bank", 55.0}});
        AppendRow(state.Expend, {{"Ref", 4},
                                 {"Bus", "A0"},
                                 {"Code", "10"},
                                 {"Cat", "Rent"},
                                 {"Date", QDate(2026, 4, 1)},
                                 {"Expense", "Office rent"},
                                 {"Supplier", "Bayview Rentals"},
                                 {"Other", 1000.0},
                                 {"Tax", 100.0},
                                 {"Bank", 1100.0},
                                 {"Notes", "April"}});
        // Sets selector All and sort item 4 before the selection change runs, so the reload uses
        // both.
        startPage(*expenses.ExpendSel, *expenses.ExpendCombo, 4, [this] { expenses.ExpendSelChange(); });
        // The first report after start names this sort list in Info2; the run then empties the
        // field, so the next run names the selection instead.
        state.ExpendSortField = expenses.ExpendCombo->currentText();
    }

    void AddIncome()
    {
        // Bank totals 550+330+12.5 = 892.5 and Tax totals 50+30 = 80, because Ref 3 has no Tax; in
        // date order the rows are 2 (April), 1 (May), 3 (June).
        AppendRow(state.Income, {{"Ref", 1},
                                 {"Bus", "B1"},
                                 {"Code", "30"},
                                 {"Cat", "Fee"},
                                 {"Date", QDate(2026, 5, 2)},
                                 {"Incom", "Consulting"},
                                 {"Sourc", "Harbour Ltd"},
                                 {"F1", 500.0},
                                 {"Tax", 50.0},
                                 {"Bank", 550.0},
                                 {"Notes", "May invoice"}});
        AppendRow(state.Income, {{"Ref", 2},
                                 {"Bus", "B1"},
                                 {"Code", "40"},
                                 {"Cat", "Fee"},
                                 {"Date", QDate(2026, 4, 2)},
                                 {"Incom", "Training"},
                                 {"Sourc", "City Council"},
                                 {"Sales", 300.0},
                                 {"Tax", 30.0},
                                 {"Bank", 330.0}});
        AppendRow(state.Income, {{"Ref", 3},
                                 {"Bus", "A0"},
                                 {"Code", "30"},
                                 {"Cat", "Int"},
                                 {"Date", QDate(2026, 6, 30)},
                                 {"Incom", "Interest"},
                                 {"Sourc", "Bank"},
                                 {"Interest", 12.5},
                                 {"Bank", 12.5}});
        // The income page starts on sort item 5 instead of 4.
        startPage(*income.IncomeSel, *income.IncomeCombo, 5, [this] { income.IncomeSelChange(); });
        state.IncomeSortField = income.IncomeCombo->currentText();
    }

    template <class Select>
    static void startPage(QComboBox& selector, QComboBox& sortList, int sortItem, Select run)
    {
        // Index 0 is the All selection; both combos are set before `run` so that the page's change
        // handler sees them.
        selector.setCurrentIndex(0);
        sortList.setCurrentIndex(sortItem);
        run();
    }

    // The texts printed by one template object, page after page.
    QStringList printed(const QString& name) const { return ReportTestSupport::Printed(viewer.last(), name); }
    // Zero when the named object printed nothing in the last report.
    int printedCount(const QString& name) const { return int(printed(name).size()); }

    // The Ref of every row the query holds, in its order; the cursor is left where it was.
    static QStringList refs(Dataset& query)
    {
        QStringList out;
        // RecNo counts from 1, so going to First and then moving `at - 1` rows returns to the same
        // row; for example, at = 3 moves on 2 rows from the first.
        const int at = query.RecNo();
        for (query.First(); !query.Eof(); query.Next())
            out << query.FieldByName("Ref").AsString();
        query.First();
        query.MoveBy(at - 1);
        return out;
    }

    void answerOmitNotes(ModalResult answer)
    {
        // Each report run asks this question once, so a test calls this before every click; an
        // answer left unasked fails in TearDown.
        services.scripted().expectConfirm(ReportQuestions::OmitNotesText, answer);
    }

    // Members are built in declaration order: services and state first, because the pages,
    // datasets and reports below take references to them.
    TestServices services;
    AppState state{FixedPaths::From(services.paths)};
    RecordingReportViewer viewer;
    ExpensesPage expenses{state, services};
    IncomePage income{state, services};
    ReportDatasets datasets{state};
    MoneyReports reports{state, services, datasets, expenses, income};
};
