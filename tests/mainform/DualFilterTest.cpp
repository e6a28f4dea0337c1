/*
 * Exercises the two-stage dual-field filter on the Expenses, Income and Clients pages through the
 * main form's actions. Each run first answers a scripted Clear Tags confirm. It then shows a
 * TFilterForm for stage 1 and, after OK, shows the filter window again for stage 2. answerStages
 * nests two WhenModal handlers so each stage is answered as it appears, and it keeps what stage 2
 * displayed in fixture fields for later checks. Results are read from the Expense table's stored
 * Tag column, from the rows the Expend dataset holds, and from the page's selector and count box.
 * HiddenParts checks the layout of both stages under several application fonts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "MainFormFixture.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "records/clients/ClientsPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/tagging/TFilterForm.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/ListInput.h"
#include "support/WhenModal.h"

namespace {

// How the user leaves a stage of the window.
enum class Leave { OK, Cancel, CloseBox };

// One stage's answer: the text put in the field selector, the filter value, and how the stage is
// left, which is OK unless stated otherwise.
struct StageAnswer {
    QString field;
    QString value;
    Leave leave = Leave::OK;
};

// CloseBox calls close(), so the window gets a close request with neither button pressed.
void LeaveStage(TFilterForm& stage, Leave leave)
{
    switch (leave) {
    case Leave::OK:
        stage.OKBtn->click();
        break;
    case Leave::Cancel:
        stage.CancelBtn->click();
        break;
    case Leave::CloseBox:
        stage.close();
        break;
    }
}

// What of a shown window's named controls cannot be seen whole: one lying
// over another (a control and what it holds aside), one reaching out of the
// window, one squeezed below the size it needs to show its text.
QStringList HiddenParts(const QWidget& window)
{
    // Only named controls count. Qt's internal children, prefixed qt_, are skipped, and so are
    // controls hidden within the window.
    QList<const QWidget*> named;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && w->isVisibleTo(&window))
            named << w;
    // Positions are mapped into window coordinates so that controls under different parents can be
    // compared.
    const auto placeOf = [&window](const QWidget* w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
    QStringList faults;
    for (int i = 0; i < named.size(); ++i) {
        const QWidget* a = named[i];
        if (!window.rect().contains(placeOf(a)))
            faults << a->objectName() + " out of the window";
        // minimumSizeHint is the size the control says it needs. For example, a box 20 pixels high
        // whose hint asks for 24 is reported as squeezed.
        const QSize needed = a->minimumSizeHint();
        if (a->width() < needed.width() || a->height() < needed.height())
            faults << a->objectName() + " squeezed";
        if (const auto* label = qobject_cast<const QLabel*>(a)) {
            // A label's text must fit its contents width less both margins. For example, a width
            // of 100 with a margin of 4 leaves 92 pixels for the text.
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (room < label->fontMetrics().horizontalAdvance(label->text()))
                faults << a->objectName() + " cut";
        }
        for (int j = i + 1; j < named.size(); ++j) {
            const QWidget* b = named[j];
            // A parent always overlaps its child, so overlap counts only when neither control
            // contains the other. Because j starts after i, each pair is checked once.
            if (!a->isAncestorOf(b) && !b->isAncestorOf(a) && placeOf(a).intersects(placeOf(b)))
                faults << a->objectName() + " over " + b->objectName();
        }
    }
    return faults;
}

class DualFilter : public StartedMainForm {
protected:
    Dataset& expend() { return form->state().Expend; }

    // Only Ref 2 (X) and Ref 5 (y) start tagged. Office and Bank both take the amount, and the
    // amounts double from row to row.
    void prepare() override
    {
        // Ref 1 to 5; the page shows them by date.
        const struct {
            const char* date;
            const char* year;
            const char* cat;
            double bank;
            const char* tag;
        } rows[] = {
            {"2016-03-09", "2016", "Interest", 10, nullptr}, {"2016-01-05", "2016", "Interest", 20, "X"},
            {"2016-02-01", "2016", "Stock", 40, nullptr},    {"2017-01-01", "2017", "Interest", 80, nullptr},
            {"2015-06-30", "2015", "Rent", 160, "y"},
        };
        // A row without a tag gets a null QVariant, which the stored-tag checks read back as an
        // empty string.
        for (const auto& r : rows)
            AppendRow(expend(), {{"Date", QDate::fromString(r.date, Qt::ISODate)},
                                 {"Year", r.year},
                                 {"Cat", r.cat},
                                 {"Office", r.bank},
                                 {"Bank", r.bank},
                                 {"Tag", r.tag ? QVariant(r.tag) : QVariant()}});
    }

    // Answers both stages; what the window showed at stage 2 is kept. A
    // stage 2 after stage 1 was not answered with OK is noted and cancelled.
    void answerStages(StageAnswer first, StageAnswer second)
    {
        // The outer handler runs when stage 1 shows. The inner handler is registered only just
        // before OK, so it is the one that catches stage 2.
        WhenModal([this, first, second](QWidget* w) {
            auto* stage = qobject_cast<TFilterForm*>(w);
            ASSERT_NE(stage, nullptr);
            stage1Caption = stage->windowTitle();
            stage->ExpSel->setCurrentText(first.field);
            stage->ExpFilter->setText(first.value);
            if (first.leave != Leave::OK) {
                // If stage 1 is left without OK, any stage 2 would appear as a title change on the
                // same window. Noting it and rejecting it on the next event-loop turn ends the
                // run, and the test then fails on secondShown instead of hanging.
                QObject::connect(stage, &QWidget::windowTitleChanged, stage, [this, stage] {
                    secondShown = true;
                    QTimer::singleShot(0, stage, [stage] { stage->reject(); });
                });
                LeaveStage(*stage, first.leave);
                return;
            }
            WhenModal([this, second](QWidget* w2) {
                auto* again = qobject_cast<TFilterForm*>(w2);
                stage2Caption = again->windowTitle();
                stage2Header = again->HeadPanel->caption();
                stage2Lines = again->Hinter->toPlainText().split('\n');
                // Where the criteria line starts against where a centred line of its width would.
                QTextCursor line(again->Hinter->document()->findBlockByNumber(4));
                const int width = again->Hinter->fontMetrics().horizontalAdvance(line.block().text());
                // A centred start is (viewport width - text width) / 2. For example, a viewport of
                // 300 and a text of 200 give 50, so a cursor at 52 is off by 2.
                stage2LineOffCentre =
                    again->Hinter->cursorRect(line).left() - (again->Hinter->viewport()->width() - width) / 2;
                // Visibility is checked relative to the window, so it holds while the window is
                // shown modally.
                secondShown = again->SecondLab->isVisibleTo(again);
                again->ExpSel->setCurrentText(second.field);
                again->ExpFilter->setText(second.value);
                LeaveStage(*again, second.leave);
            });
            // Clicked only after the inner handler is in place, so stage 2 is caught when it
            // shows.
            stage->OKBtn->click();
        });
    }

    // Triggers a main-form action found by its object name, the same action a menu pick fires.
    void run(const char* command) { form->findChild<QAction*>(command)->trigger(); }

    // Tags as stored in the Expense table, in stored row order, whatever the page currently holds.
    QStringList storedTags() { return StoredColumn(form->state().FDCon, "Expense", "Tag"); }
    // Refs of the rows the dataset holds right now, in the page's order.
    QStringList heldRefs()
    {
        QStringList refs;
        for (int r = 0; r < expend().heldRowCount(); ++r)
            refs << expend().heldText(r, expend().fieldIndex("Ref"));
        return refs;
    }

    // Filled by answerStages during a run and read afterwards. Tests that loop reset secondShown
    // before each pass.
    QString stage1Caption, stage2Caption, stage2Header;
    QStringList stage2Lines;
    int stage2LineOffCentre = 0;
    bool secondShown = false;
};

TEST_F(DualFilter, ExpensesOnYearAndCatTagsShowsAndSumsOnlyTheRowsMatchingBoth)
{
    // No keeps the tags already set, and the tag check below relies on that.
    services.scripted().expectConfirm("Clear Tags ?", ModalResult::No);
    answerStages({"Year", "2016"}, {"cat", "Interest"}); // a column name in any case

    run("ComplexExpenseFiltering");

    EXPECT_EQ(form->PageControl->currentWidget(), form->TabExpenses);
    EXPECT_EQ(stage1Caption, " Dual Field Filtering Stage 1");
    EXPECT_EQ(stage2Caption, " Dual Field Filtering  - STAGE 2");
    EXPECT_EQ(stage2Header, "Filter the   SECOND   field  (Grid column)");
    EXPECT_TRUE(secondShown);
    ASSERT_GE(stage2Lines.size(), 5);
    EXPECT_EQ(stage2Lines[4], "You have already select the first Criteria ( Year = 2016 )");
    EXPECT_LE(std::abs(stage2LineOffCentre), 4); // the window's lines are centred
    // The page keeps the stage-2 field exactly as typed, lower-case cat included.
    EXPECT_EQ(form->state().FilterField, "cat");
    EXPECT_EQ(form->state().FilterValue, "Interest");

    EXPECT_EQ(heldRefs(), QStringList({"2", "1"}));                // by date, as the sort list says
    EXPECT_EQ(storedTags(), QStringList({"y", "y", "", "", "y"})); // "No": the Rent row keeps its mark
    EXPECT_EQ(form->TabExpenses->ExpendSel->currentText(), "Tag");
    // The count box shows the two rows matching both criteria: Interest in 2016, which are Refs 1
    // and 2.
    EXPECT_EQ(form->findChild<QLineEdit*>("NoExp")->text(), "2");
}

TEST_F(DualFilter, ATypedFieldStaysToBeFinishedAPickedOneMovesOnAndEnterAnswersTheStage)
{
    services.scripted().expectConfirm("Clear Tags ?", ModalResult::No);
    bool typedKeptTheFocus = false, pickMovedOn = false;
    WhenModal([&](QWidget* w) {
        auto* stage = qobject_cast<TFilterForm*>(w);
        // Typing a whole entry's text does not pick it, so focus stays in the selector.
        ListInput::Type(*stage->ExpSel, "Year");
        typedKeptTheFocus = stage->ExpSel->hasFocus();
        stage->ExpFilter->setText("2016");
        WhenModal([&](QWidget* w2) {
            auto* again = qobject_cast<TFilterForm*>(w2);
            // Picking an entry moves focus on to the value box.
            ListInput::Pick(*again->ExpSel, "Cat");
            pickMovedOn = again->ExpFilter->hasFocus();
            again->ExpFilter->setText("Interest");
            // Enter in the value box answers stage 2.
            ListInput::PressEnter(*again->ExpFilter);
        });
        ListInput::PressEnter(*stage->ExpSel); // the window's default OK
    });
    run("ComplexExpenseFiltering");
    EXPECT_TRUE(typedKeptTheFocus);
    EXPECT_TRUE(pickMovedOn);
    EXPECT_EQ(heldRefs(), QStringList({"2", "1"}));
}

TEST_F(DualFilter, AFieldThatIsNoColumnGivesIncorrectInputsAndRunsNoQuery)
{
    // Three field texts that name no column, one of them holding quotes and SQL words. Each must
    // be refused before any query is built.
    for (const QString field : {"All", "Cat\" OR 1=1 --", "Nothing"}) {
        SCOPED_TRACE(field.toStdString());
        services.scripted().expectConfirm("Clear Tags ?", ModalResult::No);
        services.scripted().expectError("Incorrect Inputs");
        answerStages({field, "x"}, {"Year", "2016"});
        run("ComplexExpenseFiltering");
        // Also covers the field text containing quotes.
        EXPECT_EQ(expend().RecordCount(), 5); // all rows, as step two left them
        // The absence of LIKE in the dataset's SQL shows that no filter query was built from the
        // field.
        EXPECT_FALSE(expend().sql().contains("LIKE"));
        // Answering No keeps both original tags as they were.
        EXPECT_EQ(storedTags(), QStringList({"", "X", "", "", "y"}));
        services.scripted().verifyAllConsumed();
    }
}

TEST_F(DualFilter, CancelOrCloseAtEitherStageAbortsKeepsEveryTagAndStage1AsksNoStage2)
{
    const struct {
        StageAnswer first, second;
    } cases[] = {
        {{"Year", "2016", Leave::Cancel}, {"Cat", "Interest"}},
        {{"Year", "2016", Leave::CloseBox}, {"Cat", "Interest"}},
        {{"", "", Leave::Cancel}, {"", ""}},
        {{"Year", "2016"}, {"Cat", "Interest", Leave::Cancel}},
        {{"Year", "2016"}, {"Cat", "Interest", Leave::CloseBox}},
    };
    for (const auto& c : cases) {
        // The trace combines both leave choices. For example, Cancel then OK gives 1 * 10 + 0 =
        // 10.
        SCOPED_TRACE(int(c.first.leave) * 10 + int(c.second.leave));
        secondShown = false;
        services.scripted().expectConfirm("Clear Tags ?", ModalResult::Yes);
        services.scripted().expectInformation("Process Aborted !");
        answerStages(c.first, c.second);
        run("ComplexExpenseFiltering");
        // Stage 2 may appear only when stage 1 was answered OK.
        EXPECT_EQ(secondShown, c.first.leave == Leave::OK);
        // Yes was given to Clear Tags, yet both tags survive, so nothing is cleared while a stage
        // is abandoned.
        EXPECT_EQ(storedTags(), QStringList({"", "X", "", "", "y"}));
        EXPECT_EQ(expend().RecordCount(), 5);
        services.scripted().verifyAllConsumed();
    }
    // Both answered but one box left empty: aborted too, and the Yes has cleared the tags.
    services.scripted().expectConfirm("Clear Tags ?", ModalResult::Yes);
    services.scripted().expectInformation("Process Aborted !");
    answerStages({"Year", "2016"}, {"Cat", ""});
    run("ComplexExpenseFiltering");
    // Here both stages were answered OK, so the Yes clears every tag before the empty box aborts
    // the run.
    EXPECT_EQ(storedTags(), QStringList({"", "", "", "", ""}));
}

TEST_F(DualFilter, ClientsDobToolNamesNoColumnAndAbortsInAnErrorBox)
{
    // A client row with Cat m, so the page has a row matching the second stage's criteria.
    AppendRow(form->state().Names, {{"Surname", "Smith"}, {"Cat", "m"}});
    services.scripted().expectConfirm("Clear Tags ?", ModalResult::No);
    services.scripted().expectError("Process Aborted !");
    answerStages({"DOB Tool", "05"}, {"Cat", "m"});

    run("DualFieldClientFiltering1");

    EXPECT_EQ(form->PageControl->currentWidget(), form->TabClients);
    EXPECT_EQ(stage2Caption, " Dual Field Filtering - Stage 2");
    ASSERT_GE(stage2Lines.size(), 5);
    // DOB Tool names no column, so the criteria line shows an empty field name before = 05.
    EXPECT_EQ(stage2Lines[4], "You have already select the first Criteria (  = 05 )");
}



TEST_F(DualFilter, EveryLabelAndBoxOfBothStagesShowsWholeAtTheFontSizesInUse)
{
    // The desktop's face, the main window's 13 pixels and the two sizes the
    // Office page's fields take by default.
    const QFont desktop = QApplication::font();
    QFont ten = desktop;
    ten.setPointSize(10);
    QFont fourteen = desktop;
    fourteen.setPointSize(14);
    const struct {
        const char* command;
        const char* aborted;
    } commands[] = {{"DualFieldClientFiltering1", "error"},
                    {"ComplexExpenseFiltering", "information"},
                    {"ComplexIncomeFiltering", "information"}};
    // form->font() is the main window's own font. Each font becomes the application font before
    // every command's two stages are checked.
    for (const QFont& font : {desktop, form->font(), ten, fourteen}) {
        QApplication::setFont(font);
        for (const auto& c : commands) {
            SCOPED_TRACE(QString("%1 at %2 pt %3 px")
                             .arg(c.command)
                             .arg(font.pointSize())
                             .arg(font.pixelSize())
                             .toStdString());
            services.scripted().expectConfirm("Clear Tags ?", ModalResult::No);
            // The Clients command reports the abort as an error, while the two ledger commands
            // report it as information.
            if (QString(c.aborted) == "error")
                services.scripted().expectError("Process Aborted !");
            else
                services.scripted().expectInformation("Process Aborted !");
            QStringList faults;
            WhenModal([&faults](QWidget* w) {
                faults << HiddenParts(*w);
                WhenModal([&faults](QWidget* w2) {
                    faults << HiddenParts(*w2);
                    // Cancel at stage 2 ends the run with the abort box scripted above.
                    qobject_cast<TFilterForm*>(w2)->CancelBtn->click();
                });
                qobject_cast<TFilterForm*>(w)->OKBtn->click(); // on to stage 2, boxes empty
            });
            run(c.command);
            // Joined into one string, so the failure names every faulty control at once.
            EXPECT_EQ(faults.join(", ").toStdString(), "");
            services.scripted().verifyAllConsumed();
        }
    }
    // The desktop font is put back so that later tests start with it.
    QApplication::setFont(desktop);
}

} // namespace
