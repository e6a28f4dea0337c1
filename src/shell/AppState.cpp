/*
 * Holds the start SQL of the four record queries and sets each query up. The constructor binds all
 * four datasets to the shared FDCon connection and names them, then ResetQueries gives each its
 * SQL text, key field and index field list.
 */
#include "shell/AppState.h"

const QString AppState::DiarySQL = QStringLiteral("SELECT * from Diary ORDER BY Date COLLATE NOCASE ASC");
const QString AppState::NamesSQL = QStringLiteral("SELECT * FROM Names ORDER BY Ref COLLATE NOCASE ASC");
const QString AppState::ExpendSQL = QStringLiteral("select * from expense ORDER BY Ref COLLATE NOCASE ASC");
const QString AppState::IncomeSQL = QStringLiteral("select * from income ORDER BY Ref COLLATE NOCASE ASC");

AppState::AppState(FixedPaths p)
    : paths(std::move(p)), Diary(FDCon), Names(FDCon), Expend(FDCon), Income(FDCon)
{
    Diary.setName(QStringLiteral("Diary"));
    Names.setName(QStringLiteral("Names"));
    Expend.setName(QStringLiteral("Expend"));
    Income.setName(QStringLiteral("Income"));
    ResetQueries();
}

void AppState::ResetQueries()
{
    // The entries hold references because the array lives only within this call, while the
    // datasets and static texts outlive it.
    struct Query {
        Dataset& dataset;
        const QString& sql;
        const char* key;
        const char* index;
    };
    const Query queries[] = {
        {Diary, DiarySQL, "Date", "Date"},
        {Names, NamesSQL, "Ref", "Surname;FirstName;Company;EntryDate"},
        {Expend, ExpendSQL, "Ref", "Date;Bus;Expense;Supplier;Invoice"},
        {Income, IncomeSQL, "Ref", "Date;Bus;Incom;Sourc;Ref"},
    };
    for (const Query& q : queries) {
        q.dataset.setSQL(q.sql);
        q.dataset.setKeyFields(QString::fromLatin1(q.key));
        q.dataset.setIndexFieldNames(QString::fromLatin1(q.index));
    }
}
