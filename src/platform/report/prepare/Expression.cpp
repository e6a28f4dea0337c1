/*
 * Parses the bracketed expression language into a tree of ExprNode objects by recursive descent,
 * then evaluates that tree against an EvalContext. Parser reads the text once with a single
 * forward position, and its methods nest by precedence: sums call products, products call unary
 * signs, and unary signs call primaries. Leaves are numbers, texts, fields, variables and the
 * SUM/COUNT totals. Each node evaluates its children and combines the results. collectAggregates
 * and collectFields walk the same tree so the engine can find the totals to keep and the fields to
 * remember. Any syntax error raises ReportError quoting the whole text.
 */
#include "platform/report/prepare/Expression.h"

#include "platform/report/ReportError.h"
#include "platform/report/prepare/EvalContext.h"

namespace {

// Bool is not counted here, so a bool beside a text makes "+" join texts; toNumber accepts Bool on
// its own.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A null value becomes an empty text when texts are joined.
QString toText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

class NumberNode : public ExprNode {
public:
    explicit NumberNode(double value) : value_(value) {}
    // Always a double, even for a literal such as 3.
    QVariant evaluate(const EvalContext&) const override { return value_; }

private:
    double value_;
};

class TextNode : public ExprNode {
public:
    explicit TextNode(QString value) : value_(std::move(value)) {}
    QVariant evaluate(const EvalContext&) const override { return value_; }

private:
    QString value_;
};

class FieldNode : public ExprNode {
public:
    FieldNode(QString dataset, QString field) : dataset_(std::move(dataset)), field_(std::move(field)) {}
    // Neither name is resolved until evaluation, so an unknown data set or field raises only when
    // the expression runs.
    QVariant evaluate(const EvalContext& context) const override
    {
        return context.fieldValue(dataset_, field_);
    }
    void collectFields(std::vector<std::pair<QString, QString>>& into) const override
    {
        into.emplace_back(dataset_, field_);
    }

private:
    QString dataset_, field_;
};

class VariableNode : public ExprNode {
public:
    explicit VariableNode(QString name) : name_(std::move(name)) {}
    // Looked up on every evaluation, so Page reflects the page being filled at that moment.
    QVariant evaluate(const EvalContext& context) const override { return context.variable(name_); }

private:
    QString name_;
};

class NegateNode : public ExprNode {
public:
    explicit NegateNode(std::unique_ptr<ExprNode> operand) : operand_(std::move(operand)) {}
    QVariant evaluate(const EvalContext& context) const override
    {
        // The operand goes through toNumber, so negating a text that does not read as a number
        // raises ReportError.
        return -Expression::toNumber(operand_->evaluate(context));
    }
    void collectAggregates(std::vector<AggregateNode*>& into) override { operand_->collectAggregates(into); }
    void collectFields(std::vector<std::pair<QString, QString>>& into) const override
    {
        operand_->collectFields(into);
    }

private:
    std::unique_ptr<ExprNode> operand_;
};

class BinaryNode : public ExprNode {
public:
    BinaryNode(QChar op, std::unique_ptr<ExprNode> left, std::unique_ptr<ExprNode> right)
        : op_(op), left_(std::move(left)), right_(std::move(right))
    {
    }

    QVariant evaluate(const EvalContext& context) const override
    {
        // Both sides are evaluated before the operator decides between joining and arithmetic.
        const QVariant a = left_->evaluate(context);
        const QVariant b = right_->evaluate(context);
        // "+" joins texts; with numbers (or empty values) it adds.
        if (op_ == QLatin1Char('+') &&
            (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) &&
            !(isNumeric(a) && b.isNull()) && !(isNumeric(b) && a.isNull()))
            return toText(a) + toText(b);
        // Past the join test every operand is read as a number. For example, 2 + '3' joins to
        // "23", while 2 * '3' gives 6.
        const double x = Expression::toNumber(a);
        const double y = Expression::toNumber(b);
        switch (op_.unicode()) {
        case '+':
            return x + y;
        case '-':
            return x - y;
        case '*':
            return x * y;
        default:
            // Only '/' reaches here, since the parser creates BinaryNode with '+', '-', '*' or '/'
            // alone.
            if (y == 0)
                throw ReportError(QStringLiteral("Division by zero."));
            return x / y;
        }
    }
    void collectAggregates(std::vector<AggregateNode*>& into) override
    {
        left_->collectAggregates(into);
        right_->collectAggregates(into);
    }
    void collectFields(std::vector<std::pair<QString, QString>>& into) const override
    {
        left_->collectFields(into);
        right_->collectFields(into);
    }

private:
    QChar op_;
    std::unique_ptr<ExprNode> left_, right_;
};

// Holds a reference to the text, so it must not outlive it. pos_ only moves forward and is never
// reset.
class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    std::unique_ptr<ExprNode> parseAll()
    {
        auto node = parseSum();
        skipBlanks();
        // Anything but blanks after a complete expression is an error, so "1 2" is rejected.
        if (pos_ < s_.size())
            fail();
        return node;
    }

private:
    std::unique_ptr<ExprNode> parseSum()
    {
        auto node = parseProduct();
        // This loop makes operators left-associative: "1-2-3" builds (1-2)-3 and gives -4.
        for (;;) {
            skipBlanks();
            if (!peekIs('+') && !peekIs('-'))
                return node;
            const QChar op = s_[pos_++];
            node = std::make_unique<BinaryNode>(op, std::move(node), parseProduct());
        }
    }

    std::unique_ptr<ExprNode> parseProduct()
    {
        auto node = parseUnary();
        for (;;) {
            skipBlanks();
            if (!peekIs('*') && !peekIs('/'))
                return node;
            const QChar op = s_[pos_++];
            node = std::make_unique<BinaryNode>(op, std::move(node), parseUnary());
        }
    }

    std::unique_ptr<ExprNode> parseUnary()
    {
        skipBlanks();
        // Signs can repeat: "--2" nests two negations and gives 2, and a unary plus is dropped.
        if (peekIs('-')) {
            ++pos_;
            return std::make_unique<NegateNode>(parseUnary());
        }
        if (peekIs('+')) {
            ++pos_;
            return parseUnary();
        }
        return parsePrimary();
    }

    std::unique_ptr<ExprNode> parsePrimary()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail();
        const QChar c = s_[pos_];
        if (c == QLatin1Char('(')) {
            ++pos_;
            auto node = parseSum();
            expect(')');
            return node;
        }
        // The angle form <DS."Field"> reads the same field as DS."Field".
        if (c == QLatin1Char('<')) {
            ++pos_;
            auto node = parseField(identifier());
            expect('>');
            return node;
        }
        if (c == QLatin1Char('\''))
            return std::make_unique<TextNode>(quoted(QLatin1Char('\'')));
        // A leading '.' also starts a number, so ".5" reads as 0.5.
        if (c.isDigit() || c == QLatin1Char('.'))
            return std::make_unique<NumberNode>(numberLiteral());
        // After an identifier, a '.' makes it a data set name and a '(' makes it a function;
        // otherwise it is a variable.
        const QString name = identifier();
        skipBlanks();
        if (peekIs('.'))
            return parseField(name);
        if (peekIs('('))
            return parseFunction(name);
        return std::make_unique<VariableNode>(name);
    }

    std::unique_ptr<ExprNode> parseField(const QString& dataset)
    {
        skipBlanks();
        expect('.');
        skipBlanks();
        // The field name must be in double quotes; a bare DS.Field fails.
        if (!peekIs('"'))
            fail();
        return std::make_unique<FieldNode>(dataset, quoted(QLatin1Char('"')));
    }

    std::unique_ptr<ExprNode> parseFunction(const QString& name)
    {
        expect('(');
        // Function names ignore case. Only SUM and COUNT exist; any other name fails.
        const QString upper = name.toUpper();
        if (upper == QLatin1String("SUM")) {
            auto argument = parseSum();
            QString band;
            skipBlanks();
            if (peekIs(',')) {
                ++pos_;
                // The optional band after the comma is an identifier, not a quoted text.
                band = identifier();
            }
            expect(')');
            return std::make_unique<AggregateNode>(AggregateNode::Function::Sum, std::move(argument), band);
        }
        if (upper == QLatin1String("COUNT")) {
            skipBlanks();
            QString band;
            if (!peekIs(')'))
                band = identifier();
            expect(')');
            // COUNT takes no expression, only an optional band; its total is just the number of
            // rows counted.
            return std::make_unique<AggregateNode>(AggregateNode::Function::Count, nullptr, band);
        }
        fail();
    }

    QString identifier()
    {
        skipBlanks();
        const qsizetype start = pos_;
        // Letters, digits and '_'. Nothing matching, for example at an operator or at the end, is
        // an error.
        while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == QLatin1Char('_')))
            ++pos_;
        if (pos_ == start)
            fail();
        return s_.mid(start, pos_ - start);
    }

    QString quoted(QChar quote)
    {
        // Entered with pos_ on the opening quote. For example, 'it''s' reads as it's, and a
        // missing closing quote fails.
        ++pos_;
        QString value;
        for (;;) {
            if (pos_ >= s_.size())
                fail();
            const QChar c = s_[pos_++];
            if (c == quote) {
                if (pos_ < s_.size() && s_[pos_] == quote) { // doubled quote stands for itself
                    value += quote;
                    ++pos_;
                    continue;
                }
                return value;
            }
            value += c;
        }
    }

    double numberLiteral()
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.')))
            ++pos_;
        bool ok = false;
        const double value = s_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok)
            fail();
        return value;
    }

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }
    bool peekIs(char c) const { return pos_ < s_.size() && s_[pos_] == QLatin1Char(c); }
    void expect(char c)
    {
        skipBlanks();
        if (!peekIs(c))
            fail();
        ++pos_;
    }
    // The message names the whole expression, not the position where reading stopped.
    [[noreturn]] void fail() const { throw ReportError(QStringLiteral("Invalid expression [%1].").arg(s_)); }

    const QString& s_;
    qsizetype pos_ = 0;
};

} // namespace

QVariant AggregateNode::evaluate(const EvalContext& context) const
{
    // The value comes from the context's running totals, not from the argument.
    return context.aggregateValue(*this);
}

std::unique_ptr<ExprNode> Expression::parse(const QString& text)
{
    return Parser(text).parseAll();
}

double Expression::toNumber(const QVariant& value)
{
    // Examples: null gives 0, true gives 1, " 12 " gives 12, a blank text gives 0, and "abc"
    // raises ReportError.
    if (value.isNull())
        return 0;
    if (isNumeric(value) || value.typeId() == QMetaType::Bool)
        return value.toDouble();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        throw ReportError(QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
    return number;
}
