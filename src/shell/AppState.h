#pragma once

#include <QDate>
#include <QString>

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "shell/FixedPaths.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/settings/TaxRate.h"

// The program-wide state of a run, owned by the main window and handed by
// reference to the pages and tool windows: the paths, the settings, the
// database connection with the four record queries, and the values that
// several pages share.
class AppState {
public:
    explicit AppState(FixedPaths paths);
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // The four queries with the SQL text they open with at start.
    static const QString DiarySQL, NamesSQL, ExpendSQL, IncomeSQL;

    // Gives every query its start SQL text, key field and client index.
    void ResetQueries();

    FixedPaths paths;
    ProgramSettings settings;
    // The tax rate of the settings, which both ledger pages show.
    TaxRate taxRate{settings};

    Connection FDCon;
    Dataset Diary;  // table Diary, key Date
    Dataset Names;  // table Names, key Ref
    Dataset Expend; // table Expense, key Ref
    Dataset Income; // table Income, key Ref

    // The highest Ref handed out or found in each table during the run.
    int NamesLastRef = 0;
    int ExpendLastRef = 0;
    int IncomeLastRef = 0;
    // The field a title click last sorted each grid by.
    QString NamesSortField, ExpendSortField, IncomeSortField;

    QString LastSearchText;
    // 1 while a notes search (diary or record page) goes on to a further row.
    int SearchPending = 0;
    // The column (or diary search text) the last page selection used.
    QString SelField;
    int BirthdayPromptCount = 0;
    // The main window's width the grid column widths belong to; 0 until shown.
    int LastFormWidth = 0;
    QString ReportInfoText;
    // The text the help window (TMsgForm) shows next; every caller sets it first.
    QString HelpText;
    // The last answer to "Omit Note Printing ?": "Yes", "No", empty before the first.
    QString OmitNotes;
    // The alternate repayment last left in the loan schedule window; kept for
    // the run only, empty at start.
    QString LastAltRepayment;
    // What the dual-field filter window left when it last closed: the field
    // box's text (a selector item or what was typed) and the value box's.
    QString FilterField, FilterValue;
    // What the Modify Records selection window chose: the query ("Names",
    // "Expend", "Income"; empty for none) and the field box's text ("Select"
    // while no field is picked).
    QString ModifyTable;
    QString ModifyField = QStringLiteral("Select");
    // The rows the data management window last narrowed a ledger page to, as
    // the footer counted them; empty on Clients and before the first run.
    QString FixerTotalText;
    // The last diary jump or range dates of the run; null until set.
    QDate TempDate1, TempDate2;
};
