#pragma once

#include <QString>

struct SelectionPlan;

// "Contains" as every selection of the record pages matches it: the engine's
// LIKE with the user's text between two % wildcards, the text bound as a
// value. The text goes in as typed, so a % or _ in it acts as a wildcard
// ("o_brien" finds "O'Brien", "%" alone every row with a value); a quote is
// only a character of the bound value. LIKE ignores the case of ASCII letters
// and never matches a column that holds no value.
class ContainsMatch {
public:
    // The bound value that finds the text anywhere in a column.
    static QString pattern(const QString& text);
    // The condition on one column, named by the caller's fixed list: it is
    // quoted here and compared with the parameter `param`.
    static QString condition(const QString& column, const QString& param);
    // Binds the pattern of `text` to `param` in the plan and returns the
    // condition to put in its WHERE.
    static QString term(SelectionPlan& plan, const QString& column, const QString& param,
                        const QString& text);
};
