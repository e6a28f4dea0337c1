#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "records/selection/SelectionMaps.h"
#include "records/selection/SelectionPlan.h"

class Connection;

// The pure parts of a page's dual-field filter: the field names the window
// returns mapped to columns, the check against the table's real columns, the
// query with its two bound patterns, and the texts of the window's two stages.
class DualFilter {
public:
    // The column a display name stands for on the page ("Summary" is Bank;
    // Clients "DOB Tool" names none and gives empty). The whole text is
    // compared with case; any other text comes back unchanged.
    static QString Column(RecordPage page, const QString& displayName);
    // The table's own spelling of a column named with case ignored; none
    // when the table has no such column.
    static std::optional<QString> TableColumn(Connection& connection, const QString& table,
                                              const QString& name);
    // Every column of the page's table for the rows where column1 contains
    // value1 and column2 contains value2, the patterns bound; the columns
    // come from TableColumn. The page's index fields stay.
    static SelectionPlan Plan(RecordPage page, const QString& column1, const QString& value1,
                              const QString& column2, const QString& value2);

    static const QString Stage1Caption;
    static const QString Stage1Header;
    static QString Stage2Caption(RecordPage page);
    static QString Stage2Header(RecordPage page);
    static QStringList Stage1Lines(RecordPage page);
    static QStringList Stage2Lines(RecordPage page, const QString& field1, const QString& value1);

    static const QString ClearTagsQuestion;
    static const QString Aborted;
    static const QString IncorrectInputs;
};
