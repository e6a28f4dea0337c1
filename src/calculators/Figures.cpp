/*
 * Collects a run's results as field texts; run catches CalcFailure, so the figures added before
 * the failing step remain.
 */
#include "calculators/Figures.h"

#include "calculators/CalcFailure.h"
#include "calculators/CheckedNumber.h"
#include "common/NumberText.h"

QString FigureFormat::text(double value) const
{
    switch (kind) {
    case Kind::Number:
        return FloatToStrF(value, FloatFormat::Number, precision, digits);
    case Kind::Money:
        return FloatToStrF(value, FloatFormat::Currency, precision, digits);
    case Kind::General:
        break;
    }
    // General writes the shortest text; its precision and digits are not used.
    return FloatToStr(value);
}

void Figures::run(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const CalcFailure&) {
        failed_ = true;
    }
}

void Figures::add(const QString& field, double value, const FigureFormat& format)
{
    // The value is checked before the push, so a NaN or infinite figure adds nothing and throws.
    figures_.push_back({field, format.text(Checked(value))});
}

void Figures::addText(const QString& field, const QString& text)
{
    figures_.push_back({field, text});
}

QString Figures::text(const QString& field) const
{
    // When a field was written twice, the first text is returned.
    for (const Figure& figure : figures_)
        if (figure.field == field)
            return figure.text;
    return {};
}
