/*
 * Provides a fixture over RecordsDb that stores four diary days with CR LF notes and tags, then
 * opens them in date order keyed by Date. Its DiaryView writes each callback as a line in shown,
 * so a test can compare the whole sequence of selections, pauses, days and today calls.
 */
#pragma once

#include <QStringList>

#include "records/diary/DiaryView.h"
#include "records/RecordsDb.h"
#include "support/ScriptedDialogs.h"

// A small diary open by date, and a view that records what a search shows:
// "sel <start>+<length>", "pause", "day <yyyy-MM-dd>", "today".
class DiaryFixture : public RecordsDb {
protected:
    void SetUp() override
    {
        RecordsDb::SetUp();
        // char(13, 10) puts CR LF into the notes; the third day has a NULL tag.
        connection.execute("INSERT INTO Diary (Date, Day, Tag) VALUES "
                           "('2026-01-01', 'apple pie' || char(13, 10) || 'nothing' || char(13, 10) || "
                           "'apple again', 'y'),"
                           "('2026-01-02', 'no fruit', 'n'),"
                           "('2026-01-03', 'Apple upper' || char(13, 10) || 'big apple apple', NULL),"
                           "('2026-01-04', 'plain', 'y')");
        diary.setSQL("SELECT * FROM Diary ORDER BY Date");
        // With Date as both key and index field, Locate by date finds the single row for a day.
        diary.setKeyFields("Date");
        diary.setIndexFieldNames("Date");
        diary.open();
    }

    // TearDown checks that every scripted dialog answer was used.
    void TearDown() override { dialogs.verifyAllConsumed(); }

    DiaryView view()
    {
        return {[this](const NoteHit& h) { shown << QString("sel %1+%2").arg(h.start).arg(h.length); },
                [this] { shown << "pause"; },
                [this](const QDate& d) {
                    // Showing a day also moves the diary cursor, so checks made after a search see
                    // that day's row.
                    diary.Locate("Date", d);
                    shown << "day " + d.toString(Qt::ISODate);
                },
                [this] { shown << "today"; }};
    }

    QString note(const char* date)
    {
        // A separate dataset reads the stored note, whatever state the diary dataset is in.
        Dataset ds(connection);
        ds.setSQL("SELECT Day FROM Diary WHERE Date = :d");
        ds.setParam("d", QDate::fromString(date, Qt::ISODate));
        ds.open();
        return ds.FieldByName("Day").AsString();
    }

    Dataset diary{connection};
    ScriptedDialogs dialogs;
    QStringList shown;
};
