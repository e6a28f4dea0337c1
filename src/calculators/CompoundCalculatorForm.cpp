/*
 * Runs the shared amount, rate, term and frequency window: a derived window builds its fields and
 * hands them to setInputs, and from then on every edit repaints Calculate stale and disables
 * printing until the next run. Calculate passes the three texts and the frequency's payments per
 * year to the window's formula and writes what comes back. Activation and closing move the inputs
 * to and from the remembered settings texts.
 */
#include "calculators/CompoundCalculatorForm.h"

#include <QLineEdit>

#include "calculators/FrequencyBox.h"
#include "common/NumberText.h"
#include "platform/ui/widgets/ShapeButton.h"

CompoundCalculatorForm::CompoundCalculatorForm(AppState& state, Services& services, const char* name,
                                               const QString& caption, const QString& heading,
                                               Remembered remembered, Formula formula, const QString& reportName,
                                               QWidget* parent)
    : CalculatorFrame(state, services, name, caption, Frame::Fixed, parent), report_(reportName),
      remembered_(remembered), formula_(formula)
{
    setHeading(heading);
}

void CompoundCalculatorForm::setInputs(QLineEdit* amount, QLineEdit* rate, QLineEdit* term, FrequencyBox* period,
                                       const std::function<void()>& changed)
{
    amount_ = amount;
    rate_ = rate;
    term_ = term;
    period_ = period;
    // Opens with no entry chosen: a remembered entry is selected at activation.
    period_->setCurrentIndex(-1);
    for (QLineEdit* edit : {amount_, rate_, term_})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(period_, &FrequencyBox::changed, this, changed);
    // FormCreate follows finishBody so that Calculate and every field exist before painting; the
    // window's width is then fixed at no less than 430.
    finishBody();
    FormCreate();
    setFixedSize(sizeHint().expandedTo(QSize(430, 0)));
}

void CompoundCalculatorForm::inputChanged()
{
    paintStale();
    PrintBtn->setEnabled(false);
}

void CompoundCalculatorForm::CalcBtnClick()
{
    if (dataMissing({amount_, rate_, term_}))
        return;
    PrintBtn->setEnabled(true);
    paintScheme({PrintBtn});
    paintRan();
    // Results are cleared before writing, so a run that fails part way shows only the figures it
    // reached.
    clearResults();
    writeFigures(formula_({amount_->text(), rate_->text(), term_->text(), period_->frequency().perYear}));
}

void CompoundCalculatorForm::PrintBtnClick()
{
    runReport(report_);
    paintUsed(*PrintBtn);
    paintStale();
}

void CompoundCalculatorForm::fillInputs(bool firstActivation)
{
    fillInput(*amount_, remembered_.amount, firstActivation);
    fillInput(*rate_, remembered_.rate, firstActivation);
    fillInput(*term_, remembered_.term, firstActivation);
    int index = -1;
    // The frequency is restored only on the first activation and only from a whole number; select
    // ignores -1 or an index past the list, which then computes as Monthly.
    if (firstActivation && TryStrToInt(remembered_.frequencyIndex, index))
        period_->select(index);
}

void CompoundCalculatorForm::FormClose()
{
    remembered_.amount = amount_->text();
    remembered_.rate = rate_->text();
    remembered_.term = term_->text();
    remembered_.frequencyIndex = QString::number(period_->selected());
}
