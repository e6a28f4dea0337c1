/*
 * Splits SQL text into tokens and answers questions about a statement from those tokens alone.
 * SqlTokens skips whitespace and comments, takes quoted texts, names, numbers and parameters
 * whole, and records how many parentheses enclose each token. The other functions read that depth
 * to look only at the statement's top level. SqlSplitOrderBy walks the tokens against the shape
 * SELECT columns FROM table [WHERE condition] ORDER BY terms and gives up at the first token that
 * does not fit.
 */
#include "platform/data/SqlText.h"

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
            // A doubled quote is an escaped one: in 'it''s' the scan skips the pair and stops at
            // the final quote.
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

QString unquoted(const QString& sql, qsizetype open, qsizetype close)
{
    const QChar quote = sql[open];
    QString inner = sql.mid(open + 1, close - open - 1);
    // Brackets have no escape, so their text is kept as written.
    if (quote != '[')
        inner.replace(QString(2, quote), QString(quote));
    return inner;
}

qsizetype numberEnd(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        // A sign counts only right after an exponent letter, so 1e-5 is one number and 1-5 is two;
        // i is never 0 here.
        const bool exponentSign = (c == '+' || c == '-') && (sql[i - 1] == 'e' || sql[i - 1] == 'E');
        if (!(c.isLetterOrNumber() || c == '.' || c == '_' || exponentSign))
            break;
        ++i;
    }
    return i;
}

// Words that end the statement's plain shape wherever they stand outside parentheses.
bool endsPlainShape(const SqlToken& t)
{
    for (const char* word : {"DISTINCT", "ALL", "GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT",
                             "LIMIT", "OFFSET", "VALUES", "JOIN", "FROM", "INDEXED", "ORDER", "RETURNING"})
        if (t.isWord(word))
            return true;
    return t.isSymbol(',');
}

} // namespace

std::vector<SqlToken> SqlTokens(const QString& sql)
{
    std::vector<SqlToken> tokens;
    const qsizetype n = sql.size();
    int depth = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const qsizetype j = sql.indexOf('\n', i + 2);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype j = sql.indexOf("*/", i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        SqlToken token;
        token.start = i;
        // Depth is taken before a parenthesis changes it, so an opening one sits outside itself; a
        // closing one takes the lowered depth, never below zero.
        token.depth = depth;
        if (c == '\'') {
            const qsizetype close = closingQuote(sql, i);
            token.kind = SqlToken::Literal;
            // For an unclosed text close is the text's size, so the literal runs to the end and i
            // passes n, ending the loop.
            token.text = sql.mid(i, close + 1 - i);
            i = close + 1;
        } else if (c == '"' || c == '`' || c == '[') {
            const qsizetype close = c == '[' ? sql.indexOf(']', i + 1) : closingQuote(sql, i);
            const qsizetype end = close < 0 ? n : close;
            token.kind = SqlToken::QuotedName;
            token.text = unquoted(sql, i, end);
            i = end + 1;
        } else if (isNameStart(c)) {
            qsizetype j = i;
            while (j < n && isNameChar(sql[j]))
                ++j;
            token.kind = SqlToken::Word;
            token.text = sql.mid(i, j - i);
            i = j;
        } else if (c.isDigit() || (c == '.' && i + 1 < n && sql[i + 1].isDigit())) {
            const qsizetype j = numberEnd(sql, i + 1);
            token.kind = SqlToken::Literal;
            token.text = sql.mid(i, j - i);
            i = j;
        } else if ((c == ':' || c == '@' || c == '$') && i + 1 < n && isNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            token.kind = SqlToken::Parameter;
            token.text = sql.mid(i, j - i);
            i = j;
        } else if (c == '?') {
            qsizetype j = i + 1;
            while (j < n && sql[j].isDigit())
                ++j;
            token.kind = SqlToken::Parameter;
            token.text = sql.mid(i, j - i);
            i = j;
        } else {
            token.kind = SqlToken::Symbol;
            token.text = QString(c);
            if (c == '(')
                ++depth;
            else if (c == ')' && depth > 0)
                token.depth = --depth;
            ++i;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

QStringList SqlParameterNames(const QString& sql)
{
    QStringList names;
    for (const SqlToken& t : SqlTokens(sql)) {
        // Only colon parameters count; the ?, @ and $ forms are skipped. A later :ID after :Id
        // adds nothing, keeping the first spelling.
        if (t.kind != SqlToken::Parameter || !t.text.startsWith(':'))
            continue;
        const QString name = t.text.mid(1);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

QString SqlFromTable(const QString& sql)
{
    const std::vector<SqlToken> tokens = SqlTokens(sql);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The first FROM at any depth is taken, even one inside a subquery that comes before the
        // statement's own.
        if (!tokens[i].isWord("from"))
            continue;
        // "main.Expense": the table is the last part.
        QString table;
        // Steps over name and dot: for main.Expense j visits main, sees the dot, then Expense, and
        // stops; no name after FROM gives empty.
        for (std::size_t j = i + 1; j < tokens.size() && tokens[j].isName(); j += 2) {
            table = tokens[j].text;
            if (j + 1 >= tokens.size() || !tokens[j + 1].isSymbol('.'))
                break;
        }
        return table;
    }
    return {};
}

std::optional<SqlOrderedSelect> SqlSplitOrderBy(const QString& sql)
{
    std::vector<SqlToken> t = SqlTokens(sql);
    while (!t.empty() && t.back().isSymbol(';'))
        t.pop_back();
    if (t.empty() || !t.front().isWord("SELECT"))
        return std::nullopt;
    // Only trailing semicolons were dropped, so one left here means more than one statement.
    for (const SqlToken& token : t)
        if (token.isWord("OVER") || token.isSymbol(';'))
            return std::nullopt;

    // SELECT <columns> FROM <table> [WHERE <condition>] ORDER BY <terms>
    std::size_t i = 1;
    while (i < t.size() && !(t[i].depth == 0 && t[i].isWord("FROM"))) {
        if (t[i].depth == 0 && (t[i].isWord("DISTINCT") || t[i].isWord("ALL") || t[i].isWord("SELECT")))
            return std::nullopt;
        ++i;
    }
    // The table must be a plain name with a token after it; an alias or main.T leaves a token that
    // is neither WHERE nor ORDER, refused below.
    if (i + 2 >= t.size() || !t[i + 1].isName())
        return std::nullopt;
    SqlOrderedSelect split;
    split.table = t[i + 1].text;
    i += 2;
    // from ends where the token after the table starts, so it keeps any whitespace or comment that
    // follows the name.
    split.from = sql.left(t[i].start);
    qsizetype conditionStart = -1;
    if (t[i].isWord("WHERE")) {
        if (i + 1 < t.size())
            conditionStart = t[i + 1].start;
        // Within the condition, a word endsPlainShape lists or a comma at depth zero rejects the
        // statement; the same words inside parentheses, as in a subquery, are allowed.
        for (++i; i < t.size() && !(t[i].depth == 0 && t[i].isWord("ORDER")); ++i)
            if (t[i].depth == 0 && endsPlainShape(t[i]))
                return std::nullopt;
    }
    if (i + 2 >= t.size() || !t[i].isWord("ORDER") || !t[i + 1].isWord("BY"))
        return std::nullopt;
    split.head = sql.left(t[i].start);
    if (conditionStart >= 0)
        split.condition = sql.mid(conditionStart, t[i].start - conditionStart);

    for (i += 2; i < t.size(); ++i) {
        SqlOrderTerm term;
        // Each term must be a lone name: a position is a literal and t.col has a dot; a+b or NULLS
        // FIRST leaves a non-comma token, refused below.
        if (!t[i].isName() || (i + 1 < t.size() && t[i + 1].isSymbol('.')))
            return std::nullopt;
        term.column = t[i].text;
        ++i;
        if (i + 1 < t.size() && t[i].isWord("COLLATE") && t[i + 1].isName()) {
            term.collation = t[i + 1].text;
            i += 2;
        }
        if (i < t.size() && (t[i].isWord("ASC") || t[i].isWord("DESC"))) {
            term.descending = t[i].isWord("DESC");
            ++i;
        }
        split.terms.push_back(term);
        // For ORDER BY name COLLATE NOCASE DESC this yields one term with column name, collation
        // NOCASE and descending set.
        if (i == t.size())
            return split;
        if (!t[i].isSymbol(','))
            return std::nullopt;
    }
    return std::nullopt; // a trailing comma
}
