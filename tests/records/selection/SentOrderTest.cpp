#include "../RecordsFixture.h"

#include <QByteArray>
#include <algorithm>
#include <random>

#include "common/RecordSchema.h"
#include "platform/data/Schema.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "records/selection/RecordSelection.h"
#include "support/DatasetRows.h"
#include "support/SentStatements.h"

// The record queries hold their rows in the same order whether a text's
// ORDER BY is run by the engine or applied to the fetched rows here: over
// books full of what makes orders differ (nulls, case, accents, trailing
// blanks, numbers stored as text and as both kinds of number, dates with a
// time, equal keys, rows written out of Ref order).
namespace {

// Values of every kind a column of that declared type may meet.
QVariant sentOrderValue(const ColumnSchema& column, std::mt19937& random)
{
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    if (column.declaredType == "VARCHAR" || column.declaredType == "TEXT") {
        static const char* texts[] = {"abc",
                                      "ABC",
                                      "Abc",
                                      "abc ",
                                      "abc  ",
                                      "\xc3\x89mile",
                                      "\xc3\xa9mile",
                                      "EMILE",
                                      "emile",
                                      "Zo\xc3\xab",
                                      "zoe",
                                      "10",
                                      "9",
                                      "010",
                                      "1e3",
                                      "_x",
                                      "[x",
                                      "a b",
                                      "Ab",
                                      "b",
                                      "B",
                                      "",
                                      "\xe2\x82\xac"};
        const int n = int(std::size(texts));
        const int i = pick(n + 3);
        if (i == n)
            return {};
        if (i > n)
            return QString("t%1").arg(pick(40));
        QString text = QString::fromUtf8(texts[i]);
        return column.width > 0 ? text.left(column.width) : text;
    }
    if (column.declaredType == "DATE") {
        switch (pick(9)) {
        case 0:
            return {};
        case 1:
            return QString("2015-01-01 10:00:00");
        case 2:
            return QString("31/12/2014");
        case 3:
            return 20150101;
        default:
            return QString("2015-01-%1").arg(1 + pick(4), 2, 10, QChar('0'));
        }
    }
    if (column.declaredType == "BLOB")
        return pick(4) == 0 ? QVariant(QByteArray("\x01\x02", 2)) : QVariant();
    // Whole and real numbers, equal ones of both kinds, and texts.
    switch (pick(10)) {
    case 0:
        return {};
    case 1:
        return 2.5;
    case 2:
        return 2;
    case 3:
        return 2.0;
    case 4:
        return QString("abc");
    case 5:
        return -1;
    case 6:
        return 1e-9;
    default:
        return pick(5) * 10;
    }
}

// The Ref (or diary Date) of each row: unique, a few null where the column
// allows it, written in a shuffled order so that rowid order is not key order.
std::vector<QVariant> sentOrderKeys(const TableSchema& table, int rows, std::mt19937& random)
{
    std::vector<QVariant> keys;
    const bool date = table.columns.front().declaredType == "DATE";
    for (int i = 0; i < rows; ++i) {
        if (!table.columns.front().required && i % 97 == 0)
            keys.emplace_back();
        else if (date)
            keys.emplace_back(QDate(2015, 1, 1).addDays(i).toString(Qt::ISODate));
        else
            keys.emplace_back(i + 1);
    }
    std::shuffle(keys.begin(), keys.end(), random);
    return keys;
}

class SentOrderTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        std::mt19937 random(29);
        Transaction::run(state.FDCon, [&] {
            for (const TableSchema& table : RecordTables()) {
                QStringList names, marks;
                for (const ColumnSchema& column : table.columns) {
                    names << QuoteIdentifier(column.name);
                    marks << "?";
                }
                Statement insert(state.FDCon, "INSERT INTO " + QuoteIdentifier(table.name) + " (" +
                                                  names.join(',') + ") VALUES (" + marks.join(',') + ")");
                const int rows = table.name == "Diary" ? 400 : (table.name == "Names" ? 900 : 2500);
                for (const QVariant& key : sentOrderKeys(table, rows, random)) {
                    insert.bind(1, key);
                    for (std::size_t c = 1; c < table.columns.size(); ++c)
                        insert.bind(int(c) + 1, sentOrderValue(table.columns[c], random));
                    insert.execute();
                }
            }
        });
    }

    // Opens the query with the order rewriting off, then on, and expects the
    // same rows in the same order, also after a title click on `titleField`.
    // Returns what was sent with rewriting on.
    QString expectSameOrder(Dataset& ds, const std::function<void()>& select, const QString& titleField,
                            const QString& what)
    {
        QStringList held[2], clicked[2];
        QString sentWith;
        for (int on = 0; on < 2; ++on) {
            ds.close();
            ds.setOrderByInMemory(on == 1);
            const SentStatements sent(state.FDCon.handle());
            select();
            if (on == 1)
                sentWith = sent.last();
            held[on] = HeldRowTexts(ds);
            const QString index = ds.indexFieldNames();
            ds.setIndexFieldNames(titleField);
            clicked[on] = HeldRowTexts(ds);
            ds.setIndexFieldNames(index);
        }
        EXPECT_GT(held[0].size(), 0) << what.toStdString();
        expectSameRows(held[0], held[1], what);
        expectSameRows(clicked[0], clicked[1], what + ", then sorted by " + titleField);
        return sentWith;
    }

    static void expectSameRows(const QStringList& engine, const QStringList& here, const QString& what)
    {
        ASSERT_EQ(engine.size(), here.size()) << what.toStdString();
        const auto differs = std::mismatch(engine.begin(), engine.end(), here.begin());
        if (differs.first != engine.end())
            ADD_FAILURE() << what.toStdString() << ": row " << (differs.first - engine.begin())
                          << "\n  engine: " << differs.first->toStdString()
                          << "\n  here:   " << differs.second->toStdString();
    }
};

TEST_F(SentOrderTest, StartQueriesHoldTheEngineOrder)
{
    struct Case {
        Dataset& query;
        const QString& sql;
        const char* titleField;
        bool rewritten;
    } cases[] = {
        {state.Diary, AppState::DiarySQL, "Tag", true},
        {state.Names, AppState::NamesSQL, "Cat", true},
        {state.Expend, AppState::ExpendSQL, "Bank", true},
        {state.Income, AppState::IncomeSQL, "Tag", true},
    };
    for (const Case& c : cases) {
        const QString sentText = expectSameOrder(
            c.query, [&] { c.query.open(); }, c.titleField, c.sql);
        // The engine's sort was really left out.
        EXPECT_TRUE(sentText.endsWith("ORDER BY rowid")) << sentText.toStdString();
        EXPECT_EQ(c.query.sql(), c.sql);
    }
}

TEST_F(SentOrderTest, EverySortListItemHoldsTheEngineOrder)
{
    struct PageQuery {
        RecordPage page;
        Dataset& query;
        const char* contains; // a selector item the rows are also filtered by
    } pages[] = {
        {RecordPage::Expenses, state.Expend, "Supplier"},
        {RecordPage::Income, state.Income, "Source"},
        {RecordPage::Clients, state.Names, "Surname"},
    };
    int rewritten = 0;
    for (const PageQuery& p : pages) {
        const RecordSelection selection(p.page);
        for (const SortItem& item : SortItems(p.page)) {
            for (const bool all : {true, false}) {
                SelectionInput input{all ? "All" : p.contains, item.shown, all ? "" : "b", "", ""};
                const SelectionPlan plan = all ? selection.all(input) : selection.plan(input);
                const QString sentText = expectSameOrder(
                    p.query, [&] { ApplySelection(p.query, plan); }, "Tag", plan.sql);
                rewritten += sentText.endsWith("ORDER BY rowid") ? 1 : 0;
            }
        }
    }
    // Every ledger item but "Ref" (whose unique index the engine walks instead of sorting).
    EXPECT_EQ(rewritten, 2 * (10 + 12));
}

} // namespace
