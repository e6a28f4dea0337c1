#pragma once

class AppState;
class Dataset;

// Numbering of new client, expense and income rows: a row posted without a
// Ref takes the next number of its table's counter; the counters start from
// the highest Ref each table holds when the main window is shown.
class RecordCounters {
public:
    // Hooks the numbering onto the before-post events of Names, Expend and
    // Income and the after-delete event of Names.
    explicit RecordCounters(AppState& state);

    void InitExpendRef();
    void InitIncomeRef();
    void InitNamesRef();

    void NamesBeforePost(Dataset& dataset);
    void ExpendBeforePost(Dataset& dataset);
    void IncomeBeforePost(Dataset& dataset);
    void NamesAfterDelete(Dataset& dataset);

private:
    AppState& state_;
};
