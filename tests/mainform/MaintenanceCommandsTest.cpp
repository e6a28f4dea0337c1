/*
 * Tests the hidden maintenance buttons and the Extras menu on a main window whose database was
 * built with no unique record numbers. Each test seeds rows with raw SQL or AppendRow, refreshes
 * the dataset, presses a hidden button, then reads columns back straight from the table. The
 * scripted services must consume every expected message, input or exception, which TearDown
 * verifies. After a correction walks the rows, the test checks that the dataset is back in Browse
 * with its controls enabled and no override cursor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include "MainFormFixture.h"
#include "common/RecordSchema.h"
#include "mainform/MaintenanceCommands.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientFixes.h"
#include "records/clients/ClientsPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/MouseInput.h"

namespace {

// The hidden buttons are pressed the way the mouse would, so what escapes a
// handler reaches the program-wide handler.
void PressHidden(TMainForm& form, const char* name)
{
    // A missing button ends this helper at once through ASSERT; a visible or focusable one is only
    // reported, and the click still happens.
    auto* button = form.findChild<ShapeButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->isVisible()) << name;
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name;
    ClickByMouse(*button);
}

// Books made before record numbers were checked: a Ref may repeat.
class Maintenance : public MainFormFixture {
protected:
    // The tables are created before the window opens, with uniqueKey cleared on every column, so
    // repeated Refs can be inserted later; the inner block closes this connection before the
    // window starts.
    void SetUp() override
    {
        {
            Connection c;
            c.open(services.paths.dataFolder + "Quillora.db", true);
            std::vector<TableSchema> tables = RecordTables();
            for (TableSchema& table : tables)
                for (ColumnSchema& column : table.columns)
                    column.uniqueKey = false;
            CreateTables(c, tables);
        }
        createAndShow();
        ASSERT_FALSE(terminated());
        services.scripted().verifyAllConsumed();
    }
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    AppState& state() { return form->state(); }
    void sql(const QString& text) { state().FDCon.execute(text); }
    // Reads one column from the table itself in rowid order, writing <null> for nulls, so checks
    // see what was stored and not the dataset's current sort.
    QStringList column(const QString& table, const QString& field)
    {
        Dataset probe(state().FDCon);
        probe.setSQL(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(field, table));
        probe.open();
        QStringList values;
        for (probe.First(); !probe.Eof(); probe.Next())
            values << (probe.FieldByName(field).IsNull() ? "<null>" : probe.FieldByName(field).AsString());
        return values;
    }
    // Called after a button walks a dataset: it must be in Browse, its controls enabled, and no
    // busy cursor left set.
    void expectWalkRestored(Dataset& rows)
    {
        EXPECT_EQ(rows.state(), DatasetState::Browse);
        EXPECT_FALSE(rows.ControlsDisabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
};

TEST_F(Maintenance, RefChecksShowOneBoxPerRepeatedNeighbourInRefOrderWhateverTheSort)
{
    struct Case {
        QList<int> refs;
        int boxes;
    };
    // Boxes counts neighbours with equal Refs once sorted by Ref: {1,2,2,2} has two equal adjacent
    // pairs, so two boxes; {3,2,1,2} sorts to 1,2,2,3, so one.
    const Case cases[] = {{{1, 2, 2, 3}, 1}, {{1, 2, 3}, 0}, {{1, 2, 2, 2}, 2}, {{3, 2, 1, 2}, 1}};
    struct Ledger {
        const char* table;
        const char* button;
        const char* amount; // balanced against Bank, so leaving a row draws no warning
        Dataset& rows;
    };
    // B3 checks the Expense table and B5 the Income table, each through its page's dataset.
    const Ledger ledgers[] = {{"Expense", "B3", "Office", state().Expend},
                              {"Income", "B5", "Sales", state().Income}};
    for (const Ledger& ledger : ledgers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(ledger.button + QString(" %1 refs").arg(c.refs.size()).toStdString());
            sql(QString("DELETE FROM %1").arg(ledger.table));
            // Dates run against the record numbers, so a Date sort would put other rows side by side.
            int day = 28;
            // day starts at 28 and falls by one per row, so later Refs get earlier days.
            for (int ref : c.refs)
                sql(QString("INSERT INTO %1 (Ref, Date, %2, Bank) VALUES (%3, '2024-03-%4', 5, 5)")
                        .arg(ledger.table, ledger.amount)
                        .arg(ref)
                        .arg(day--));
            ledger.rows.Refresh();
            // Sorting by Date first shows that the check re-sorts by Ref itself; the SQL, index
            // and row count below show the dataset reopened in Ref order with no row lost.
            ledger.rows.setIndexFieldNames("Date");
            for (int i = 0; i < c.boxes; ++i)
                services.scripted().expectMessage("Duplicate");

            PressHidden(*form, ledger.button);

            services.scripted().verifyAllConsumed();
            EXPECT_EQ(ledger.rows.sql(), QString("SELECT * FROM %1\r\nORDER by Ref").arg(ledger.table));
            EXPECT_EQ(ledger.rows.indexFieldNames(), "Ref");
            EXPECT_EQ(ledger.rows.RecordCount(), c.refs.size());
            expectWalkRestored(ledger.rows);
        }
    }
}

// For Names the repeated Ref 2 draws one Problem message instead of Duplicate boxes, and the
// Surname index is replaced by Ref.
TEST_F(Maintenance, ClientRefCheckSaysProblemAndLeavesTheListInRefOrder)
{
    for (int ref : {2, 1, 2})
        sql(QString("INSERT INTO Names (Ref, Surname) VALUES (%1, 'S%1')").arg(ref));
    state().Names.Refresh();
    state().Names.setIndexFieldNames("Surname");
    services.scripted().expectMessage("Problem");

    PressHidden(*form, "RefChekNames");

    EXPECT_EQ(state().Names.indexFieldNames(), "Ref");
}

class MaintenanceClients : public Maintenance {
protected:
    void addClients(const QList<std::pair<int, QString>>& rows)
    {
        // The text "<null>" stands for a real null in Wstate.
        for (const auto& [ref, wstate] : rows)
            AppendRow(state().Names, {{"Ref", ref}, {"Surname", QString("S%1").arg(ref)},
                                      {"Wstate", wstate == "<null>" ? QVariant() : QVariant(wstate)}});
    }
};

// The corrections themselves are tested in tests/records/clients and
// tests/records/ledgers; here, that each hidden button runs its correction
// with the page's own controls.
TEST_F(MaintenanceClients, TheHiddenClientButtonsRunTheirCorrectionsWithThePagesControls)
{
    // B6 asks for a string and its replacement; both NSW rows become QLD and focus goes back to
    // the names grid.
    form->PageControl->setCurrentWidget(form->TabClients);
    addClients({{1, "NSW"}, {2, "VIC"}, {4, "NSW"}});
    state().Names.setIndexFieldNames("Ref");
    services.scripted().expectInput("Enter String", "NSW");
    services.scripted().expectInput("Enter Replacement String", "QLD");
    PressHidden(*form, "B6");
    EXPECT_EQ(column("Names", "Wstate"), QStringList({"QLD", "VIC", "QLD"}));
    EXPECT_EQ(form->focusWidget(), form->TabClients->NamesGrid);

    sql("UPDATE Names SET Tag = 'y' WHERE Ref = 1");
    state().Names.Refresh();
    PressHidden(*form, "B8"); // the page's clear-tags button first
    EXPECT_EQ(column("Names", "Tag"), QStringList({"<null>", "<null>", "y"}));
    expectWalkRestored(state().Names);

    sql("UPDATE Names SET Notes = 'called'");
    state().Names.Refresh();
    form->TabClients->NamesCombo->setCurrentIndex(2);
    int pauses = 0;
    // The pause hook is replaced by a counter, one call per cleared row: three clients give three.
    form->maintenance().clients().setNotesPause([&pauses] { ++pauses; });
    PressHidden(*form, "Button2");
    EXPECT_EQ(column("Names", "Notes"), QStringList(3, "<null>"));
    EXPECT_EQ(pauses, 3);
    // After the notes are cleared the combo is expected back at its first entry.
    EXPECT_EQ(form->TabClients->NamesCombo->currentIndex(), 0);
}

class MaintenanceExpenses : public Maintenance {
protected:
    void addExpense(const QMap<QString, QVariant>& values) { AppendRow(state().Expend, values); }
};

TEST_F(MaintenanceExpenses, TheHiddenExpenseButtonsRunTheirCorrections)
{
    // Button5 turns the category R&M into RM; ClrExpBtn turns a zero Tax into null.
    addExpense({{"Cat", "R&M"}, {"Tax", 0.0}, {"Office", 5}, {"Bank", 5}});

    PressHidden(*form, "Button5");
    EXPECT_EQ(column("Expense", "Cat"), QStringList({"RM"}));
    PressHidden(*form, "ClrExpBtn");
    EXPECT_EQ(column("Expense", "Tax"), QStringList({"<null>"}));
    expectWalkRestored(state().Expend);
}

TEST_F(MaintenanceExpenses, APostRefusedHalfwayKeepsTheRowsBeforeAndIsReportedOnce)
{
    for (int i = 0; i < 4; ++i)
        addExpense({{"Cat", "R&M"}, {"Office", 5}, {"Bank", 5}});
    // The trigger refuses the update of the row with Ref 3, so the first two rows keep RM, rows 3
    // and 4 keep R&M, and the error must reach the log exactly once.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON Expense WHEN NEW.Ref = 3 "
        "BEGIN SELECT RAISE(ABORT, 'the disk refused it'); END");
    services.scripted().expectException("the disk refused it");

    PressHidden(*form, "Button5");

    EXPECT_EQ(column("Expense", "Cat"), QStringList({"RM", "RM", "R&M", "R&M"}));
    expectWalkRestored(state().Expend);
    QFile log(services.paths.logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("the disk refused it"), 1);
}

TEST_F(Maintenance, RowCountMovesOnceMoreThanTheDiaryHoldsRows)
{
    const int held = state().Diary.RecordCount();
    // The shown count is one more than the rows held: a diary with 10 rows gives 11.
    services.scripted().expectMessage(QString::number(held + 1));
    PressHidden(*form, "CntBtn");
    EXPECT_FALSE(state().Diary.ControlsDisabled());
}

TEST_F(Maintenance, HiddenExtrasShowTheComputerNameAndConvertAJpeg)
{
    EXPECT_FALSE(form->Extras1->menuAction()->isVisible());
    // Only the first 15 characters of the host name are expected, both in the message and in
    // ComputerName.
    const QString name = QSysInfo::machineHostName().left(15);
    services.scripted().expectMessage(name);
    form->GetCompName1->trigger();
    EXPECT_EQ(form->maintenance().ComputerName, name);

    QTemporaryDir dir;
    const QString jpeg = dir.filePath("Logo.JPG");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(jpeg, "JPEG"));
    services.scripted().answerOpenFile(jpeg);
    form->ConvertJPG2BMP->trigger();
    // The conversion writes a bitmap with the same base name next to the picture, here Logo.bmp,
    // keeping the 8 by 6 size.
    const QImage bitmap(dir.filePath("Logo.bmp"), "BMP");
    EXPECT_EQ(bitmap.size(), QSize(8, 6));

    const QString notJpeg = dir.filePath("Notes.JPG");
    QFile text(notJpeg);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    services.scripted().answerOpenFile(notJpeg);
    // A file that is not a JPEG raises an exception naming it with native separators, and no
    // bitmap is written.
    services.scripted().expectException(QDir::toNativeSeparators(notJpeg) + " is not a JPEG picture.");
    form->ConvertJPG2BMP->trigger();
    EXPECT_FALSE(QFile::exists(dir.filePath("Notes.bmp")));

    // A cancelled dialog must lead to no further message; TearDown checks that nothing is left
    // unconsumed.
    services.scripted().answerOpenFile(QString()); // cancelled
    form->ConvertJPG2BMP->trigger();
}

} // namespace
