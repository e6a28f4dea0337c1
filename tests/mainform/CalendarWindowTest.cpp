/*
 * Tests that the Calendar menu item opens the calendar window on today and that stepping and
 * picking dates in it leaves the diary page's date, current row and state as they were.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>

#include "MainFormFixture.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPage.h"
#include "records/diary/TCalForm.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/ModalWindow.h"

namespace {

using CalendarWindow = StartedMainForm;

TEST_F(CalendarWindow, TheMenuItemOpensTheCalendarOnTodayAndTheDiaryStaysAsItWas)
{
    Dataset& diary = form->state().Diary;
    AppendRow(diary, {{"Date", QDate(2026, 11, 3)}, {"Day", "dentist"}});
    // The diary sits on 3 Nov 2026, a date away from the one the calendar is expected to open on.
    form->TabDiary->SetCalendarDate(QDate(2026, 11, 3));
    const int rows = diary.RecordCount();
    const QString note = diary.FieldByName("Day").AsString();

    const bool opened =
        UseModalWindow<TCalForm>([this] { form->Calendar1->trigger(); },
                                 [](TCalForm& cal) {
                                     // The window opens on today's date, 14 Dec 2026 here, and not
                                     // on the diary's date.
                                     EXPECT_EQ(cal.Calendar->selectedDate(), QDate(2026, 12, 14));
                                     // Stepping year and month and picking a leap day inside the
                                     // window must not reach the diary.
                                     cal.NextYrBtn->click();
                                     cal.NextMonthBtn->click();
                                     cal.Calendar->setSelectedDate(QDate(2028, 2, 29));
                                     cal.CloseBtn->click();
                                     EXPECT_FALSE(cal.isVisible());
                                 });
    EXPECT_TRUE(opened);
    // Closing the window leaves no calendar child on the form.
    EXPECT_TRUE(form->findChildren<TCalForm*>().isEmpty());
    EXPECT_EQ(form->TabDiary->Calendar->selectedDate(), QDate(2026, 11, 3));
    EXPECT_EQ(diary.FieldByName("Date").AsDate(), QDate(2026, 11, 3));
    EXPECT_EQ(diary.FieldByName("Day").AsString(), note);
    EXPECT_EQ(diary.RecordCount(), rows);
    EXPECT_EQ(diary.state(), DatasetState::Browse);
}

} // namespace
