#pragma once

#include <QDate>
#include <functional>

#include "records/notes/NoteLines.h"

// What the diary searches do to the Diary page. The page fills these in; a
// test records them and replaces the pause, so no test sleeps.
struct DiaryView {
    // Focus the note memo and select the hit in the note it shows.
    std::function<void(const NoteHit& hit)> selectInNote;
    // Hold the selection on screen for one second, the window not responding.
    std::function<void()> pause;
    // Give the calendar this date (its change handling finds the day's row).
    std::function<void(const QDate& date)> showDay;
    // Click the page's Today button.
    std::function<void()> returnToToday;
};
