#pragma once

class AppState;
class Dataset;
class DatabaseError;

// Numbering of new client, expense and income rows: a row posted without a
// Ref takes the next number of its table's counter; the counters start from
// the highest Ref each table holds when the main window is shown.
//
// Another program (or a number typed by hand into another row) may already
// hold the number given out. Such a post is refused by the engine; the
// numbering then reads the highest Ref the table really holds, gives the row
// the next one and writes it once more, so the row can still be saved. Only a
// second refusal reaches the caller, with the row left in its edit state.
class RecordCounters {
public:
    // Hooks the numbering onto the before-post and post-error events of
    // Names, Expend and Income and the after-delete event of Names.
    explicit RecordCounters(AppState& state);

    void InitExpendRef();
    void InitIncomeRef();
    void InitNamesRef();

    // The number an income copy replicated to a date takes at once, before
    // it is posted: the counter's next. Numbering leaves a row that has one
    // as it is, and a refused post does not give it back, so the counter
    // then skips it.
    static int TakeIncomeRef(AppState& state);

    void NamesBeforePost(Dataset& dataset);
    void ExpendBeforePost(Dataset& dataset);
    void IncomeBeforePost(Dataset& dataset);
    void NamesAfterDelete(Dataset& dataset);

    // True when the post should be written once more with a new number.
    bool NamesPostError(Dataset& dataset, const DatabaseError& refusal);
    bool ExpendPostError(Dataset& dataset, const DatabaseError& refusal);
    bool IncomePostError(Dataset& dataset, const DatabaseError& refusal);

    // The number the current post of a table gave its row (0 for none), and
    // whether it has been given a second one after a refusal.
    struct Assigned {
        int ref = 0;
        bool retried = false;
    };

private:
    AppState& state_;
    Assigned names_, expend_, income_;
};
