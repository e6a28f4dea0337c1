#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "records/selection/SelectionMaps.h"

class Dataset;

// What one run of a page's selection does to its query and header: the new
// SQL text with the values it binds, the client index fields, and what the
// page does around it.
struct SelectionPlan {
    // False when the query is left alone (the Clients birthday tool).
    bool runsQuery = true;
    QString sql;
    std::vector<std::pair<QString, QVariant>> params;
    // None: the query keeps the index fields it has.
    std::optional<QString> indexFields;
    // SelField's new value; none: SelField stays.
    std::optional<QString> selField;
    // The filter edit's new text. Setting it runs the page's selection once
    // more, nested, with that text; this plan already uses it.
    std::optional<QString> filterRewrite;
    int cursor = CursorStays;
    bool focusFilter = false;
    // Clients "DOB Tool": the page runs the birthday tagging instead.
    bool runBirthdayTool = false;
    // Clients "Ref": the page asks the number and binds it (BindRefAnswer).
    bool asksRef = false;
};

// Posts a pending edit, closes the query, gives it the plan's SQL and values,
// opens it and then sets the index fields. A plan that runs no query leaves
// the data set alone.
void ApplySelection(Dataset& query, const SelectionPlan& plan);
