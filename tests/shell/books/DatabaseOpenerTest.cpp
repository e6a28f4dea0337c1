/*
 * Tests how DatabaseOpener opens the database file in the data folder into the four record
 * datasets. A first run creates the folder and the empty tables without any dialog. A file that
 * lacks a table, or is not a database, gives the scripted message and then the quit question.
 * OpenDatabase then returns false, and quitChosen tells whether the answer was Yes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/RecordSchema.h"
#include "platform/data/Schema.h"
#include "shell/AppState.h"
#include "shell/books/DatabaseOpener.h"
#include "support/TestServices.h"

namespace {

class DatabaseOpenerTest : public ::testing::Test {
protected:
    TestServices services;
    AppState state{FixedPaths::From(services.paths)};
    DatabaseOpener opener{state, *services.dialogs};
};

TEST_F(DatabaseOpenerTest, FirstRunMakesTheFolderAndTheFourEmptyTables)
{
    QDir(services.paths.dataFolder).removeRecursively();
    ASSERT_TRUE(opener.OpenDatabase());

    EXPECT_TRUE(QFile::exists(services.paths.dataFolder + "Quillora.db"));
    // The mask holds Qt's group and other permission bits, so the new data folder must be open to
    // its owner only.
    EXPECT_EQ(QFile(services.paths.dataFolder).permissions() & 0x0077, 0);
    for (Dataset* q : {&state.Diary, &state.Names, &state.Expend, &state.Income}) {
        EXPECT_TRUE(q->active()) << q->name().toStdString();
        EXPECT_EQ(q->RecordCount(), 0);
    }
    EXPECT_EQ(state.Expend.sql(), "select * from expense ORDER BY Ref COLLATE NOCASE ASC");
    EXPECT_EQ(state.Income.indexFieldNames(), "Date;Bus;Incom;Sourc;Ref");
    EXPECT_EQ(state.Names.keyFields(), "Ref");
    EXPECT_TRUE(services.scripted().shown().isEmpty());
}

TEST_F(DatabaseOpenerTest, AMissingTableGivesTheTwoMessagesAndYesChoosesToQuit)
{
    {
        // The block ends the connection object's life before the opener reads the same file.
        Connection c;
        c.open(services.paths.dataFolder + "Quillora.db", true);
        std::vector<TableSchema> three = RecordTables();
        three.pop_back(); // no Income table
        CreateTables(c, three);
    }
    services.scripted().expectMessage("Sorry, Nobody Home");
    services.scripted().expectConfirm("Do you wish to Quit ?", ModalResult::Yes);
    EXPECT_FALSE(opener.OpenDatabase());
    EXPECT_TRUE(opener.quitChosen());
    services.scripted().verifyAllConsumed();
}

TEST_F(DatabaseOpenerTest, NoGoesOnWithoutData)
{
    {
        QFile notADatabase(services.paths.dataFolder + "Quillora.db");
        ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write(QByteArray(4096, 'x'));
    }
    services.scripted().expectMessage("Sorry, Nobody Home");
    services.scripted().expectConfirm("Do you wish to Quit ?", ModalResult::No);
    EXPECT_FALSE(opener.OpenDatabase());
    EXPECT_FALSE(opener.quitChosen());
    // Answering No leaves the datasets closed, so the run goes on with no data open.
    EXPECT_FALSE(state.Diary.active());
    services.scripted().verifyAllConsumed();
}

} // namespace
