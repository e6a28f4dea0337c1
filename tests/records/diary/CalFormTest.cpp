/*
 * Tests TCalForm, a calendar window built over a ProgramSettings colour scheme and TestServices,
 * whose today() gives a fixed day. The step buttons move the selected date. CalHead shows the day
 * and blinks whenever the date is away from today. Only the step button last clicked keeps the
 * scheme's gradient; the other step buttons turn grey. CalendarSteps' month and year arithmetic,
 * which clamps to the end of a month, is tested on its own.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>

#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/diary/CalendarSteps.h"
#include "records/diary/TCalForm.h"
#include "shell/settings/ProgramSettings.h"
#include "support/TestServices.h"

namespace {

QDate CalDay(const char* iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

class CalFormTest : public ::testing::Test {
protected:
    // The form is shown before each test body runs.
    CalFormTest() { form.show(); }
    static ProgramSettings Scheme()
    {
        // Only the colour strings are set; the other settings keep their defaults.
        ProgramSettings s;
        s.Grad1Str = "clBlue";
        s.Grad2Str = "clLime";
        s.Grad3Str = "$00BBFFFF";
        s.Grad4Str = "$00FF9191";
        s.StartColStr = "clLime";
        return s;
    }
    // True when the button shows the scheme's gradient, lime to blue.
    static bool InScheme(const ShapeButton* b)
    {
        // A button counts as in the scheme only when it runs from pure green at the start to pure
        // blue at the end.
        return b->startColor() == QColor(Qt::green) && b->endColor() == QColor(Qt::blue);
    }
    static bool Grey(const ShapeButton* b)
    {
        return b->startColor() == QColor(0x808080) && b->endColor() == QColor(0x808080);
    }
    std::vector<ShapeButton*> buttons() const
    {
        // These are the nine step buttons; CloseBtn is left out and checked on its own.
        return {form.NowBtn,      form.NextWeekBtn,  form.Next2WeekBtn, form.NextMonthBtn, form.NextYrBtn,
                form.PrevWeekBtn, form.Prev2WeekBtn, form.PrevMonthBtn, form.PrevYrBtn};
    }

    TestServices services;
    ProgramSettings settings = Scheme();
    TCalForm form{settings, services};
};

TEST_F(CalFormTest, OpensOnTodaySteadyInTheSchemeAndTodayKeepsItSteady)
{
    EXPECT_EQ(form.windowTitle(), " Calendar");
    EXPECT_EQ(form.Calendar->selectedDate(), services.today());
    EXPECT_EQ(form.Calendar->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(form.CalHead->text(), "Monday, 14 December, 2026,");
    EXPECT_FALSE(form.CalHead->blinking());
    EXPECT_EQ(form.CalHead->blinkColor(), QColor(Qt::black));
    EXPECT_EQ(BackgroundColour(*form.Calendar), QColor(0xFF, 0xFF, 0xBB));
    for (const ShapeButton* b : buttons())
        EXPECT_TRUE(InScheme(b)) << b->objectName().toStdString();
    EXPECT_TRUE(InScheme(form.CloseBtn));

    // Qt tells no change for the date already shown; the heading still takes the change format.
    form.NowBtn->click();
    EXPECT_EQ(form.CalHead->text(), "Monday, 14 December , 2026");
    EXPECT_FALSE(form.CalHead->blinking());
}

TEST_F(CalFormTest, EachStepButtonLandsOnItsDayAndTheHeadingBlinksAwayFromToday)
{
    struct Case {
        const char* from;
        // A pointer to member lets one table drive every step button.
        ShapeButton* TCalForm::*button;
        const char* to;
        const char* heading;
    };
    const Case cases[] = {
        {"2025-01-31", &TCalForm::NextMonthBtn, "2025-02-28", "Friday, 28 February , 2025"},
        {"2024-01-31", &TCalForm::NextMonthBtn, "2024-02-29", "Thursday, 29 February , 2024"},
        {"2024-03-31", &TCalForm::PrevMonthBtn, "2024-02-29", nullptr},
        {"2026-12-31", &TCalForm::NextMonthBtn, "2027-01-31", nullptr},
        {"2024-02-29", &TCalForm::NextYrBtn, "2025-02-28", nullptr},
        {"2024-02-29", &TCalForm::PrevYrBtn, "2023-02-28", nullptr},
        {"2027-12-14", &TCalForm::PrevYrBtn, "2026-12-14", "Monday, 14 December , 2026"},
        {"2026-12-14", &TCalForm::Next2WeekBtn, "2026-12-28", nullptr},
        {"2026-12-14", &TCalForm::Prev2WeekBtn, "2026-11-30", nullptr},
        {"2026-12-07", &TCalForm::NextWeekBtn, "2026-12-14", nullptr},
        {"2026-12-14", &TCalForm::PrevWeekBtn, "2026-12-07", nullptr},
        {"2020-05-05", &TCalForm::NowBtn, "2026-12-14", nullptr},
    };
    for (const Case& c : cases) {
        // The date is set first, so each click steps from the case's own start day.
        form.Calendar->setSelectedDate(CalDay(c.from));
        (form.*c.button)->click();
        const QDate shown = form.Calendar->selectedDate();
        EXPECT_EQ(shown, CalDay(c.to)) << c.from;
        // A null heading means the case checks only the date and the blink.
        if (c.heading) {
            EXPECT_EQ(form.CalHead->text(), c.heading);
        }
        // The heading blinks exactly when the date shown is not today.
        EXPECT_EQ(form.CalHead->blinking(), shown != services.today()) << c.from;
    }
}

TEST_F(CalFormTest, OnlyTheLastStepButtonKeepsTheSchemeAndADayClickLeavesTheButtons)
{
    // After one click, the clicked button keeps the scheme and all eight others are grey.
    form.Next2WeekBtn->click();
    for (const ShapeButton* b : buttons())
        EXPECT_TRUE(b == form.Next2WeekBtn ? InScheme(b) : Grey(b)) << b->objectName().toStdString();

    // A day picked in the calendar moves the heading, not the buttons.
    form.Calendar->setSelectedDate(CalDay("2026-12-14"));
    EXPECT_EQ(form.CalHead->text(), "Monday, 14 December , 2026");
    EXPECT_FALSE(form.CalHead->blinking());
    form.Calendar->setSelectedDate(CalDay("2026-12-15"));
    EXPECT_TRUE(form.CalHead->blinking());
    for (const ShapeButton* b : buttons())
        EXPECT_TRUE(b == form.Next2WeekBtn ? InScheme(b) : Grey(b));

    form.NowBtn->click();
    EXPECT_TRUE(InScheme(form.NowBtn));
    EXPECT_TRUE(Grey(form.Next2WeekBtn));
    EXPECT_FALSE(form.CalHead->blinking());
}

TEST(CalendarStepsTest, MonthsClampToTheMonthsEndAndYearsPassThroughThe28th)
{
    // Thirteen months back from 2025-03-31 lands in February 2024, which is clamped to its last
    // day, the 29th.
    EXPECT_EQ(CalendarSteps::Months(CalDay("2025-01-31"), 1), CalDay("2025-02-28"));
    EXPECT_EQ(CalendarSteps::Months(CalDay("2025-03-31"), -13), CalDay("2024-02-29"));
    EXPECT_EQ(CalendarSteps::Months(CalDay("2025-05-15"), 0), CalDay("2025-05-15"));
    // A year step from a leap day gives two dates, the 28th of the start year and then the target.
    // Any other start gives just the target.
    EXPECT_EQ(CalendarSteps::Years(CalDay("2024-02-29"), 4),
              (std::vector<QDate>{CalDay("2024-02-28"), CalDay("2028-02-28")}));
    EXPECT_EQ(CalendarSteps::Years(CalDay("2025-03-01"), -1), std::vector<QDate>{CalDay("2024-03-01")});
}

} // namespace
