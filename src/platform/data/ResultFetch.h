#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "platform/data/BlockArena.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Param.h"
#include "platform/data/RowStore.h"

class Connection;

// A SQL text's whole result as a data set holds it: the fields as the
// statement describes them and every row.
struct FetchedResult {
    std::vector<FieldDef> defs;
    RowStore rows;
};

// Runs the text with its parameters and reads every row in the text's order:
// its ORDER BY done here where OrderByInMemory proves that the engine's order
// (when `orderByInMemory` allows it), a large result read in parts where
// SplitFetch can. The rows fill the blocks of `spare` (taken once the
// statement is ready) and are numbered in their order from `nextSeq` on,
// which is left past the last.
FetchedResult FetchResult(Connection& connection, const QString& sql, const std::vector<Param>& params,
                          bool orderByInMemory, BlockArena& spare, quint64& nextSeq);
