/*
 * Tests the main form's data-correction tools. They are the tool window (TFixerForm), which
 * changes one field's value across the rows a page holds, and the Modify Records selection window
 * (TSelectionForm) with its FixIt button that writes empty files named by table. The FixerTools
 * fixture adds expense rows, shows a page, opens the tool window modally through Tools1Click and
 * drives it with change. change scripts the confirm built from the window's Pending text and, on
 * Yes, the Rearranged message. Outcomes are read from stored table columns, the dataset's held
 * rows, and the window's count and Go colours. Helpers at the top pick combo entries as a user
 * would and check that status-bar hints are drawn in full.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusTipEvent>

#include "MainFormFixture.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/fixer/TFixerForm.h"
#include "records/fixer/TSelectionForm.h"
#include "records/ledgers/ExpensesPage.h"
#include "shell/AppState.h"
#include "shell/windows/TMsgForm.h"
#include "support/DatasetRows.h"
#include "support/ListInput.h"
#include "support/ModalWindow.h"
#include "support/MouseInput.h"

namespace {

// Emits activated by hand, since setCurrentIndex alone does not. A missing entry fails the test
// and returns before the box is touched.
void Choose(QComboBox& box, const QString& entry)
{
    const int index = box.findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    box.setCurrentIndex(index);
    emit box.activated(index);
}

// Runs of pixel rows holding ink in the bar's message area: one a drawn line of text.
int InkedLines(HintStatusBar& bar)
{
    // A pixel row counts as ink when any pixel in the message area is darker than gray 100.
    const QImage shot = bar.grab().toImage();
    const QRect area = bar.messageArea();
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = qGray(shot.pixel(x, y)) < 100;
        // Counts only the step from blank to ink. For example, rows inked, inked, blank, inked
        // give 2.
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

// The control's hint in the window's status bar: every line shown, in full.
void ExpectHintShownWhole(HintStatusBar& bar, QWidget& control)
{
    const QString hint = control.statusTip();
    // A status-tip event is what hovering sends, so the bar receives the hint the same way.
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(&control, &tip);
    ASSERT_EQ(bar.currentMessage(), hint);
    const QRect area = bar.messageArea();
    // Measured without word wrap, so both the widest line and the total height must fit the
    // message area.
    const QRect text = bar.fontMetrics().boundingRect(QRect(QPoint(), area.size()), Qt::AlignLeft, hint);
    EXPECT_LE(text.width(), area.width()) << hint.toStdString();
    EXPECT_LE(text.height(), area.height()) << hint.toStdString();
    // The drawn lines must equal the hint's newline count plus one, so a clipped or merged line
    // fails.
    EXPECT_EQ(InkedLines(bar), hint.count('\n') + 1) << hint.toStdString();
}

class FixerTools : public StartedMainForm {
protected:
    ExpensesPage& exp() { return *form->TabExpenses; }
    Dataset& expend() { return form->state().Expend; }
    // Every added row gets 10 in Office and Bank, on top of the values the test gives.
    void addExpense(const QMap<QString, QVariant>& values)
    {
        QMap<QString, QVariant> row = values;
        row.insert("Office", 10);
        row.insert("Bank", 10);
        AppendRow(expend(), row);
    }
    QStringList stored(const char* column, const char* table = "Expense")
    {
        return StoredColumn(form->state().FDCon, table, column);
    }
    // Shows the Expenses page and presses its all-expenses button before any tool window is
    // opened.
    void showExpenses()
    {
        form->PageControl->setCurrentWidget(&exp());
        exp().AllExpensesBtn->click();
    }
    // Opens the data management window on the page shown and runs `use` in it.
    void inFixer(const std::function<void(TFixerForm&)>& use)
    {
        EXPECT_TRUE(UseModalWindow<TFixerForm>([this] { form->Tools1Click(); }, use));
    }
    // Field, From and To as the user gives them, then Go answered.
    void change(TFixerForm& f, const QString& field, const QString& from, const QString& to,
                ModalResult answer)
    {
        Choose(*f.FieldSel, field);
        f.EdFrom->setText(from);
        f.EdTo->setText(to);
        // The confirm text is the Pending preview with its breaks turned into \r\n, followed by
        // the question. It is registered before Go because Go is what shows it.
        services.scripted().expectConfirm(QString(f.Pending->toPlainText()).replace("\n", "\r\n") +
                                              "\r\n\r\nAre you sure you want to do this ?",
                                          answer);
        // Only Yes leads on to the Rearranged message, while No expects nothing more.
        if (answer == ModalResult::Yes)
            services.scripted().expectMessage(TFixerForm::Rearranged);
        f.GoBtn->click();
        // Any scripted box that was not shown fails here.
        services.scripted().verifyAllConsumed();
    }
};

TEST_F(FixerTools, FuelToTravelNarrowsTagsAndChangesExactMatchesOnly)
{
    // Only Fuel matches exactly. Fuel2, fuel and Diesel try a longer text, a different case and
    // another value.
    for (const char* cat : {"Fuel", "Fuel2", "fuel", "Diesel"})
        addExpense({{"Cat", cat}});
    showExpenses();
    inFixer([&](TFixerForm& f) {
        EXPECT_EQ(f.windowTitle(), " Information");
        EXPECT_EQ(f.FlashHelp->text(), "Expense  Management");
        EXPECT_EQ(f.FieldSel->currentText(), "Select");
        EXPECT_EQ(f.EdTo->text(), "Expense");
        // Tab from To reaches Go before the description, which keeps Tab.
        EXPECT_EQ(f.EdTo->nextInFocusChain(), f.GoBtn);
        // From is read from the dataset's current row, so the first row, Fuel, is made current.
        expend().First();
        Choose(*f.FieldSel, "Cat");
        EXPECT_EQ(f.EdFrom->text(), "Fuel"); // from the current row
        f.EdTo->setText("Travel");
        EXPECT_EQ(
            f.Pending->toPlainText().replace("\n", "\r\n"),
            "Ready to change the  Cat  field data\r\n( where it is   Fuel )\r\n\r\nALL CURRENT RECORDS, "
            "will have the \r\n\r\nCat field data \r\n\r\nchanged from \tFuel\r\n\r\nTo \t\tTravel");
        change(f, "Cat", "Fuel", "Travel", ModalResult::Yes);
        // The count is the changed rows over the page's record count box.
        EXPECT_EQ(f.CountLabel->text(),
                  "1 / " + exp().findChild<QLineEdit*>("NoExp")->text() + "  Records Changed");
        EXPECT_EQ(f.GoBtn->startColor(), QColor(Qt::green));
    });
    // Only the exact match changes. The tags mark what the narrowing caught: the three rows
    // starting with fuel in any case, but not Diesel.
    EXPECT_EQ(stored("Cat"), QStringList({"Travel", "Fuel2", "fuel", "Diesel"}));
    EXPECT_EQ(stored("Tag"), QStringList({"y", "y", "y", ""}));
    // The page is left holding those three tagged rows, with its selector on Tag.
    EXPECT_EQ(expend().RecordCount(), 3);
    EXPECT_EQ(exp().ExpendSel->currentText(), "Tag");
}

TEST_F(FixerTools, AFieldTypedChoosesNoneAndEnterMovesOnToTo)
{
    addExpense({{"Cat", "Fuel"}});
    showExpenses();
    inFixer([&](TFixerForm& f) {
        f.EdFrom->setText("kept");
        // Typing an entry's text does not choose it, so leaving the box reads nothing from the
        // row.
        ListInput::Type(*f.FieldSel, "Cat"); // an entry's text, typed
        ListInput::ClickOn(*f.EdFrom);
        EXPECT_EQ(f.EdFrom->text(), "kept"); // nothing read from the row
        EXPECT_TRUE(f.Pending->toPlainText().startsWith("Ready to change the  Cat  field data"));
        ListInput::Type(*f.FieldSel, "Cat");
        // Enter in the typed selector moves focus on to To, and From is still not filled.
        ListInput::PressEnter(*f.FieldSel);
        EXPECT_TRUE(f.EdTo->hasFocus());
        EXPECT_EQ(f.EdFrom->text(), "kept");
    });
}

TEST_F(FixerTools, NoLeavesThePageNarrowedAndTaggedWithARedGoAndCountZero)
{
    for (const char* cat : {"Fuel", "Diesel"})
        addExpense({{"Cat", cat}});
    showExpenses();
    inFixer([&](TFixerForm& f) {
        change(f, "Cat", "Fuel", "Travel", ModalResult::No);
        // Both colours red mark the refused change.
        EXPECT_EQ(f.GoBtn->startColor(), QColor(Qt::red));
        EXPECT_EQ(f.GoBtn->endColor(), QColor(Qt::red));
        EXPECT_TRUE(f.CountLabel->text().startsWith("0 / "));
    });
    // The data stays as it was, but the narrowing and tagging done before the question remain.
    EXPECT_EQ(stored("Cat"), QStringList({"Fuel", "Diesel"}));
    EXPECT_EQ(stored("Tag"), QStringList({"y", ""}));
    EXPECT_EQ(expend().RecordCount(), 1);
}

TEST_F(FixerTools, AnEmptyFromNarrowsToNoRows)
{
    addExpense({{"Cat", "Fuel"}});
    showExpenses();
    // An empty From tags and changes nothing, even though Yes is given.
    inFixer([&](TFixerForm& f) { change(f, "Cat", "", "Travel", ModalResult::Yes); });
    EXPECT_EQ(stored("Cat"), QStringList({"Fuel"}));
    EXPECT_EQ(stored("Tag"), QStringList({""}));
}

TEST_F(FixerTools, GoChangesOnlyTheNarrowedRowsNotEarlierTaggedOnes)
{
    addExpense({{"Bus", "B1"}, {"Cat", "Fuel"}});
    addExpense({{"Bus", "B2"}, {"Cat", "Fuel"}, {"Tag", "y"}});
    addExpense({{"Bus", "B1"}, {"Cat", "Fuel"}});
    showExpenses();
    exp().ExpendSel->setCurrentIndex(exp().ExpendSel->findText("Bus"));
    exp().ExpendFilter->setText("B1");
    // The page is narrowed to Bus B1, so rows 1 and 3 are held and the tagged B2 row falls
    // outside.
    exp().ExpendSelChange();
    // The row leaving for another place in the order must not be skipped.
    expend().setIndexFieldNames("Cat;Ref");
    inFixer([&](TFixerForm& f) {
        change(f, "Cat", "Fuel", "AAA", ModalResult::Yes);
        EXPECT_TRUE(f.CountLabel->text().startsWith("2 / "));
    });
    // Row 2 keeps Fuel although it was tagged earlier, and "2 /" confirms that both held rows
    // changed.
    EXPECT_EQ(stored("Cat"), QStringList({"AAA", "Fuel", "AAA"}));
}

TEST_F(FixerTools, OnTheTagSelectorTheNarrowingRunsBeforeTheClear)
{
    addExpense({{"Cat", "Fuel"}, {"Tag", "y"}});
    addExpense({{"Cat", "Fuel"}, {"Tag", "y"}});
    addExpense({{"Cat", "Fuel"}});
    showExpenses();
    exp().ExpendSel->setCurrentIndex(exp().ExpendSel->findText("Tag"));
    // The Tag selector narrows the page to the two tagged rows.
    exp().ExpendSelChange();
    ASSERT_EQ(expend().RecordCount(), 2);
    inFixer([&](TFixerForm& f) { change(f, "Cat", "Fuel", "Travel", ModalResult::Yes); });
    EXPECT_EQ(stored("Cat"), QStringList({"Travel", "Travel", "Fuel"}));
    // Row 3 matches Fuel but was outside the page, so it stays Fuel and untagged.
    EXPECT_EQ(stored("Tag"), QStringList({"y", "y", ""}));
}

TEST_F(FixerTools, ARefusedWriteCancelsItsEditAndKeepsTheRowsBefore)
{
    for (int i = 0; i < 3; ++i)
        addExpense({{"Cat", "Fuel"}});
    showExpenses();
    // The trigger refuses to update Ref 2 to Travel, so the second row's write fails with the
    // given message.
    form->state().FDCon.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Expense WHEN NEW.Ref = 2 AND NEW.Cat = "
        "'Travel' BEGIN SELECT RAISE(ABORT, 'the disk refused it'); END");
    inFixer([&](TFixerForm& f) {
        Choose(*f.FieldSel, "Cat");
        f.EdFrom->setText("Fuel");
        f.EdTo->setText("Travel");
        services.scripted().expectConfirm(QString(f.Pending->toPlainText()).replace("\n", "\r\n") +
                                              "\r\n\r\nAre you sure you want to do this ?",
                                          ModalResult::Yes);
        services.scripted().expectException("the disk refused it");
        // Pressed with the mouse, the path a user takes, so the refused write ends in the scripted
        // exception box.
        ClickByMouse(*f.GoBtn);
        services.scripted().verifyAllConsumed();
        // The failed edit is cancelled, and the dataset is back in Browse rather than left
        // editing.
        EXPECT_EQ(expend().state(), DatasetState::Browse);
    });
    // Ref 1 was written before the refusal, while Refs 2 and 3 keep Fuel.
    EXPECT_EQ(stored("Cat"), QStringList({"Travel", "Fuel", "Fuel"}));
}

TEST_F(FixerTools, ClientsSameFieldKeepsFromAndFiltersByThePageAlone)
{
    Dataset& names = form->state().Names;
    AppendRow(names, {{"Cat", "K1"}, {"Code", "x"}});
    AppendRow(names, {{"Cat", "K2"}, {"Code", "y"}});
    AppendRow(names, {{"Cat", "K1"}, {"Code", "z"}});
    ClientsPage& clients = *form->TabClients;
    form->PageControl->setCurrentWidget(&clients);
    clients.NamesSel->setCurrentIndex(clients.NamesSel->findText("Cat"));
    clients.NamesFilter->setText("K1");
    // The Clients page is narrowed to Cat K1, which holds two rows.
    clients.NamesSelChange();
    inFixer([&](TFixerForm& f) {
        EXPECT_EQ(f.FlashHelp->text(), "Client  Management");
        EXPECT_EQ(f.EdTo->text(), "");
        f.EdFrom->setText("K1");
        // Choosing the field the page is already narrowed on shows SameField and leaves From as
        // typed.
        services.scripted().expectMessage(TFixerForm::SameField);
        Choose(*f.FieldSel, "Cat");
        EXPECT_EQ(f.EdFrom->text(), "K1");
        EXPECT_TRUE(f.Pending->toPlainText().startsWith("Ready to change the  Cat  field data\n"));
        f.EdTo->setText("K9");
        services.scripted().expectConfirm(QString(f.Pending->toPlainText()).replace("\n", "\r\n") +
                                              "\r\n\r\nAre you sure you want to do this ?",
                                          ModalResult::Yes);
        services.scripted().expectMessage(TFixerForm::Rearranged);
        f.GoBtn->click();
        // On the Clients page no count follows the slash.
        EXPECT_EQ(f.CountLabel->text(), "2 /   Records Changed");
    });
    EXPECT_EQ(stored("Cat", "Names"), QStringList({"K9", "K2", "K9"}));
}

TEST_F(FixerTools, HelpTurnsItsButtonLimeAndShowsTheFiveParagraphs)
{
    showExpenses();
    inFixer([&](TFixerForm& f) {
        QString shown;
        EXPECT_TRUE(UseModalWindow<TMsgForm>([&] { f.HelpBtn->click(); },
                                             [&](TMsgForm& help) { shown = help.HMsg->toPlainText(); }));
        // Help turns both of its button's colours lime, (0, 255, 0).
        EXPECT_EQ(f.HelpBtn->startColor(), QColor(0, 255, 0));
        EXPECT_EQ(f.HelpBtn->endColor(), QColor(0, 255, 0));
        const QString text =
            "DATA  MANAGEMENT :\r\n\r\n"
            "Sometimes you may wish to tidy up your records so as not to have too many separate "
            "\"groups\".\r\n\r\n"
            "Efectively this tool acts as a Global / Partial Search and Replace of data in a given "
            "field.\r\n\r\n"
            "BackUp your data before using doing this !!!  \r\n\r\n"
            "This tool allows you to change DATA for ALL RECORDS current in the Grid.";
        // The help text is kept with \r\n breaks and shown with \n breaks.
        EXPECT_EQ(form->state().HelpText, text);
        EXPECT_EQ(shown, QString(text).replace("\r\n", "\n"));
        EXPECT_TRUE(f.isVisible()); // the help closes, the tool window stays
    });
}

TEST_F(FixerTools, ToolsOnlyOnTheRecordPages)
{
    // Page 0 is not a record page, so the tool answers with this message only.
    form->PageControl->setCurrentIndex(0);
    services.scripted().expectMessage("Only applies to Clients, Expenses and Income databases.  "
                                      "Go to Clients, Expenses or Income Tab.");
    form->Tools1->trigger();
}

class ModifyRecordsMenu : public FixerTools {
protected:
    // Modify Records with the selection window answered by `use`.
    void modify(const std::function<void(TSelectionForm&)>& use)
    {
        EXPECT_TRUE(UseModalWindow<TSelectionForm>([this] { form->ModifyRecords1->trigger(); }, use));
        services.scripted().verifyAllConsumed();
    }
    // An empty field leaves the field box unchosen, as when a user skips it.
    void pick(TSelectionForm& s, const QString& table, const QString& field, const QString& find,
              const QString& replace)
    {
        Choose(*s.DBcombo, table);
        if (!field.isEmpty())
            Choose(*s.FieldCombo, field);
        s.EdFind->setText(find);
        s.EdReplace->setText(replace);
    }
};

// The run itself is tested in tests/records/fixer; here, the selection window
// that chooses what it changes, over the rows the page holds.
TEST_F(ModifyRecordsMenu, ReplacesExactMatchesAmongTheRowsThePageHolds)
{
    Dataset& names = form->state().Names;
    // Among the four rows with Cat in, two read exactly A. AB and a do not match, and the fifth A
    // falls outside the page.
    for (const char* company : {"A", "AB", "A", "a"})
        AppendRow(names, {{"Company", company}, {"Cat", "in"}});
    AppendRow(names, {{"Company", "A"}, {"Cat", "out"}});
    ClientsPage& clients = *form->TabClients;
    clients.NamesSel->setCurrentIndex(clients.NamesSel->findText("Cat"));
    clients.NamesFilter->setText("in");
    clients.NamesSelChange();
    ASSERT_EQ(names.RecordCount(), 4);

    modify([&](TSelectionForm& s) {
        EXPECT_EQ(s.windowTitle(), " Selection Form");
        // The field box stays empty until a table is chosen.
        EXPECT_EQ(s.FieldCombo->count(), 0);
        pick(s, "Clients", "Company", "A", "B");
        // Fields are listed in the table's definition order.
        EXPECT_EQ(s.FieldCombo->itemText(0), names.fieldDef(0).name);
        services.scripted().expectMessage("2  Records Changed.");
        s.GoBtn->click();
    });
    EXPECT_EQ(stored("Company", "Names"), QStringList({"B", "AB", "B", "a", "A"}));
    // The find and replace texts are kept in the settings.
    EXPECT_EQ(form->state().settings.FindStr, "A");
    EXPECT_EQ(form->state().settings.ReplaceStr, "B");
}

TEST_F(ModifyRecordsMenu, NoChoiceChangesNothing)
{
    AppendRow(form->state().Names, {{"Company", "A"}});
    form->TabClients->AllNamesBtnClick();
    struct Case {
        const char* name;
        std::function<void(TSelectionForm&)> use;
    };
    // Each case leaves without a chosen table and field. In the typed cases, text is entered
    // without picking an entry.
    const std::vector<Case> cases{
        {"closed", [](TSelectionForm& s) { s.close(); }},
        {"no field",
         [&](TSelectionForm& s) {
             pick(s, "Clients", "", "A", "B");
             services.scripted().expectMessage(TSelectionForm::MustSelect);
             s.GoBtn->click();
         }},
        {"typed field",
         [&](TSelectionForm& s) {
             pick(s, "Clients", "", "A", "B");
             ListInput::Type(*s.FieldCombo, "Company");
             ListInput::ClickOn(*s.EdFind);
             services.scripted().expectMessage(TSelectionForm::MustSelect);
             s.GoBtn->click();
         }},
        {"typed table",
         [&](TSelectionForm& s) {
             pick(s, "Expenses", "Supplier", "A", "B");
             ListInput::Type(*s.DBcombo, "Clients");
             ListInput::ClickOn(*s.EdFind);
             EXPECT_EQ(s.FieldCombo->count(), 0); // no table chosen, no fields
             EXPECT_EQ(s.FieldCombo->currentText(), "Select");
             services.scripted().expectMessage(TSelectionForm::MustSelect);
             s.GoBtn->click();
         }},
        {"BC after Clients",
         [&](TSelectionForm& s) {
             pick(s, "Clients", "Company", "A", "B");
             Choose(*s.DBcombo, "BC");
             EXPECT_EQ(s.FieldCombo->count(), 0);
             EXPECT_EQ(s.FieldCombo->currentText(), "Select");
             services.scripted().expectMessage(TSelectionForm::MustSelect);
             s.GoBtn->click();
         }},
        {"Coin with a field box that reads Company",
         [&](TSelectionForm& s) {
             pick(s, "Coin", "", "A", "B");
             s.FieldCombo->setEditText("Company");
             services.scripted().expectMessage(TSelectionForm::MustSelect);
             s.GoBtn->click();
         }},
    };
    // An earlier run leaves its choice; no later one may reuse it.
    form->state().ModifyTable = "Names";
    form->state().ModifyField = "Company";
    for (const Case& c : cases) {
        modify(c.use);
        EXPECT_EQ(stored("Company", "Names"), QStringList({"A"})) << c.name;
        // Each run resets the stored field to Select, the field box's unchosen text.
        EXPECT_EQ(form->state().ModifyField, "Select") << c.name;
    }
}

TEST_F(ModifyRecordsMenu, TheTwoLineHintsOfBothCorrectionWindowsShowWhole)
{
    // The selection window's hint is on its body panel, and the tool window's hint is on its Go
    // button.
    modify([](TSelectionForm& s) { ExpectHintShownWhole(*s.StatusBar1, *s.BodyPanel); });
    showExpenses();
    inFixer([](TFixerForm& f) { ExpectHintShownWhole(*f.StatusBar1, *f.GoBtn); });
}

TEST_F(ModifyRecordsMenu, HelpWarnsOffAllButStringFields)
{
    modify([&](TSelectionForm& s) {
        services.scripted().expectMessage(
            "This Utility should only be used for changes to \"String Fields\".\r\n"
            "Currency, Date, Number and Memo fields are listed but should NOT be changed with this Tool."
            "\r\n\r\nThe First Few Fields (which are not in alphabetical order are Primary Index Fields.)"
            "\r\n\r\nAlterations to Primary Index Fields may cause records to change their order in the "
            "database - thus skipping some changes.\r\n\r\nConsequently, Primary Index Fields may have to "
            "be processed twice.");
        s.HelpBtn->click();
        services.scripted().verifyAllConsumed();
        // The warning is a message box, and the selection window stays open behind it.
        EXPECT_TRUE(s.isVisible());
    });
    EXPECT_EQ(form->state().ModifyField, "Select");
}

// FixIt's files go where the owner's changes to the program folder go.
class FixItFiles : public ModifyRecordsMenu {
protected:
    // Each table entry maps to a file named by its dataset, for example Clients to __Names.Txt.
    void writesAnEmptyFileNamedByTheTable(const QDir& folder)
    {
        {
            // One left from an earlier press, with text in it, is emptied.
            QFile old(folder.filePath("__Expend.Txt"));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("left over");
        }
        const std::vector<std::pair<QString, QString>> cases{{"Clients", "__Names.Txt"},
                                                             {"Expenses", "__Expend.Txt"},
                                                             {"Income", "__Income.Txt"},
                                                             {"BC", "__BC.Txt"},
                                                             {"Coin", "__Coin.Txt"}};
        modify([&](TSelectionForm& s) {
            // FixitBtn is not shown, but click() still presses it. With no table chosen, it writes
            // no file.
            EXPECT_FALSE(s.FixitBtn->isVisible());
            s.FixitBtn->click(); // no table chosen: no file
            // Only the left-over file exists at this point.
            EXPECT_EQ(folder.entryList({"__*"}, QDir::Files), QStringList({"__Expend.Txt"}));
            for (const auto& [entry, name] : cases) {
                Choose(*s.DBcombo, entry);
                s.FixitBtn->click();
                const QFileInfo file(folder.filePath(name));
                EXPECT_TRUE(file.exists()) << name.toStdString();
                // Size 0 holds for __Expend.Txt as well, so the left-over text has been emptied.
                EXPECT_EQ(file.size(), 0) << name.toStdString();
            }
            EXPECT_TRUE(s.isVisible());
        });
    }
};

class FixItFilesInstalled : public FixItFiles {
protected:
    // The services give the owner a folder separate from the program folder, and the fixture keeps
    // its path.
    FixItFilesInstalled() { own = services.separateOwnersFolder(); }
    QString own;
};

TEST_F(FixItFiles, GoIntoTheProgramFolderThatCanBeWritten)
{
    writesAnEmptyFileNamedByTheTable(QDir(form->state().paths.ProgramFolder));
}

TEST_F(FixItFilesInstalled, GoIntoTheOwnersFolderWhenTheProgramFolderIsNotTheirs)
{
    writesAnEmptyFileNamedByTheTable(QDir(own));
    // In this setup nothing starting with __ lands in the program folder.
    EXPECT_TRUE(QDir(form->state().paths.ProgramFolder).entryList({"__*"}, QDir::Files).isEmpty());
}

} // namespace
