#pragma once

#include <QString>
#include <functional>
#include <vector>

// How a calculator result is written: the shortest text (up to 15 digits), or
// rounded to `precision` significant digits with `digits` decimals and
// thousands separators, plainly or as money ("$1,234.50").
struct FigureFormat {
    enum class Kind { General, Number, Money };
    Kind kind = Kind::General;
    int precision = 15;
    int digits = 0;

    static FigureFormat General() { return {}; }
    static FigureFormat Number(int precision, int digits) { return {Kind::Number, precision, digits}; }
    static FigureFormat Money(int precision, int digits) { return {Kind::Money, precision, digits}; }

    QString text(double value) const;
};

// The results of one calculator run as the texts of the fields they go into,
// in the order they are written. A run stops at its first failing step; the
// figures made before it stay, as they would in the window.
class Figures {
public:
    struct Figure {
        QString field;
        QString text;
    };

    // Runs the steps of a formula; a CalcFailure inside ends them and marks the run failed.
    void run(const std::function<void()>& steps);

    // Checks the value (CalcFailure when it is no finite number), then adds its text.
    void add(const QString& field, double value, const FigureFormat& format);
    // A text written as it stands (an alternate repayment as typed).
    void addText(const QString& field, const QString& text);

    bool failed() const { return failed_; }
    const std::vector<Figure>& list() const { return figures_; }
    // The text of a field; empty when the run did not get that far.
    QString text(const QString& field) const;

private:
    std::vector<Figure> figures_;
    bool failed_ = false;
};
