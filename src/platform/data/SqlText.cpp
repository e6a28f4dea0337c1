#include "platform/data/SqlText.h"

#include <functional>

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == '_';
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// Where the quoted text or name opened at `open` closes (the text's size when
// it never does). A doubled quote inside stays inside.
qsizetype closingQuote(const QString& sql, qsizetype open)
{
    const QChar quote = sql[open];
    const qsizetype n = sql.size();
    qsizetype j = open + 1;
    while (j < n) {
        if (sql[j] == quote) {
            if (j + 1 < n && sql[j + 1] == quote) {
                j += 2;
                continue;
            }
            break;
        }
        ++j;
    }
    return j;
}

// Calls `visit` with the position of every character that is SQL code (not
// inside a quoted text, a quoted name or a comment); `visit` returns where to
// go on scanning.
void scanCode(const QString& sql, const std::function<qsizetype(qsizetype)>& visit)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '`') {
            i = closingQuote(sql, i) + 1;
        } else if (c == '[') {
            const qsizetype j = sql.indexOf(']', i + 1);
            i = j < 0 ? n : j + 1;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const qsizetype j = sql.indexOf('\n', i + 2);
            i = j < 0 ? n : j + 1;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype j = sql.indexOf("*/", i + 2);
            i = j < 0 ? n : j + 2;
        } else {
            i = visit(i);
        }
    }
}

QString unquote(const QString& name)
{
    if (name.size() >= 2) {
        const QChar open = name.front();
        const QChar close = name.back();
        if ((open == '"' && close == '"') || (open == '`' && close == '`') ||
            (open == '\'' && close == '\'')) {
            QString inner = name.mid(1, name.size() - 2);
            inner.replace(QString(2, open), QString(open));
            return inner;
        }
        if (open == '[' && close == ']')
            return name.mid(1, name.size() - 2);
    }
    return name;
}

// The identifier (plain or quoted) that starts at `from`, and where it ends.
QString identifierAt(const QString& sql, qsizetype from, qsizetype& end)
{
    const qsizetype n = sql.size();
    if (from >= n)
        return {};
    const QChar c = sql[from];
    qsizetype j = from;
    if (c == '"' || c == '`' || c == '\'') {
        end = qMin(closingQuote(sql, from) + 1, n);
    } else if (c == '[') {
        const qsizetype close = sql.indexOf(']', from);
        end = close < 0 ? n : close + 1;
    } else {
        while (j < n && isNameChar(sql[j]))
            ++j;
        end = j;
    }
    return unquote(sql.mid(from, end - from));
}

} // namespace

QStringList SqlParameterNames(const QString& sql)
{
    QStringList names;
    scanCode(sql, [&](qsizetype i) -> qsizetype {
        if (sql[i] != ':' || i + 1 >= sql.size() || !isNameStart(sql[i + 1]))
            return i + 1;
        qsizetype j = i + 1;
        while (j < sql.size() && isNameChar(sql[j]))
            ++j;
        const QString name = sql.mid(i + 1, j - i - 1);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
        return j;
    });
    return names;
}

QString SqlFromTable(const QString& sql)
{
    QString table;
    bool found = false;
    scanCode(sql, [&](qsizetype i) -> qsizetype {
        if (found)
            return sql.size();
        if (!isNameStart(sql[i]) || (i > 0 && isNameChar(sql[i - 1])))
            return i + 1;
        qsizetype j = i;
        while (j < sql.size() && isNameChar(sql[j]))
            ++j;
        if (sql.mid(i, j - i).compare("from", Qt::CaseInsensitive) != 0)
            return j;
        while (j < sql.size() && sql[j].isSpace())
            ++j;
        qsizetype end = j;
        table = identifierAt(sql, j, end);
        // "main.Expense": the table is the last part.
        while (end < sql.size() && sql[end] == '.') {
            const qsizetype start = end + 1;
            table = identifierAt(sql, start, end);
        }
        found = true;
        return sql.size();
    });
    return table;
}
