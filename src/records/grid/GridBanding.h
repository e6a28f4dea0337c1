#pragma once

struct DBGridCell;
struct DBGridCellStyle;
struct ProgramSettings;

// The client and ledger grids band every other row of their current order
// (the 1st, 3rd, 5th ...) and draw the current row and the focused cell bold
// on the current-row colour.
class GridBanding {
public:
    static void DrawColumnCell(const ProgramSettings& settings, const DBGridCell& cell,
                               DBGridCellStyle& style);
};
