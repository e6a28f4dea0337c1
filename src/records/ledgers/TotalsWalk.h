#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/data/Dataset.h"

// The walk behind a ledger page's "Sum": every row of the page's query, from
// the first to the end, with the grid still and the hourglass shown. Each
// step on raises the data set's BeforeScroll, so the summary check the page
// wires there warns once about every unbalanced row it leaves; the jump to
// the first row raises none, as the walk leaves the row it jumps from later.
// The grid and the cursor come back also when the walk throws; the last row
// is left current.
class TotalsWalk {
public:
    static void EachRow(Dataset& rows, const std::function<void(Dataset&)>& visit);

    // One total and the column it sums.
    template <class Totals> using Column = std::pair<double Totals::*, const char*>;

    // Walks the rows as EachRow does, counting them into `Count` and adding
    // each column's value (an empty field adds 0) to its total. The columns
    // are found by name once, at the first row, not on every row.
    template <class Totals, std::size_t N>
    static void SumColumns(Dataset& rows, Totals& totals, const Column<Totals> (&columns)[N])
    {
        std::vector<Field> fields;
        EachRow(rows, [&](Dataset& row) {
            if (fields.empty())
                for (const auto& column : columns)
                    fields.push_back(row.FieldByName(column.second));
            totals.Count += 1;
            for (std::size_t i = 0; i < N; ++i)
                totals.*columns[i].first += fields[i].AsFloat();
        });
    }

    // Sums the rows into fresh totals as SumColumns does and lets `derive`
    // fill what follows from the sums. `held` is emptied first and replaced
    // only by a finished walk, so a walk that throws leaves no partial sum
    // behind; the error goes on to the caller.
    template <class Totals, std::size_t N, class Derive>
    static void Resum(Dataset& rows, Totals& held, const Column<Totals> (&columns)[N], Derive derive)
    {
        held = Totals();
        Totals sums;
        SumColumns(rows, sums, columns);
        derive(sums);
        held = sums;
    }
};
