/*
 * Checks how the five colour settings, Grad1Str to Grad4Str and StartColStr, are painted on the
 * main window at start, previewed and saved in the Configure > Colors window, and replaced when
 * unreadable. storeScheme writes a scheme into the program key before createAndShow reads it.
 * triggerColours arms a zero-delay single-shot timer and then triggers the menu action. The timer
 * fires inside the modal window's event loop, so the callback can inspect the window and press its
 * buttons. The name lists group the controls by the colours they take and by whether the start, a
 * save or both paint them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "MainFormFixture.h"
#include "mainform/TColourForm.h"
#include "platform/store/IniFile.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/Clock.h"
#include "platform/ui/widgets/ColorBox.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/office/EditFont.h"
#include "shell/AppState.h"

namespace {

const QColor kBlue(0, 0, 255), kLime(0, 255, 0), kRed(255, 0, 0), kYellow(255, 255, 0), kNavy(0, 0, 128),
    kFuchsia(255, 0, 255), kSilver(0xC0, 0xC0, 0xC0), kGrey(0x80, 0x80, 0x80);
// The text lists blue, green and red after "$00", as the kCustom pair below also shows, so
// "$00BBFFFF" is red 0xFF, green 0xFF and blue 0xBB.
const QColor kPale(0xFF, 0xFF, 0xBB);   // "$00BBFFFF"
const QColor kCustom(0x33, 0x22, 0x11); // "$00112233"

const char* const kPanels[] = {"CalHead",      "ClientHead",   "ClientSubHead", "DiaryHeadPanel",
                               "ExpendFooter", "ExpHeadPanel", "ExpSubHead",    "IncHeadPanel",
                               "IncomeFooter", "IncSubHead",   "LocalHead",     "OwnerPanel",
                               "TealPanel"};
// Every column of these four grids takes colour 3.
const char* const kGrids[] = {"DiaryGrid", "ExpendGrid", "IncomeGrid", "NamesGrid"};
// Repainted by a save; the diary heading only at start.
const char* const kReadingControls[] = {"Calendar",    "ClientNotes", "Daytime",     "Event",
                                        "ExpendCombo", "Impt",        "IncomeCombo", "NamesCombo",
                                        "NoteExp",     "NoteInc",     "ToDo"};
// The page buttons both the start and a save paint.
const char* const kPageButtons[] = {
    "MateBtn",    "NowBtn",         "NextWeekBtn",  "Next2WeekBtn", "NextMonthBtn", "SixMthBtn",
    "NextYrBtn",  "PrevWeekBtn",    "Prev2WeekBtn", "PrevMonthBtn", "PrevYrBtn",    "DateBtn",
    "TotExpBtn",  "ExpCopyBtn",     "GSTBtn",       "AddGSTBtn",    "TaxnBtn1",     "TotIncBtn",
    "IncCopyBtn", "SplitIncGSTBtn", "AddIncGSTBtn", "TaxnBtn2"};
// Painted from colour 1 to colour 2 at start; a save leaves them as they were until the next
// start.
const char* const kFontButtons[] = {"FontBtn1", "FontBtn2", "FontBtn3", "FontBtn4"};

class ColourScheme : public MainFormFixture {
protected:
    // Mixes colour names with a "$00" hex text, so reading both forms is tested. It must run
    // before createAndShow, because the scheme is read at start.
    void storeScheme()
    {
        RegistryKey k = programKey();
        k.WriteString("Grad1Str", "clRed");
        k.WriteString("Grad2Str", "clYellow");
        k.WriteString("Grad3Str", "$00112233");
        k.WriteString("Grad4Str", "clNavy");
        k.WriteString("StartColStr", "clFuchsia");
    }
    template <class W> W* child(const char* name)
    {
        W* w = form->findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    QColor background(const char* name) { return BackgroundColour(*child<QWidget>(name)); }
    // Only the two gradient widget kinds have start and end colours; any other kind is recorded as
    // a failure rather than skipped.
    void expectGradient(const char* name, const QColor& start, const QColor& end)
    {
        const QWidget* w = child<QWidget>(name);
        if (const auto* panel = qobject_cast<const GradientPanel*>(w)) {
            EXPECT_EQ(panel->startColor(), start) << name;
            EXPECT_EQ(panel->endColor(), end) << name;
        } else if (const auto* button = qobject_cast<const ShapeButton*>(w)) {
            EXPECT_EQ(button->startColor(), start) << name;
            EXPECT_EQ(button->endColor(), end) << name;
        } else {
            ADD_FAILURE() << name << " has no gradient";
        }
    }
    void expectColumns(const QColor& colour)
    {
        for (const char* name : kGrids) {
            const DBGrid* grid = child<DBGrid>(name);
            for (int c = 0; c < grid->columnCount(); ++c)
                EXPECT_EQ(grid->column(c).color(), colour) << name << " column " << c;
        }
    }
    // The stored scheme: panels colour 1 to 2, the clock's hour hand colour 2,
    // every grid column and reading control colour 3.
    void expectSchemeOnPanelsClockAndFields()
    {
        for (const char* name : kPanels)
            expectGradient(name, kRed, kYellow);
        EXPECT_EQ(child<Clock>("Clock")->hourHandColor(), kYellow);
        expectColumns(kCustom);
        for (const char* name : kReadingControls)
            EXPECT_EQ(background(name), kCustom) << name;
    }
    // Triggers Configure > Colors and runs look from inside the loop of the
    // modal window it opens (given none when no window came). The timer is
    // this call's own: it goes when the call returns, so it cannot fire into
    // the window of a later test.
    void triggerColours(const std::function<void(QWidget*)>& look)
    {
        QTimer probe;
        probe.setSingleShot(true);
        QObject::connect(&probe, &QTimer::timeout, [&look] { look(QApplication::activeModalWidget()); });
        // The timeout is queued before trigger, so the modal window's event loop delivers it.
        probe.start(0);
        form->Colors1->trigger();
    }
    // Runs act on the colour window once Configure > Colors has opened it.
    void inColourWindow(const std::function<void(TColourForm&)>& act)
    {
        // act runs only when the active modal window is a TColourForm; otherwise the test fails
        // with "no colour window".
        bool opened = false;
        triggerColours([&](QWidget* modal) {
            auto* window = qobject_cast<TColourForm*>(modal);
            opened = window != nullptr;
            if (window)
                act(*window);
        });
        EXPECT_TRUE(opened) << "no colour window";
    }
    static void pick(ColorBox* box, const char* colourName) { box->chooseItem(box->findText(colourName)); }
    // Keeps, in file order, the key before '=' of each line whose key starts with "Grad" or is
    // StartColStr, so the order of the writes can be checked.
    QStringList storedSchemeNames()
    {
        QFile file(programKey().storeFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList names;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString name = QString::fromUtf8(line.left(line.indexOf('=')));
            if (name.startsWith("Grad") || name == "StartColStr")
                names << name;
        }
        return names;
    }
};

// The panels and page buttons run red to yellow, and the clock's hour hand is yellow. Grid
// columns, reading controls and DiaryHead take the custom colour. WithHoldBtn, ClearDiaryTagsBtn
// and DayPos keep silver to grey whatever the scheme.
TEST_F(ColourScheme, TheStartPaintsEachColourOnItsControls)
{
    storeScheme();
    createAndShow();

    expectSchemeOnPanelsClockAndFields();
    EXPECT_EQ(background("DiaryHead"), kCustom);
    // At start the main window's buttons run from colour 1 to colour 2.
    for (const char* name : kPageButtons)
        expectGradient(name, kRed, kYellow);
    for (const char* name : kFontButtons)
        expectGradient(name, kRed, kYellow);
    for (const char* name : {"WithHoldBtn", "ClearDiaryTagsBtn", "DayPos"})
        expectGradient(name, kSilver, kGrey);
}

// The stored custom colour is not a named one, so ColorBox3 opens on CustomIndex. Save runs from
// colour 2 to colour 1, AltLabel shows colour 4 and CurrentCol colour 5. Picks change only the
// window's preview, and Quit leaves the settings, the key and the main window on the stored
// scheme.
TEST_F(ColourScheme, ColourWindowOpensOnTheSchemeAndQuitDropsEveryPreview)
{
    storeScheme();
    createAndShow();
    const ProgramSettings before = form->state().settings;

    inColourWindow([&](TColourForm& w) {
        EXPECT_EQ(w.windowTitle(), " Colour Configuration Form");
        EXPECT_EQ(w.size(), QSize(344, 303));
        EXPECT_EQ(w.HeadPanel->startColor(), kRed);
        EXPECT_EQ(w.HeadPanel->endColor(), kYellow);
        EXPECT_EQ(w.ColorBox1->selected(), kRed);
        EXPECT_EQ(w.ColorBox2->selected(), kYellow);
        EXPECT_EQ(w.ColorBox3->selected(), kCustom);
        EXPECT_EQ(w.ColorBox3->currentIndex(), ColorBox::CustomIndex);
        EXPECT_EQ(w.ColorBox4->selected(), kNavy);
        EXPECT_EQ(w.ColorBox5->selected(), kFuchsia);
        EXPECT_EQ(w.SaveBtn->startColor(), kYellow);
        EXPECT_EQ(w.SaveBtn->endColor(), kRed);
        EXPECT_EQ(BackgroundColour(*w.AltLabel), kNavy);
        EXPECT_EQ(BackgroundColour(*w.CurrentCol), kFuchsia);
        EXPECT_EQ(w.SaveBtn->toolTip(), "Save new colours and close.");
        EXPECT_EQ(w.QuitBtn->toolTip(), "Quit without saving colours.");
        EXPECT_EQ(w.ColorBox1->toolTip(), "Select new colour");
        EXPECT_EQ(w.ColorBox2->toolTip(), "");

        pick(w.ColorBox1, "Blue");
        pick(w.ColorBox2, "Lime");
        // Queued before the custom item is chosen, because choosing it opens the colour dialog
        // that this answer closes.
        services.scripted().answerColour(QColor(0x12, 0x34, 0x56));
        w.ColorBox3->chooseItem(ColorBox::CustomIndex);
        pick(w.ColorBox4, "Silver");
        pick(w.ColorBox5, "White");
        // The preview stays inside the window.
        EXPECT_EQ(w.HeadPanel->startColor(), kBlue);
        EXPECT_EQ(w.HeadPanel->endColor(), kLime);
        EXPECT_EQ(BackgroundColour(*w.GridNotes), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(BackgroundColour(*w.AltLabel), kSilver);
        EXPECT_EQ(BackgroundColour(*w.CurrentCol), QColor(Qt::white));
        EXPECT_EQ(w.QuitBtn->startColor(), kLime);
        EXPECT_EQ(w.QuitBtn->endColor(), kBlue);
        expectGradient("CalHead", kRed, kYellow);
        w.QuitBtn->click();
    });

    EXPECT_FALSE(QApplication::activeModalWidget());
    const ProgramSettings& after = form->state().settings;
    EXPECT_EQ(after.Grad1Str, before.Grad1Str);
    EXPECT_EQ(after.Grad3Str, before.Grad3Str);
    EXPECT_EQ(after.Grad4Str, before.Grad4Str);
    EXPECT_EQ(after.StartColStr, before.StartColStr);
    EXPECT_EQ(programKey().ReadString("Grad1Str"), "clRed");
    expectGradient("ExpendFooter", kRed, kYellow);
    expectColumns(kCustom);
    expectGradient("NowBtn", kRed, kYellow);
    services.scripted().verifyAllConsumed();
}

// With nothing stored, the settings start from their decimal defaults. A save repaints at once,
// but DiaryHead keeps the pale default and the font buttons keep blue to lime. The page buttons
// and WithHoldBtn now run yellow to red. The five settings are written Grad1Str to Grad4Str, then
// StartColStr.
TEST_F(ColourScheme, SaveRepaintsTheMainWindowAtOnceAndStoresTheFiveColoursInOrder)
{
    createAndShow(); // first run: the decimal defaults
    inColourWindow([&](TColourForm& w) {
        pick(w.ColorBox1, "Red");
        pick(w.ColorBox2, "Yellow");
        services.scripted().answerColour(kCustom);
        w.ColorBox3->chooseItem(ColorBox::CustomIndex);
        pick(w.ColorBox4, "Navy");
        pick(w.ColorBox5, "Fuchsia");
        w.SaveBtn->click();
    });

    EXPECT_FALSE(QApplication::activeModalWidget());
    expectSchemeOnPanelsClockAndFields();
    EXPECT_EQ(background("DiaryHead"), kPale); // until the next start
    // Saved buttons run from colour 2 to colour 1; the font buttons wait for the next start.
    for (const char* name : kPageButtons)
        expectGradient(name, kYellow, kRed);
    expectGradient("WithHoldBtn", kYellow, kRed);
    for (const char* name : kFontButtons)
        expectGradient(name, kBlue, kLime);
    expectGradient("ClearDiaryTagsBtn", kSilver, kGrey);

    const ProgramSettings& s = form->state().settings;
    EXPECT_EQ(QStringList({s.Grad1Str, s.Grad2Str, s.Grad3Str, s.Grad4Str, s.StartColStr}),
              QStringList({"clRed", "clYellow", "$00112233", "clNavy", "clFuchsia"}));
    EXPECT_EQ(storedSchemeNames(),
              QStringList({"Grad1Str", "Grad2Str", "Grad3Str", "Grad4Str", "StartColStr"}));
    RegistryKey k = programKey();
    EXPECT_EQ(k.ReadString("Grad1Str"), "clRed");
    EXPECT_EQ(k.ReadString("Grad3Str"), "$00112233");
    EXPECT_EQ(k.ReadString("StartColStr"), "clFuchsia");
    services.scripted().verifyAllConsumed();
}

// The decimal default "16711680" is written back as "clBlue". Colours with a name are stored by
// name, and the rest as "$00" hex texts such as "$00BBFFFF".
TEST_F(ColourScheme, SavingUnchangedBoxesWritesTheDecimalDefaultsInTheirNameForm)
{
    createAndShow();
    ASSERT_EQ(form->state().settings.Grad1Str, "16711680");
    inColourWindow([](TColourForm& w) { w.SaveBtn->click(); });

    RegistryKey k = programKey();
    EXPECT_EQ(k.ReadString("Grad1Str"), "clBlue");
    EXPECT_EQ(k.ReadString("Grad2Str"), "clLime");
    EXPECT_EQ(k.ReadString("Grad3Str"), "$00BBFFFF");
    EXPECT_EQ(k.ReadString("Grad4Str"), "$00FF9191");
    EXPECT_EQ(k.ReadString("StartColStr"), "clLime");
}

// A folder in place of the store file makes the key impossible to open, so the save reports
// "Colour Config Exception 01". The window still closes on Red, and CalHead runs red to the
// default lime.
TEST_F(ColourScheme, AFailedRegistryWriteIsReportedAndTheWindowStillClosesOnTheNewScheme)
{
    createAndShow();
    // A folder where the store file should be: the key cannot be opened.
    ASSERT_TRUE(QFile::remove(programKey().storeFile()));
    ASSERT_TRUE(QDir().mkpath(services.paths.configFolder + "Corvane/Quillora.reg"));
    services.scripted().expectError("Colour Config Exception 01: Information Saving Failed.");
    inColourWindow([](TColourForm& w) {
        pick(w.ColorBox1, "Red");
        w.SaveBtn->click();
    });

    services.scripted().verifyAllConsumed();
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(form->state().settings.Grad1Str, "clRed");
    expectGradient("CalHead", kRed, kLime);
    // The destruction cannot write either; that is its own message.
    services.scripted().expectError("Registry Exception 02: Information Saving Failed.");
    endRun();
}

// The unreadable Grad4Str raises an exception before the window opens. If a modal window does
// appear, the callback records a failure and closes it so the test can finish.
TEST_F(ColourScheme, AColourThatCannotBeReadStopsTheWindowAndReachesTheExceptionLog)
{
    createAndShow();
    form->state().settings.Grad4Str = "clNavyBlue";
    services.scripted().expectException("'clNavyBlue' is not a valid color value");
    triggerColours([](QWidget* modal) {
        if (modal) {
            ADD_FAILURE() << "the colour window opened";
            modal->close();
        }
    });
    services.scripted().verifyAllConsumed();
}

// The unreadable registry and ini texts are gathered into one message, the ini names first, and
// each takes its default: Grad1Str "16711680" with CalHead blue to lime, OwnerName 14 points, Co
// blue and ABN not bold. ServicesFontStyleStr "3" is readable, so it is not named in the message.
TEST_F(ColourScheme, UnreadableColourAndFontTextsTakeTheirDefaultsWithOneMessage)
{
    programKey().WriteString("Grad1Str", "clSkyBlu");
    programKey().WriteString("OwnerNameSizeStr", "big");
    programKey().WriteString("ServicesFontStyleStr", "3");
    IniFile ini(iniFile());
    ini.WriteString("Font", "CompanyColor", "navyish");
    ini.WriteString("Font", "OthersFontStyle", "bold");
    services.scripted().expectError("Settings Exception 01: Unreadable values replaced by their defaults: "
                                    "CompanyColor, OthersFontStyle, Grad1Str, OwnerNameSizeStr.");
    createAndShow();
    services.scripted().verifyAllConsumed();

    EXPECT_EQ(form->state().settings.Grad1Str, "16711680");
    expectGradient("CalHead", kBlue, kLime);
    EXPECT_EQ(child<QLineEdit>("OwnerName")->font().pointSize(), 14);
    EXPECT_EQ(EditFont::Colour(child<QLineEdit>("Co")), kBlue);
    EXPECT_FALSE(child<QLineEdit>("ABN")->font().bold());
    EXPECT_TRUE(child<QLineEdit>("Services")->font().italic()); // readable texts stay as stored
}

} // namespace
