#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "records/selection/SelectionPlan.h"

class Dataset;

enum class DiaryItem { All, Tag, FindText, WithinDates };

// The selections of the Diary selector, each ordered by Date.
class DiarySelection {
public:
    // What "Find Text" with an empty answer shows over all rows.
    static const QString NoTextMessage;
    static const QString NoTagMessage;
    // Any failure of the Diary selection.
    static const QString QueryErrorMessage;

    // The item the selector's text names; none for a text typed that names none.
    static std::optional<DiaryItem> item(const QString& selectorText);
    // "All" always returns to all rows; the other items need a tagged row
    // among the rows held, else the page shows NoTagMessage instead.
    static bool needsTaggedRow(DiaryItem item) { return item != DiaryItem::All; }
    // The rows held whose Tag is exactly "y", counted without moving the cursor.
    static int CountTagged(const Dataset& diary);

    static SelectionPlan all();
    static SelectionPlan tagged();
    // Notes that hold the text, with case; an empty text selects all rows.
    static SelectionPlan findText(const QString& text);
    // Both ends included.
    static SelectionPlan withinDates(const QDate& first, const QDate& last);
};
