#pragma once

#include "platform/data/RowWalk.h"

// A correction over every row a data set holds: a pending edit is posted
// first, then each row held is visited once through RowWalk with the bound
// controls still and the hourglass shown. A post the database refuses stops
// the edit there (the rows before keep their change); controls and cursor
// come back and the error goes on to the program-wide handler.
class BulkEdit {
public:
    static void Run(Dataset& rows, const RowWalk::Step& step);
};
