#pragma once

#include <QDate>
#include <QDialog>
#include <array>

class BlinkLabel;
class Clock;
class GradientPanel;
class QCalendarWidget;
class Services;
class ShapeButton;
struct ProgramSettings;

// The look-up calendar (menu "Calendar"): a month calendar that the step
// buttons move by weeks, months and years or back to today, under a heading
// that names the day shown and blinks while that day is not today. It reads
// and writes nothing and leaves the Diary page alone. The last step button
// used shows the scheme's gradient, the other eight plain grey. Creation
// raises ConvertError when a colour setting names no colour.
class TCalForm : public QDialog {
    Q_OBJECT
public:
    TCalForm(const ProgramSettings& settings, const Services& services, QWidget* parent = nullptr);

    void FormShow();
    // The heading and its blink for the calendar's date.
    void CalendarChange();
    void CloseBtnClick();
    void NowBtnClick();
    void NextWeekBtnClick();
    void Next2WeekBtnClick();
    void NextMonthBtnClick();
    void NextYrBtnClick();
    void PrevWeekBtnClick();
    void Prev2WeekBtnClick();
    void PrevMonthBtnClick();
    void PrevYrBtnClick();

    GradientPanel* CalHeadPanel;
    BlinkLabel* CalHead;
    GradientPanel* BodyPanel;
    QCalendarWidget* Calendar;
    ShapeButton* NowBtn;
    ShapeButton* NextWeekBtn;
    ShapeButton* Next2WeekBtn;
    ShapeButton* NextMonthBtn;
    ShapeButton* NextYrBtn;
    ShapeButton* PrevWeekBtn;
    ShapeButton* Prev2WeekBtn;
    ShapeButton* PrevMonthBtn;
    ShapeButton* PrevYrBtn;
    ShapeButton* CloseBtn;
    ::Clock* Clock;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ShapeButton* stepButton(const char* name, const QString& caption, const QString& hint,
                            void (TCalForm::*handler)());
    std::array<ShapeButton*, 9> stepButtons() const;
    // Gives the calendar a date; CalendarChange runs also when it shows that date already.
    void showDate(const QDate& date);
    void stepDays(ShapeButton& button, int days);
    void stepMonths(ShapeButton& button, int months);
    void stepYears(ShapeButton& button, int years);
    // The heading blinks again by the rule, and the button marks itself as the last one used.
    void afterStep(ShapeButton& button);

    const ProgramSettings& settings_;
    const Services& services_;
};
