#pragma once

class AppState;
class Dialogs;

// Connects the database file and opens the four record queries with all
// their rows. A first run (no data folder or no file) gets the folder and a
// file with the four empty tables. A file that cannot be opened or lacks a
// table or column gives "Sorry, Nobody Home" and "Do you wish to Quit ?":
// Yes is to end the program (quitChosen(); the caller ends the run), No goes
// on with the queries that did not open closed.
class DatabaseOpener {
public:
    DatabaseOpener(AppState& state, Dialogs& dialogs);

    // True when all four queries are open.
    bool OpenDatabase();
    // True when the last OpenDatabase failed and the user answered Yes to quitting.
    bool quitChosen() const { return quitChosen_; }

private:
    void connect();

    AppState& state_;
    Dialogs& dialogs_;
    bool quitChosen_ = false;
};
