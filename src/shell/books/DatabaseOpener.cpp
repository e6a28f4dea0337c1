/*
 * Connects state_.FDCon only when it is not yet connected, making the data folder and, for a file
 * that does not exist, a new file with the record tables, then checks the tables on every connect.
 * OpenDatabase catches any std::exception from connecting or from opening the four queries and
 * turns it into the two dialogs, so the caller sees only the returned bool and quitChosen().
 */
#include "shell/books/DatabaseOpener.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "common/Dialogs.h"
#include "common/RecordSchema.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/os/UserFolders.h"
#include "shell/AppState.h"

DatabaseOpener::DatabaseOpener(AppState& state, Dialogs& dialogs) : state_(state), dialogs_(dialogs) {}

void DatabaseOpener::connect()
{
    const QString file = state_.paths.DatabaseFileName;
    if (!MakePrivateFolder(state_.paths.DataFolder))
        throw DatabaseError(QStringLiteral("The data folder %1 cannot be made").arg(state_.paths.DataFolder));
    // Tested before the open call, so the answer describes the file as it was found.
    const bool firstRun = !QFileInfo::exists(file);
    state_.FDCon.open(file, firstRun);
    if (firstRun) {
        try {
            CreateTables(state_.FDCon, RecordTables());
        } catch (...) {
            // An empty file left behind would fail every later start.
            state_.FDCon.close();
            QFile::remove(file);
            throw;
        }
    }
    // Runs on both paths, so a newly created file is checked the same way as one found on disk.
    VerifyTables(state_.FDCon, RecordTables());
}

bool DatabaseOpener::OpenDatabase()
{
    bool opened = false;
    // Cleared on every call so that a Yes answered after an earlier failure does not carry over.
    quitChosen_ = false;
    try {
        if (!state_.FDCon.connected())
            connect();
        // A query that throws ends the loop, so the queries after it in this list are not opened.
        for (Dataset* query : {&state_.Diary, &state_.Names, &state_.Expend, &state_.Income})
            query->open();
        opened = true;
    } catch (const std::exception&) {
        dialogs_.ShowMessage(QStringLiteral("Sorry, Nobody Home"));
        quitChosen_ = dialogs_.MessageDlg(QStringLiteral("Do you wish to Quit ?"), MsgType::Confirmation,
                                          mbYesNo) == ModalResult::Yes;
    }
    return opened;
}
