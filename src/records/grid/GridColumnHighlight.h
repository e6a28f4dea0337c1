#pragma once

class DBGridColumn;
struct ProgramSettings;

// The current column of a record grid stands out: its cells on the scheme's
// current-column colour and its title red; the client and ledger grids also
// make its title bold. Leaving the column gives it back the normal column
// colour and a black title.
class GridColumnHighlight {
public:
    static void Enter(DBGridColumn& column, const ProgramSettings& settings, bool boldTitle);
    static void Exit(DBGridColumn& column, const ProgramSettings& settings, bool boldTitle);
};
