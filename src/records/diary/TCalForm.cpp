/*
 * Builds and drives the look-up calendar dialog. The constructor lays out a heading above a body
 * with the calendar, a clock, eight step buttons with Today beside them and Close. It paints them
 * from the colour scheme and selects today without running the change handler. Each step reads the
 * calendar's selected date, shows the new date through showDate, then calls afterStep, which sets
 * the heading's blink and greys every step button but the one used. FormShow, run on each show,
 * stops the blink and gives all nine buttons their gradient again.
 */
#include "records/diary/TCalForm.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/DateTimeText.h"
#include "common/Services.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/Clock.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/diary/CalendarSteps.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/NamedControl.h"
#include "shell/windows/ToolWindowColours.h"

namespace {

const QString kOpeningDate = QStringLiteral("dddd, d mmmm, yyyy,");
const QString kShownDate = QStringLiteral("dddd, d mmmm , yyyy");
const QColor kUnusedGrey(0x80, 0x80, 0x80);

} // namespace

// A title and a close button only, with no minimise or maximise hints.
TCalForm::TCalForm(const ProgramSettings& settings, const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings), services_(services)
{
    // Read first: an unreadable colour stops the creation before anything is built.
    const ColourScheme scheme(settings_);

    setObjectName("CalForm");
    setWindowTitle(" Calendar");
    SetBackgroundColour(*this, Qt::white);

    CalHeadPanel = Named(new GradientPanel(this), "CalHeadPanel");
    CalHeadPanel->setFixedHeight(35);
    CalHead = Named(new BlinkLabel(CalHeadPanel), "CalHead");
    CalHead->setBlinkColor(Qt::black);
    CalHead->setAlignment(Qt::AlignCenter);
    QFont headFont = CalHead->font();
    headFont.setBold(true);
    CalHead->setFont(headFont);
    (new QHBoxLayout(CalHeadPanel))->addWidget(CalHead);

    BodyPanel = Named(new GradientPanel(this), "BodyPanel");
    Calendar = Named(new QCalendarWidget(BodyPanel), "Calendar");
    Calendar->setFirstDayOfWeek(Qt::Sunday);
    Calendar->setGridVisible(true);
    // stepButton gives each button its caption, hint and handler; each Next and Prior pair differs
    // by hint and place in the grid.
    NowBtn = stepButton("NowBtn", "Today", "Return to Today", &TCalForm::NowBtnClick);
    NextWeekBtn = stepButton("NextWeekBtn", "Week", "Next Week", &TCalForm::NextWeekBtnClick);
    PrevWeekBtn = stepButton("PrevWeekBtn", "Week", "Prior Week", &TCalForm::PrevWeekBtnClick);
    Next2WeekBtn = stepButton("Next2WeekBtn", "+2 Wk", "Next Week (from current Calendar date)",
                              &TCalForm::Next2WeekBtnClick);
    Prev2WeekBtn = stepButton("Prev2WeekBtn", "-2 Wk", "Prior Week (from current Calendar date)",
                              &TCalForm::Prev2WeekBtnClick);
    NextMonthBtn = stepButton("NextMonthBtn", "Month", "Next Month", &TCalForm::NextMonthBtnClick);
    PrevMonthBtn = stepButton("PrevMonthBtn", "Month", "Prior Month", &TCalForm::PrevMonthBtnClick);
    NextYrBtn = stepButton("NextYrBtn", "Year ", "Next Year", &TCalForm::NextYrBtnClick);
    PrevYrBtn = stepButton("PrevYrBtn", " Year", "Prior Year", &TCalForm::PrevYrBtnClick);
    // Close is not a step button: it keeps the tool colours and afterStep never greys it.
    CloseBtn = Named(new ShapeButton(BodyPanel), "CloseBtn", "Save new colours and close.");
    CloseBtn->setText("Close");
    connect(CloseBtn, &ShapeButton::clicked, this, &TCalForm::CloseBtnClick);
    Clock = Named(new ::Clock(BodyPanel), "Clock");
    Clock->setFixedSize(90, 90);

    auto* steps = new QGridLayout;
    // Row 0 holds the backward steps from year down to week, row 1 the forward steps from week up
    // to year, so the two week buttons meet in the middle; Today spans both rows in column 4.
    ShapeButton* const order[2][4] = {{PrevYrBtn, PrevMonthBtn, Prev2WeekBtn, PrevWeekBtn},
                                      {NextWeekBtn, Next2WeekBtn, NextMonthBtn, NextYrBtn}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            steps->addWidget(order[row][column], row, column);
    steps->addWidget(NowBtn, 0, 4, 2, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(Clock);
    foot->addLayout(steps, 1);
    auto* body = new QVBoxLayout(BodyPanel);
    body->addWidget(Calendar, 1);
    body->addLayout(foot);
    body->addWidget(CloseBtn, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CalHeadPanel);
    layout->addWidget(BodyPanel, 1);
    setFixedSize(410, 423);

    // FormCreate
    const ToolWindowColours colours(scheme);
    colours.PaintPanels({CalHeadPanel, BodyPanel});
    colours.PaintButtons({CloseBtn});
    colours.PaintFields({Calendar});
    Clock->setHourHandColor(scheme.Grad1());
    {
        // The blocker keeps selectionChanged quiet, and the handler is connected only afterwards,
        // so the opening heading uses kOpeningDate and does not blink.
        const QSignalBlocker quiet(Calendar);
        Calendar->setSelectedDate(services_.today());
    }
    CalHead->setText(FormatDateTime(kOpeningDate, services_.today()));
    connect(Calendar, &QCalendarWidget::selectionChanged, this, &TCalForm::CalendarChange);
}

ShapeButton* TCalForm::stepButton(const char* name, const QString& caption, const QString& hint,
                                  void (TCalForm::*handler)())
{
    // Named sets the object name and hover hint; the minimum size keeps every step button at least
    // 56 by 25.
    auto* button = Named(new ShapeButton(BodyPanel), name, hint);
    button->setText(caption);
    button->setMinimumSize(56, 25);
    connect(button, &ShapeButton::clicked, this, handler);
    return button;
}

std::array<ShapeButton*, 9> TCalForm::stepButtons() const
{
    // The nine step buttons, Close excluded; FormShow and afterStep colour exactly these.
    return {NowBtn,      NextWeekBtn,  Next2WeekBtn, NextMonthBtn, NextYrBtn,
            PrevWeekBtn, Prev2WeekBtn, PrevMonthBtn, PrevYrBtn};
}

void TCalForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TCalForm::FormShow()
{
    // Every show starts unblinking with all nine buttons in the gradient, undoing the grey a
    // previous afterStep left, whatever date the calendar still holds.
    CalHead->setBlinking(false);
    const ColourScheme scheme(settings_);
    for (ShapeButton* button : stepButtons()) {
        button->setStartColor(scheme.Grad2());
        button->setEndColor(scheme.Grad1());
    }
}

void TCalForm::CalendarChange()
{
    const QDate date = Calendar->selectedDate();
    CalHead->setText(FormatDateTime(kShownDate, date));
    // Blinks for any day but today: today plus 7 blinks, today itself does not.
    CalHead->setBlinking(date != services_.today());
}

void TCalForm::showDate(const QDate& date)
{
    {
        // A quiet set followed by an explicit CalendarChange: the heading updates exactly once,
        // even when the date is unchanged and no signal would come.
        const QSignalBlocker quiet(Calendar);
        Calendar->setSelectedDate(date);
    }
    CalendarChange();
}

void TCalForm::afterStep(ShapeButton& button)
{
    CalHead->setBlinking(Calendar->selectedDate() != services_.today());
    const ColourScheme scheme(settings_);
    for (ShapeButton* other : stepButtons()) {
        const bool used = other == &button;
        // Only the button just used keeps Grad2 to Grad1; after +2 Wk, that one is coloured and
        // the other eight are grey.
        other->setStartColor(used ? scheme.Grad2() : kUnusedGrey);
        other->setEndColor(used ? scheme.Grad1() : kUnusedGrey);
    }
}

void TCalForm::stepDays(ShapeButton& button, int days)
{
    // Counts from the calendar's selected date: 10 March with 14 shows 24 March.
    showDate(Calendar->selectedDate().addDays(days));
    afterStep(button);
}

void TCalForm::NowBtnClick()
{
    showDate(services_.today());
    afterStep(*NowBtn);
    // Turned off again after afterStep's own check, so Today leaves the heading still.
    CalHead->setBlinking(false);
}

void TCalForm::NextWeekBtnClick()
{
    stepDays(*NextWeekBtn, 7);
}

void TCalForm::PrevWeekBtnClick()
{
    stepDays(*PrevWeekBtn, -7);
}

void TCalForm::Next2WeekBtnClick()
{
    stepDays(*Next2WeekBtn, 14);
}

void TCalForm::Prev2WeekBtnClick()
{
    stepDays(*Prev2WeekBtn, -14);
}

void TCalForm::stepMonths(ShapeButton& button, int months)
{
    // CalendarSteps::Months does the month arithmetic; the result goes through showDate like any
    // other step.
    showDate(CalendarSteps::Months(Calendar->selectedDate(), months));
    afterStep(button);
}

void TCalForm::stepYears(ShapeButton& button, int years)
{
    // Years yields a series of days, each shown in turn, so the heading updates for each;
    // afterStep colours the button once, after the last.
    for (const QDate& day : CalendarSteps::Years(Calendar->selectedDate(), years))
        showDate(day);
    afterStep(button);
}

void TCalForm::NextMonthBtnClick()
{
    stepMonths(*NextMonthBtn, 1);
}

void TCalForm::PrevMonthBtnClick()
{
    stepMonths(*PrevMonthBtn, -1);
}

void TCalForm::NextYrBtnClick()
{
    stepYears(*NextYrBtn, 1);
}

void TCalForm::PrevYrBtnClick()
{
    stepYears(*PrevYrBtn, -1);
}

void TCalForm::CloseBtnClick()
{
    // Only closes the dialog; nothing is written here.
    close();
}
