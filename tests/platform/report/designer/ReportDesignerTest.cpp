// The designer window as the owner uses it: the mouse and the keys on the
// page, the tool bars, the inspector, the memo text, saving and closing, and
// the way in from the preview's "edit" and back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "DesignFixture.h"
#include "common/TimeSource.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSource.h"
#include "platform/report/designer/DesignPainter.h"
#include "platform/report/designer/DesignSurface.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/designer/TemplateEditing.h"
#include "platform/report/prepare/MemoryReportSource.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/report/template/MemoObject.h"
#include "platform/store/FileSizeLimit.h"
#include "support/ChildProcess.h"
#include "support/MemoryClipboard.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModal.h"

namespace {

// Writes DesignFixture::kDesign to a temporary RptTest.fr3, gives the report a data set DS with
// two rows and loads the file, so each test can open a designer on it with scripted dialogs, a
// recording shell and a memory clipboard.
class DesignerWindow : public ::testing::Test {
protected:
    DesignerWindow()
    {
        path = dir.filePath("RptTest.fr3");
        write(DesignFixture::kDesign);
        rows = std::make_unique<MemoryReportSource>(QStringList{"Name", "Bank", "Cat", "Notes"});
        rows->addRow({"Ann", 10.5, "Fuel", ""});
        rows->addRow({"Bob", 20, "Rent", ""});
        report.AddDataset("DS", rows.get());
        report.setClock(&clock);
        report.LoadFromFile(path);
    }
    // Fails the test when a dialog answer or expectation that was queued was never used.
    ~DesignerWindow() override { dialogs.verifyAllConsumed(); }

    void write(const QByteArray& text)
    {
        QFile file(path);
        // Replaces the whole template on disk, so a test can put in its own before it opens a
        // designer.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray fileBytes() const
    {
        QFile file(path);
        // Returns an empty array when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An empty file name opens the fixture's template; the fixed window size keeps the surface
    // layout, and so the pixel positions the tests work out, the same on every run.
    std::unique_ptr<ReportDesigner> open(const QString& file = {})
    {
        auto designer = std::make_unique<ReportDesigner>(DesignDocument::open(file.isEmpty() ? path : file),
                                                         &run, dialogs, shell, clipboard);
        designer->resize(1366, 768);
        designer->show();
        return designer;
    }

    static TemplateNode& node(ReportDesigner& d, const QString& name)
    {
        // The name is looked up from the designer's own document root, not from the report's
        // loaded template.
        TemplateNode* found = DesignFixture::find(d.document().root(), name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return *found;
    }
    static QPointF centreOf(ReportDesigner& d, const QString& name)
    {
        // rectOf gives the object's rectangle in surface millimetres, and toPixels maps it to
        // widget pixels for the mouse helpers.
        return d.surface().toPixels(d.surface().rectOf(node(d, name))).center();
    }
    static void trigger(QWidget& window, const char* action)
    {
        // Actions are found by object name, so the test drives the same QAction that the menus and
        // tool bars trigger.
        auto* found = window.findChild<QAction*>(action);
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    static void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {})
    {
        // Press and release report the left button as the one that changed; a move changes no
        // button but still holds the left one, as a real drag does, and after the release nothing
        // is held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, w.mapToGlobal(at), button, held, modifiers);
        // The event is sent straight to the widget, so its effect is there as soon as the call
        // returns.
        QCoreApplication::sendEvent(&w, &event);
    }
    static void click(QWidget& w, QPointF at, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(w, QEvent::MouseButtonPress, at, modifiers);
        mouse(w, QEvent::MouseButtonRelease, at, modifiers);
    }
    static void drag(QWidget& w, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(w, QEvent::MouseButtonPress, from, modifiers);
        // The move to the midpoint gives the surface some motion before the target is reached.
        mouse(w, QEvent::MouseMove, (from + to) / 2, modifiers);
        mouse(w, QEvent::MouseMove, to, modifiers);
        mouse(w, QEvent::MouseButtonRelease, to, modifiers);
    }
    static void key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Only the key press is sent; the tests check the effect of the press alone.
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&w, &down);
    }

    QTemporaryDir dir;
    QString path;
    FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 31))};
    // Declared before report, so the rows outlive the report that holds rows.get() as its DS data
    // set.
    std::unique_ptr<MemoryReportSource> rows;
    Report report{"RptTest"};
    // Declared after report, which it refers to, because members are built in the order they are
    // declared.
    ReportSource run{report, {}};
    ScriptedDialogs dialogs;
    RecordingShell shell;
    MemoryClipboard clipboard;
};

TEST_F(DesignerWindow, TheMouseSelectsMovesAndSizesEachDragOneUndoStep)
{
    auto d = open();
    DesignSurface& s = d->surface();
    const double mm = s.pixelsPerMm();
    // A single click on the object's centre selects that object alone.
    click(s, centreOf(*d, "CoLab"));
    ASSERT_EQ(s.selection(), std::vector<TemplateNode*>{&node(*d, "CoLab")});

    // To the grid's millimetre; with Alt, freely.
    drag(s, centreOf(*d, "CoLab"), centreOf(*d, "CoLab") + QPointF(10.3 * mm, 0.2 * mm));
    // From left 40, a 10.3 mm drag lands at 50.3 and snaps to 50; the 0.2 mm move down snaps back
    // to top 0.
    EXPECT_EQ(node(*d, "CoLab").attribute("left"), "50");
    EXPECT_EQ(node(*d, "CoLab").attribute("top"), "0");
    // The whole drag, from press to release, is one undo step.
    EXPECT_EQ(d->document().undoStack().count(), 1);
    drag(s, centreOf(*d, "CoLab"), centreOf(*d, "CoLab") + QPointF(3.7 * mm, 0), Qt::AltModifier);
    // Alt turns snapping off: 50 + 3.7 gives 53.7, within pixel rounding.
    EXPECT_NEAR(node(*d, "CoLab").attribute("left").toDouble(), 53.7, 0.02);
    // Undoing the Alt move leaves CoLab at 50 for the sizing below.
    d->document().undoStack().undo();

    // The lower right handle; with Shift the aspect stays.
    const QPointF corner = DesignPainter::handles(s.toPixels(s.rectOf(node(*d, "CoLab"))))[2].center();
    drag(s, corner, corner + QPointF(5 * mm, 2 * mm));
    // The drag adds its 5 mm and 2 mm to the width and the height.
    EXPECT_EQ(node(*d, "CoLab").attribute("width"), "105");
    EXPECT_EQ(node(*d, "CoLab").attribute("height"), "10");
    click(s, centreOf(*d, "Box"));
    const QPointF boxCorner = DesignPainter::handles(s.toPixels(s.rectOf(node(*d, "Box"))))[2].center();
    // With Shift only the width is dragged, yet the height grows by the same factor, giving 30 by
    // 12.
    drag(s, boxCorner, boxCorner + QPointF(10 * mm, 0), Qt::ShiftModifier);
    EXPECT_EQ(node(*d, "Box").attribute("width"), "30");
    EXPECT_EQ(node(*d, "Box").attribute("height"), "12");

    // Shift adds to the selection; a rubber band takes what it touches.
    click(s, centreOf(*d, "Info"), Qt::ShiftModifier);
    // Shift-click adds Info to the selected Box instead of replacing it.
    EXPECT_EQ(s.selection().size(), 2u);
    const QPointF topLeft = s.toPixels(QPointF(-5, -5));
    drag(s, topLeft, s.toPixels(QPointF(65, 15))); // surface millimetres: CoLab starts at 10 + 50
    // The rubber band replaces the earlier selection with the objects it touches.
    EXPECT_EQ(s.selection(), (std::vector<TemplateNode*>{&node(*d, "Picture1"), &node(*d, "CoLab")}));

    // There are three steps: the snapped move and the two resizes; the undone Alt move and the
    // selections add none.
    EXPECT_EQ(d->document().undoStack().count(), 3);
    for (int i = 0; i < 3; ++i)
        trigger(*d, "UndoBtn");
    // Undoing all three steps brings the design back to the bytes of the file it was opened from.
    EXPECT_EQ(d->document().bytes(), fileBytes());
}

TEST_F(DesignerWindow, KeysMoveSizeAndStepFromObjectToObject)
{
    auto d = open();
    DesignSurface& s = d->surface();
    click(s, centreOf(*d, "Info"));
    key(s, Qt::Key_Right);
    // An arrow key moves the selection by 1 mm, here from 150 to 151.
    EXPECT_EQ(node(*d, "Info").attribute("left"), "151");
    key(s, Qt::Key_Right, Qt::ShiftModifier);
    // With Shift the step is 0.1 mm.
    EXPECT_EQ(node(*d, "Info").attribute("left"), "151.1");
    key(s, Qt::Key_Down, Qt::ControlModifier);
    // With Control the arrow sizes the object instead of moving it, and the height grows by 1 mm.
    EXPECT_EQ(node(*d, "Info").attribute("height"), "6");
    key(s, Qt::Key_Tab);
    // Tab moves the selection to the next object, and Shift+Backtab moves it back to the previous
    // one.
    EXPECT_EQ(s.selection(), std::vector<TemplateNode*>{&node(*d, "HeadName")});
    key(s, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s.selection(), std::vector<TemplateNode*>{&node(*d, "Info")});
    trigger(*d, "SelectAllBtn");
    EXPECT_EQ(s.selection().size(), 13u); // every object and the grid, not the grid's memo
    // Only the three key edits are undo steps; Tab and select all change nothing in the design.
    EXPECT_EQ(d->document().undoStack().count(), 3);
    for (int i = 0; i < 3; ++i)
        trigger(*d, "UndoBtn");
    EXPECT_EQ(d->document().bytes(), fileBytes());
}

TEST_F(DesignerWindow, ABandsLowerEdgeSetsItsHeightAndAnObjectGoesIntoTheBandItIsDroppedOn)
{
    auto d = open();
    DesignSurface& s = d->surface();
    const double mm = s.pixelsPerMm();
    const QRectF header = s.toPixels(s.rectOf(node(*d, "PageHeader1")));
    // The press lands on the band's lower edge, so the drag resizes the band; 4 mm more makes its
    // height 12.
    drag(s, QPointF(header.center().x(), header.bottom()),
         QPointF(header.center().x(), header.bottom() + 4 * mm));
    EXPECT_EQ(node(*d, "PageHeader1").attribute("height"), "12");
    click(s, centreOf(*d, "Info"));
    drag(s, centreOf(*d, "Info"), centreOf(*d, "Info") + QPointF(0, 32 * mm));
    // Dropped 32 mm lower, Info leaves its band for PageHeader1, and its top becomes relative to
    // that band.
    EXPECT_EQ(node(*d, "Info").parent(), &node(*d, "PageHeader1"));
    EXPECT_EQ(node(*d, "Info").attribute("top"), "2");
}

TEST_F(DesignerWindow, EveryObjectKindAndEveryBandKindGoInAndTheSavedFileLoads)
{
    // A file that does not exist yet opens as a new design that is saved to that path.
    const QString fresh = dir.filePath("RptNew.fr3");
    auto d = open(fresh);
    DesignSurface& s = d->surface();
    auto band = [&](const char* name) {
        // Band actions are named "Insert" followed by the band's element, for example
        // InsertMasterData.
        trigger(*d, (QStringLiteral("Insert") + name).toLatin1().constData());
    };
    band("PageFooter");
    band("ReportTitle");
    // Queued before the action that asks; the prompt must match word for word, and ds is the
    // answer typed in.
    dialogs.expectInput("Data set of the new data band (DS):", "ds");
    band("MasterData");
    dialogs.expectInput(
        "Condition of the new group: the rows whose value of it is the same make one group (for example "
        "[DS.\"Field\"]):",
        "[DS.\"Cat\"]");
    band("GroupHeader"); // around the data band chosen just before
    band("GroupFooter"); // in the group header just made
    band("PageHeader");
    band("ReportSummary");
    // Selecting MasterData1 makes it the band that the child band is added to.
    click(s, s.toPixels(s.rectOf(node(*d, "MasterData1")).center()));
    band("Child");
    // A second page header is refused with a warning.
    dialogs.expectWarning("a page has one <PageHeader> only");
    band("PageHeader");

    const double mm = s.pixelsPerMm();
    // The title band's rectangle, in surface millimetres, is where each tool draws.
    const QRectF title = s.rectOf(node(*d, "ReportTitle1"));
    double x = 1;
    for (const char* tool :
         {"MemoTool", "PictureTool", "LineTool", "ShapeTool", "GradientTool", "GridTool"}) {
        trigger(*d, tool);
        // Each tool draws a 20 by 5 mm rectangle inside the title, 25 mm to the right of the one
        // before.
        drag(s, s.toPixels(QPointF(x, title.top() + 1)), s.toPixels(QPointF(x + 20, title.top() + 6)));
        x += 25;
        // After one object is drawn the tool is dropped and the select tool is checked again.
        EXPECT_EQ(s.tool(), std::nullopt) << tool;
        EXPECT_TRUE(d->findChild<QAction*>("SelectTool")->isChecked());
    }
    trigger(*d, "MemoTool"); // a click in the grid's cell puts a memo in every cell
    // x has already moved past the grid, so x - 25 + 2 is 2 mm inside the grid's left edge.
    click(s, s.toPixels(QPointF(x - 25 + 2, title.top() + 2)));
    (void)mm;
    // The grid is the sixth object drawn, so it is child 5 of the title band.
    const TemplateNode& grid = *node(*d, "ReportTitle1").child(5);
    ASSERT_TRUE(grid.is("Grid"));
    // The memo tool drew Memo1 earlier, so the memo in the grid's first cell is Memo2.
    EXPECT_EQ(grid.child(0)->attribute("name"), "Memo2");
    QStringList made;
    for (const auto& child : node(*d, "ReportTitle1").children())
        made << child->element() + ":" + child->attribute("name");
    // The children keep the order in which they were drawn, and the grid itself gets no name.
    EXPECT_EQ(made, QStringList({"Memo:Memo1", "Picture:Picture1", "Line:Line1", "Shape:Shape1",
                                 "Gradient:Gradient1", "Grid:"}));

    trigger(*d, "SaveBtn");
    EXPECT_FALSE(d->document().isModified());
    Report saved("RptNew");
    saved.AddDataset("DS", rows.get());
    // A fresh Report reads the saved file back, and it must accept the file and find the inserted
    // bands.
    ASSERT_TRUE(saved.LoadFromFile(fresh));
    EXPECT_NE(saved.FindObject("Memo21"), nullptr);
    EXPECT_NE(saved.FindObject("GroupFooter1"), nullptr);
    EXPECT_NE(saved.FindObject("Child1"), nullptr);
    EXPECT_GE(saved.PrepareReport().pageCount(), 1);
}

TEST_F(DesignerWindow, ClosingWithChangesAsksSaveDiscardOrCancel)
{
    const QString question = QStringLiteral("Save the changes to the report template \"%1\"?").arg(path);
    const QByteArray before = fileBytes();
    // Checks that the last dialog offered Yes, No and Cancel, with Yes and No captioned Save and
    // Discard.
    const auto askedWithSaveDiscardCancel = [&] {
        ASSERT_FALSE(dialogs.shown().isEmpty());
        const ShownDialog& asked = dialogs.shown().last();
        EXPECT_EQ(asked.buttons, mbYesNoCancel);
        EXPECT_EQ(asked.captions, (ButtonCaptions{{mbYes, "&Save"}, {mbNo, "&Discard"}}));
    };
    {
        auto d = open();
        click(d->surface(), centreOf(*d, "Info"));
        key(d->surface(), Qt::Key_Right);
        // Cancel keeps the window open, the design modified and the file as it was.
        dialogs.expectConfirm(question, ModalResult::Cancel);
        trigger(*d, "CloseBtn");
        askedWithSaveDiscardCancel();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->document().isModified());
        EXPECT_EQ(fileBytes(), before);
        // Closing the window directly asks the same question, and Discard closes it without
        // writing.
        dialogs.expectConfirm(question, ModalResult::No); // Discard
        d->close();
        askedWithSaveDiscardCancel();
        EXPECT_FALSE(d->isVisible());
        // An empty saved path means nothing was saved while the designer was open.
        EXPECT_EQ(d->savedPath(), "");
        EXPECT_EQ(fileBytes(), before);
    }
    {
        auto d = open();
        click(d->surface(), centreOf(*d, "Info"));
        key(d->surface(), Qt::Key_Right);
        dialogs.expectConfirm(question, ModalResult::Yes); // Save
        // Escape closes the window like the close button, so it asks too; Save writes the file and
        // reports its path.
        key(*d, Qt::Key_Escape);
        askedWithSaveDiscardCancel();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->savedPath(), path);
    }
    // The saved file carries the single Right key step that moved Info's left from 150 to 151.
    EXPECT_TRUE(fileBytes().contains(R"(<Memo name="Info" left="151")"));
}

TEST_F(DesignerWindow, AFailedSaveSaysPathAndReasonKeepsFileAndDesignAndOffersSaveAs)
{
    auto d = open();
    const QByteArray before = fileBytes();
    click(d->surface(), centreOf(*d, "Info"));
    key(d->surface(), Qt::Key_Right);
    // The edited bytes are kept, to show that a failed save leaves the design as it was edited.
    const QByteArray edited = d->document().bytes();
    // The limit holds in a child, so that this process's own files stay unlimited.
    const ChildOutcome outcome = RunInChild({}, [&] {
        const FileSizeLimit full(100);
        // No declines saving under another name, so the save ends with the error message alone.
        dialogs.answer(ModalResult::No);
        trigger(*d, "SaveBtn");
        const QString expected =
            QStringLiteral("The report template cannot be saved to \"%1\": File too large.\n\n"
                           "Save it under another name?")
                .arg(path);
        // Exit code 1 means the wrong dialog was shown and 2 means the design changed; 0 means
        // both checks held.
        if (dialogs.shown().size() != 1 || dialogs.shown().back().kind != DialogKind::Error ||
            dialogs.shown().back().text != expected) {
            std::fprintf(stderr, "shown: %s\n", qPrintable(dialogs.shown().value(0).text));
            return 1;
        }
        return d->document().bytes() == edited && d->document().isModified() ? 0 : 2;
    });
    EXPECT_TRUE(outcome.passed()) << outcome.describe();
    // After the failed save in the child, the file still holds the bytes it had before.
    EXPECT_EQ(fileBytes(), before);
    // Filtered to names containing RptTest, the folder shows no temporary copy left beside the
    // template.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("RptTest"),
              QStringList{"RptTest.fr3"});

    // Yes asks for another file and saves there.
    {
        const FileSizeLimit full(100);
        // Yes answers the error's question, the save dialog then picks Elsewhere, the save there
        // fails under the limit too, and No ends it.
        dialogs.answer(ModalResult::Yes);
        dialogs.answerSaveFile(dir.filePath("Elsewhere"));
        dialogs.answer(ModalResult::No); // the limit holds there too
        trigger(*d, "SaveBtn");
    }
    dialogs.answerSaveFile(dir.filePath("Elsewhere"));
    // Without the limit, Save As to a name with no extension writes Elsewhere.fr3 and clears the
    // modified mark.
    trigger(*d, "SaveAsBtn");
    EXPECT_EQ(d->savedPath(), dir.filePath("Elsewhere.fr3"));
    EXPECT_FALSE(d->document().isModified());
    // Saving under another name leaves the original file as it was.
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(DesignerWindow, TheInspectorRefusesWhatTheLoaderRefusesInItsWordsAndAppliesTheRest)
{
    auto d = open();
    click(d->surface(), centreOf(*d, "CoLab"));
    auto* left = d->findChild<QLineEdit*>("Inspector_left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text(), "40");
    // The letter O stands where a zero would be, so the value is not a number.
    left->setText("4O");
    dialogs.expectWarning(R"(left="4O" is not a number)");
    // setText does not emit editingFinished, so the test emits it, as leaving the field would.
    emit left->editingFinished();
    // A refused value puts the field back to the design's value and changes nothing in the design.
    EXPECT_EQ(left->text(), "40");
    EXPECT_EQ(node(*d, "CoLab").attribute("left"), "40");
    left->setText("42.5");
    emit left->editingFinished();
    EXPECT_EQ(node(*d, "CoLab").attribute("left"), "42.5");

    // Clicking the checkbox toggles bold, which was true before.
    d->findChild<QCheckBox*>("Inspector_bold")->click();
    EXPECT_EQ(node(*d, "CoLab").attribute("bold"), "false");
    d->findChild<QCheckBox*>("Inspector_frame_bottom")->click();
    // Each frame side has its own checkbox, and ticking bottom alone gives the frame value bottom.
    EXPECT_EQ(node(*d, "CoLab").attribute("frame"), "bottom");
    dialogs.answerColour(QColor(255, 0, 0));
    d->findChild<QToolButton*>("Inspector_color_Pick")->click();
    // The colour picked in the scripted colour dialog is written as #RRGGBB hex.
    EXPECT_EQ(node(*d, "CoLab").attribute("color"), "#FF0000");
    auto* align = d->findChild<QComboBox*>("Inspector_align");
    align->setCurrentText("right");
    // setCurrentText does not emit activated, which Qt sends only for a user's choice, so the test
    // emits it here.
    emit align->activated(align->currentIndex());
    EXPECT_EQ(node(*d, "CoLab").attribute("align"), "right");

    // Two objects: what they share, together, as one step.
    click(d->surface(), centreOf(*d, "Info"), Qt::ShiftModifier);
    // A name belongs to one object, so no name field is shown when two are selected.
    EXPECT_EQ(d->findChild<QLineEdit*>("Inspector_name"), nullptr);
    auto* size = d->findChild<QLineEdit*>("Inspector_size");
    EXPECT_EQ(size->text(), "");
    // The two sizes differ, so the field is left empty and shows a placeholder instead of a value.
    EXPECT_EQ(size->placeholderText(), "(various)");
    size->setText("12");
    emit size->editingFinished();
    EXPECT_EQ(node(*d, "CoLab").attribute("size"), "12");
    EXPECT_EQ(node(*d, "Info").attribute("size"), "12");
    // There are six steps: left, bold, frame, colour, align, and the size set on both objects at
    // once; the refused left added none.
    EXPECT_EQ(d->document().undoStack().count(), 6);

    // A band, and the page when nothing is chosen.
    d->surface().select({&node(*d, "MasterData1")});
    // A selected data band shows its dataset as a combo box.
    EXPECT_NE(d->findChild<QComboBox*>("Inspector_dataset"), nullptr);
    // An empty selection shows the page's attributes.
    d->surface().select({});
    auto* margin = d->findChild<QLineEdit*>("Inspector_marginLeft");
    ASSERT_NE(margin, nullptr);
    margin->setText("205");
    dialogs.expectWarning("the margins leave no room to print on the page");
    // A left margin of 205 is refused in the loader's words.
    emit margin->editingFinished();
}

TEST_F(DesignerWindow, MemoTextListsTheRunsFieldsAndMarksAnExpressionThatDoesNotParse)
{
    auto d = open();
    click(d->surface(), centreOf(*d, "Name"));
    auto* text = d->findChild<QPlainTextEdit*>("MemoText");
    auto* choices = d->findChild<QTreeWidget*>("MemoChoices");
    auto* problem = d->findChild<QLabel*>("ExpressionProblem");
    // The memo text shows Name's field as a data set and field reference.
    EXPECT_EQ(text->toPlainText(), R"([DS."Name"])");
    // The choices tree lists the run's fields, and Bank appears exactly once.
    const auto banks = choices->findItems("Bank", Qt::MatchRecursive | Qt::MatchExactly);
    ASSERT_EQ(banks.size(), 1);
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    text->insertPlainText(" / ");
    // Double-clicking a field inserts its reference at the cursor, after " / ".
    emit choices->itemDoubleClicked(banks.front(), 0);
    EXPECT_EQ(text->toPlainText(), R"([DS."Name"] / [DS."Bank"])");
    // The label stays empty while the text parses.
    EXPECT_EQ(problem->text(), "");
    text->insertPlainText(" [SUM(]");
    EXPECT_NE(problem->text(), "");
    // Apply stores the text even though it does not parse, and the design tree then marks the
    // memo.
    d->findChild<QPushButton*>("ApplyTextBtn")->click();
    EXPECT_EQ(node(*d, "Name").text(), R"([DS."Name"] / [DS."Bank"] [SUM(])");
    const auto marked =
        d->findChild<QTreeWidget*>("DesignTree")
            ->findItems("Memo: Name  (expression does not parse)", Qt::MatchRecursive | Qt::MatchExactly);
    EXPECT_EQ(marked.size(), 1);
}

TEST_F(DesignerWindow, TheTreeSelectsAndMovesDataBandsAndObjects)
{
    // A template of the test's own, written before opening: data band A with two memos, then group
    // header G, then data band B.
    write(R"(<Report><Page>
<MasterData name="A" dataset="DS" height="5"><Memo name="A1"/><Memo name="A2"/></MasterData>
<GroupHeader name="G" height="5" condition="[DS.&quot;Cat&quot;]"/>
<MasterData name="B" dataset="DS" height="5"/>
</Page></Report>)");
    auto d = open();
    auto* tree = d->findChild<QTreeWidget*>("DesignTree");
    // Choosing an item in the tree selects the same node on the surface.
    tree->findItems("Data band: B (DS)", Qt::MatchRecursive | Qt::MatchExactly).front()->setSelected(true);
    EXPECT_EQ(d->surface().selection(), std::vector<TemplateNode*>{&node(*d, "B")});
    d->findChild<QToolButton*>("TreeUpBtn")->click();
    QStringList order;
    for (const auto& child : d->document().root().child(0)->children())
        order << child->attribute("name");
    // Moving B up takes it, with group header G in front of it, above A.
    EXPECT_EQ(order, QStringList({"G", "B", "A"}));
    tree->clearSelection();
    tree->findItems("Memo: A1", Qt::MatchRecursive | Qt::MatchExactly).front()->setSelected(true);
    d->findChild<QToolButton*>("TreeDownBtn")->click();
    // Moving A1 down swaps it with A2 inside band A.
    EXPECT_EQ(node(*d, "A").child(0)->attribute("name"), "A2");
}

class DesignerFromPreview : public DesignerWindow {
protected:
    // Clicks the preview's EditBtn, which calls the editor given through setEditor.
    void edit(ReportPreview& preview) { preview.findChild<QToolButton*>("EditBtn")->click(); }
    // The editor opens the run's template through TemplateEditing with the fixture's fakes, and
    // returns a prepared report or none.
    std::function<std::optional<PreparedReport>(QWidget*)> editor()
    {
        return
            [this](QWidget* parent) { return TemplateEditing(dialogs, shell, clipboard).edit(run, parent); };
    }
};

TEST_F(DesignerFromPreview, EditSitsAfterToolsOpensTheTemplateAndTheSavedChangeShowsAtOnce)
{
    const PreparedReport prepared = report.PrepareReport();
    ReportPreview preview(prepared, dialogs, shell);
    preview.setEditor(editor());
    QStringList buttons;
    // The buttons' object names, in tool bar order, let the test check where EditBtn sits.
    for (QToolButton* b : preview.findChild<QToolBar*>("PreviewToolBar")->findChildren<QToolButton*>())
        buttons << b->objectName();
    const auto at = buttons.indexOf("EditBtn");
    EXPECT_EQ(buttons.value(at - 1), "ToolsBtn");
    EXPECT_LT(at, buttons.indexOf("FirstPageBtn"));
    EXPECT_FALSE(preview.findChild<QToolButton*>("EditBtn")->toolTip().isEmpty());

    const double before = prepared.pages[0]->firstNamed("CoLab")->rect.left();
    bool shown = false;
    // The callback acts on the designer while it is shown modally, before edit(preview) returns.
    WhenModal([&](QWidget* modal) {
        auto* d = qobject_cast<ReportDesigner*>(modal);
        ASSERT_NE(d, nullptr);
        shown = true;
        click(d->surface(), centreOf(*d, "CoLab"));
        key(d->surface(), Qt::Key_Right);
        d->activateWindow();
        // Ctrl+S goes to the focus widget, so the designer must be the active window first.
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // The shortcut saved the moved CoLab, which clears the modified mark.
        EXPECT_FALSE(d->document().isModified());
        d->reject();
    });
    edit(preview);
    ASSERT_TRUE(shown);
    // After the saved edit, the preview at once shows CoLab 1 mm further right.
    EXPECT_DOUBLE_EQ(preview.report().pages[0]->firstNamed("CoLab")->rect.left(), before + 1);
    EXPECT_TRUE(fileBytes().contains(R"(<Memo name="CoLab" left="41")"));
}

TEST_F(DesignerFromPreview, ARefusedTemplateShowsTheLoadersMessageAndNoDesigner)
{
    const PreparedReport prepared = report.PrepareReport();
    ReportPreview preview(prepared, dialogs, shell);
    preview.setEditor(editor());
    write("<Report>\n<Page>\n<Memo/></Page></Report>");
    dialogs.expectError(
        QStringLiteral("Report template \"%1\", line 3: unexpected <Memo> in <Page>").arg(path));
    edit(preview);
    // No designer is left shown after the error.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DesignerFromPreview, PreviewInTheDesignerPreparesWithTheRunsDataAndFillerWithoutSaving)
{
    // The run's OnBeforePrint fills in Info, so the designer's preview can show that it prepares
    // with the run's hook.
    report.OnBeforePrint = [this](ReportComponent&) {
        if (auto* info = report.FindObjectAs<MemoObject>("Info"))
            info->setText("Filled in");
    };
    auto d = open();
    click(d->surface(), centreOf(*d, "Info"));
    // Left moves Info from 150 to 149, and the change is not saved.
    key(d->surface(), Qt::Key_Left);
    PageStore::Page seen;
    WhenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<ReportPreview*>(modal);
        ASSERT_NE(shown, nullptr);
        seen = shown->report().pages[0];
        // Editing from a preview opened inside the designer is switched off.
        EXPECT_FALSE(shown->findChild<QToolButton*>("EditBtn")->isEnabled());
        shown->accept();
    });
    trigger(*d, "PreviewBtn");
    ASSERT_TRUE(seen);
    const PreparedItem* info = seen->firstNamed("Info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), "Filled in");
    // The unsaved left of 149 is used, plus the same 10 that the rubber-band test adds to CoLab's
    // left.
    EXPECT_DOUBLE_EQ(info->rect.left(), 10 + 149);
    // Both DS rows, Ann and Bob, print a Name.
    EXPECT_EQ(seen->itemsNamed("Name").size(), 2u);
    EXPECT_TRUE(d->document().isModified());
    // Previewing did not save the change to the file.
    EXPECT_FALSE(fileBytes().contains("left=\"149\""));
    EXPECT_TRUE(d->previewed());
    // The unsaved edit still makes closing ask, and No discards it.
    dialogs.expectConfirm(QStringLiteral("Save the changes to the report template \"%1\"?").arg(path),
                          ModalResult::No);
    d->reject();
}

} // namespace
