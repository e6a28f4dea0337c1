#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a data set needs to know from its SQL text before it runs it. All of
// it skips quoted texts, quoted names and comments.

// One piece of SQL code. Names lose their quotes ("My ""T""" is My "T");
// literals (quoted texts, numbers) and parameters keep their text as written.
struct SqlToken {
    enum Kind { Word, QuotedName, Literal, Parameter, Symbol };
    Kind kind = Symbol;
    QString text;
    qsizetype start = 0; // where it starts in the SQL text
    int depth = 0;       // parentheses open around it (a parenthesis counts as outside itself)

    bool isWord(const char* word) const
    {
        return kind == Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(char symbol) const
    {
        return kind == Symbol && text.size() == 1 && text[0] == QLatin1Char(symbol);
    }
    bool isName() const { return kind == Word || kind == QuotedName; }
};

std::vector<SqlToken> SqlTokens(const QString& sql);

// The names of the ":name" parameters in order of first appearance, each once
// (compared without case).
QStringList SqlParameterNames(const QString& sql);

// The table named right after the first FROM, without quotes; empty when the
// text has no FROM.
QString SqlFromTable(const QString& sql);

// One term of an ORDER BY that names a column.
struct SqlOrderTerm {
    QString column;
    QString collation; // as written after COLLATE; empty when none is
    bool descending = false;
};

// A SELECT of one table, all of whose rows it filters one by one, that ends
// in an ORDER BY naming only columns (each with an optional COLLATE and
// ASC/DESC): the text before the ORDER BY, the table and the terms.
struct SqlOrderedSelect {
    QString head;
    QString table;
    QString from;      // the head up to and including the table
    QString condition; // the text after WHERE; empty when there is none
    std::vector<SqlOrderTerm> terms;
};

// None for any other statement: a join, a compound, a grouped or distinct
// SELECT, LIMIT or OFFSET, window functions, an ORDER BY over expressions,
// positions or NULLS FIRST/LAST, or a table named with its database.
std::optional<SqlOrderedSelect> SqlSplitOrderBy(const QString& sql);
