/*
 * Drives the configuration window against test services. Opening it fills empty settings with
 * their defaults and shows the stored values in the selectors. Each way of leaving applies the
 * edited texts to the shared settings, asks the pages once to re-caption, and writes the values to
 * both the registry and the settings file. A write failure in either store, a failure showing the
 * values and a failure re-captioning are each reported, and the tests check what still gets kept.
 * A selector choice takes effect as soon as it is made, while text edits take effect only at
 * close. Every message the scripted dialogs expect must arrive in order, which verifyAllConsumed
 * confirms.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <stdexcept>

#include "common/AppError.h"
#include "platform/store/IniFile.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "shell/windows/TConfigForm.h"
#include "support/TestServices.h"

namespace {

// The whole text every date-format choice must raise as a warning, CR LF breaks included.
const QString kDateWarning =
    "The Program will need to be CLOSED and RE-STARTED if the Date Format has been changed.\r\n\r\n(Set all "
    "preferences, close this form, then close and re-start the software.)";

// A window whose showing of the values fails, as a broken setting would make it.
class ConfigFormFailingToShow : public TConfigForm {
public:
    // Passes DeferredCreation and calls FormCreate from this constructor. Creation therefore runs
    // on the complete derived object, so the throwing showSettings override is the one that gets
    // called.
    ConfigFormFailingToShow(AppState& state, std::function<void()> showCaptions, Services& services)
        : TConfigForm(state, std::move(showCaptions), services, nullptr, DeferredCreation{})
    {
        FormCreate();
    }

protected:
    void showSettings() override { throw AppError("The values cannot be shown"); }
};

class ConfigFormTest : public ::testing::Test {
protected:
    // Gives every field the tests read back a known value. A default that appears later then shows
    // the form put it there.
    ConfigFormTest()
    {
        ProgramSettings& s = state.settings;
        s.Grad1Str = "clBlue";
        s.Grad2Str = "clLime";
        s.Grad3Str = "$00BBFFFF";
        s.Grad4Str = "$00FF9191";
        s.StartColStr = "clLime";
        s.E1 = "100%";
        s.E5 = "20%";
        s.E6 = "20%";
        s.I9Str = "75";
        s.R1Str = "Net 7 days";
        s.R2Str = "Thanks";
        s.R3Str = "Overdue";
        s.DateFormat = "dd/mm/yyyy";
        s.FiscalYr = "Fin";
        s.PeriodMonths = "6";
        s.TaxLabel = "GST";
    }

    ProgramSettings& settings() { return state.settings; }
    // Reads one key of the Detail section of the settings file. It returns "<missing>" for an
    // absent key, so an absent key never equals a stored text.
    QString ini(const char* key) const
    {
        return IniFile(state.paths.IniFileName).ReadString("Detail", key, "<missing>");
    }
    // Returns "<no key>" when the program's key does not open, as before anything is written, and
    // "<missing>" when the key opens but lacks the value.
    QString registry(const char* name) const
    {
        RegistryKey key(services.paths.configFolder);
        if (!key.OpenKey("Software\\Corvane\\Quillora", false))
            return "<no key>";
        return key.ValueExists(name) ? key.ReadString(name) : QString("<missing>");
    }
    // A user's choice in a selector: the item, then its handler.
    static void choose(QComboBox* selector, const QString& item)
    {
        selector->setCurrentIndex(selector->findText(item));
        // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction.
        // The signal is emitted by hand so the form's handler runs.
        emit selector->activated(selector->currentIndex());
    }

    TestServices services;
    // The paths come from the test services, so the settings file, registry store and log all lie
    // in the test's own folders.
    AppState state{FixedPaths::From(services.paths)};
    // The settings as the pages are asked to show them, one entry a time they are asked.
    QList<ProgramSettings> captioned;
    // Each call appends a copy of the settings as they are at that moment. Tests can then count
    // the calls and see which values had been applied by then.
    std::function<void()> showCaptions = [this] { captioned << state.settings; };
};

TEST_F(ConfigFormTest, EmptyValuesTakeTheirDefaultsAndTheSelectorsShowTheirValues)
{
    ProgramSettings& s = settings();
    s.E6.clear();
    s.R1Str.clear();
    s.TaxLabel = "VatStr";
    s.PeriodMonths = "4";
    // Constructing the form writes the defaults for empty texts straight into the shared settings,
    // as the lines below read back from s.
    TConfigForm form(state, showCaptions, services);

    EXPECT_EQ(form.windowTitle(), " Configuration");
    EXPECT_EQ(form.size(), QSize(792, 513));
    EXPECT_EQ(form.E6->text(), "Capital");
    EXPECT_EQ(s.E6, "Capital");
    EXPECT_EQ(s.I1, "100");
    EXPECT_EQ(s.I6Str, "Product");
    EXPECT_EQ(s.I8Str, "Product Sale");
    EXPECT_EQ(s.R1Str, "Payable upon reciept of invoice  -  No Statement will be issued.");
    EXPECT_EQ(form.I9->text(), "75");
    EXPECT_EQ(form.N3->text(), "Money");
    EXPECT_EQ(form.FiscalSel->currentText(), "June - July");
    EXPECT_EQ(form.PeriodSel->currentText(), "3 Months"); // no such item: the design one
    // As with the period, a stored tax label that matches no item leaves the selector showing GST.
    EXPECT_EQ(form.VatSel->currentText(), "GST");
    EXPECT_EQ(form.DFormat->currentText(), "dd/mm/yyyy");
    EXPECT_EQ(form.TinSel->currentText(), "ABN");
    // Shown only: the selectors' own values change when the user chooses.
    EXPECT_EQ(s.TaxLabel, "VatStr");
    EXPECT_EQ(s.PeriodMonths, "4");
    // The panels paint from the fixture's clBlue and clLime texts.
    EXPECT_EQ(form.HeadPanel->startColor(), QColor(Qt::blue));
    EXPECT_EQ(form.BodyPanel->endColor(), QColor(Qt::green));
    EXPECT_EQ(form.CloseBtn->text(), "Done");
    EXPECT_EQ(form.HeadPanel->caption(), "Configuration  Settings");
}

TEST_F(ConfigFormTest, DoneTheCloseBoxAndEscapeEachApplyAndStoreEverything)
{
    // The three ways of leaving are the Done button, a close of the window, and an Escape key
    // press sent to the form.
    const std::function<void(TConfigForm&)> ways[] = {
        [](TConfigForm& f) { f.CloseBtn->click(); },
        [](TConfigForm& f) { f.close(); },
        [](TConfigForm& f) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&f, &escape);
        },
    };
    int way = 0;
    // Each pass builds a fresh form on the same state, so the settings, both stores and captioned
    // carry over between passes. The pass number n keeps each pass's typed texts distinct from the
    // one before.
    for (const auto& leave : ways) {
        const QString n = QString::number(++way);
        TConfigForm form(state, showCaptions, services);
        form.show();
        const QString e1 = settings().E1;
        form.E1->setText("Fuel" + n);
        form.I4->setText("Grants" + n);
        form.I9->setText("8" + n);
        form.N1->setText("Colour" + n);
        // An emptied text is applied and stored as empty, not replaced by a default, as R2Str and
        // the registry show below.
        form.R2->setText("");
        choose(form.VatSel, "Tax");
        choose(form.PeriodSel, "1 Month");
        EXPECT_EQ(settings().TaxLabel, "Tax"); // at once
        EXPECT_EQ(settings().PeriodMonths, "1");
        EXPECT_EQ(settings().E1, e1); // only at close
        leave(form);
        EXPECT_FALSE(form.isVisible()) << way;

        const ProgramSettings& s = settings();
        EXPECT_EQ(s.E1, "Fuel" + n);
        EXPECT_EQ(s.E7, "Tax Free");
        // The pages were asked once to re-caption, with every value applied.
        ASSERT_EQ(captioned.size(), way);
        const ProgramSettings& shown = captioned.last();
        EXPECT_EQ(shown.E1, "Fuel" + n);
        // E6 keeps the fixture's 20% because it was not empty when the form opened.
        EXPECT_EQ(shown.E6, "20%");
        EXPECT_EQ(shown.E7, "Tax Free");
        EXPECT_EQ(shown.I4, "Grants" + n);
        EXPECT_EQ(shown.I5, "Tax Free");
        EXPECT_EQ(shown.AlphaCaption, "Colour" + n);
        EXPECT_EQ(shown.MoneyCaption, "Money");
        EXPECT_EQ(shown.TaxLabel, "Tax");
        EXPECT_EQ(s.I9Str, "8" + n);
        EXPECT_EQ(s.R2Str, "");

        // Some values go to the registry and others to the settings file, and each is read back
        // from the store it belongs in.
        EXPECT_EQ(registry("I9Str"), "8" + n);
        EXPECT_EQ(registry("R2Str"), "");
        EXPECT_EQ(registry("R3Str"), "Overdue");
        EXPECT_EQ(registry("I6Str"), "Product");
        EXPECT_EQ(ini("DateFormat"), "dd/mm/yyyy");
        EXPECT_EQ(ini("E1"), "Fuel" + n);
        EXPECT_EQ(ini("E7"), "Tax Free");
        EXPECT_EQ(ini("I4"), "Grants" + n);
        EXPECT_EQ(ini("I5"), "Tax Free");
        EXPECT_EQ(ini("FiscalYr"), "Fin");
        // The 1 Month choice is stored in the file under Period as the number alone, and the tax
        // label is stored under Vat.
        EXPECT_EQ(ini("Period"), "1");
        EXPECT_EQ(ini("Vat"), "Tax");
        EXPECT_EQ(ini("Alpha"), "Colour" + n);
        EXPECT_EQ(ini("Money"), "Money");
    }
    // Leaving with valid values raises no dialog, so no scripted message is queued for any pass.
    services.scripted().verifyAllConsumed();
}

TEST_F(ConfigFormTest, EveryDateFormatChoiceWarnsAndSetsTheFormatAtOnce)
{
    TConfigForm form(state, showCaptions, services);
    // Each choice raises the warning again, even when it returns to the earlier format, so each
    // choice needs its own expectation.
    services.scripted().expectWarning(kDateWarning);
    choose(form.DFormat, "mm/dd/yyyy");
    EXPECT_EQ(settings().DateFormat, "mm/dd/yyyy");
    services.scripted().expectWarning(kDateWarning);
    choose(form.DFormat, "dd/mm/yyyy");
    EXPECT_EQ(settings().DateFormat, "dd/mm/yyyy");
    services.scripted().verifyAllConsumed();
}

TEST_F(ConfigFormTest, AFailedSettingsFileWriteIsShownAfterTheRegistryIsWrittenAndTheDateFormatFallsBack)
{
    ASSERT_TRUE(QDir().mkpath(state.paths.IniFileName)); // a folder where the file should be
    TConfigForm form(state, showCaptions, services);
    services.scripted().expectWarning(kDateWarning);
    choose(form.DFormat, "mm/dd/yyyy");
    form.I9->setText("90");
    // The settings-file failure is reported as a message, while the registry values asserted below
    // are still written.
    services.scripted().expectMessage("Exception: IniFile Write Error.");
    form.CloseBtn->click();
    services.scripted().verifyAllConsumed();

    // With the settings file unwritten, the chosen date format goes back to the one held before
    // the choice.
    EXPECT_EQ(settings().DateFormat, "dd/mm/yyyy");
    EXPECT_EQ(registry("I9Str"), "90");
    EXPECT_EQ(registry("R3Str"), "Overdue");
    ASSERT_TRUE(QDir(state.paths.IniFileName).removeRecursively());
    EXPECT_FALSE(QFile::exists(state.paths.IniFileName)); // no key after the failing one
}

TEST_F(ConfigFormTest, AFailedRegistryWriteIsShownAndTheSettingsFileIsStillWritten)
{
    // A folder at the registry store's file path makes the registry write fail.
    const QString store = services.paths.configFolder + "Corvane/Quillora.reg";
    ASSERT_TRUE(QDir().mkpath(store));
    TConfigForm form(state, showCaptions, services);
    form.E2->setText("Tools");
    services.scripted().expectMessage("Exception: Registry Write Error.");
    form.CloseBtn->click();
    services.scripted().verifyAllConsumed();
    EXPECT_EQ(ini("E2"), "Tools");
    EXPECT_EQ(settings().I9Str, "75");
}

TEST_F(ConfigFormTest, AColourThatDoesNotPaintOnlyPaintsThePanelsBlueToLime)
{
    // Ochre is not a colour text the scheme converts. Both panels therefore fall back to blue to
    // lime, while the other values are still shown and stored.
    settings().Grad1Str = "Ochre";
    TConfigForm form(state, showCaptions, services);
    form.show();
    for (const GradientPanel* panel : {form.HeadPanel, form.BodyPanel}) {
        EXPECT_EQ(panel->startColor(), QColor(Qt::blue));
        EXPECT_EQ(panel->endColor(), QColor(Qt::green));
    }
    EXPECT_EQ(form.I9->text(), "75");
    EXPECT_EQ(form.R1->text(), "Net 7 days");
    EXPECT_EQ(form.PeriodSel->currentText(), "6 Months");
    form.CloseBtn->click();

    const ProgramSettings& s = settings();
    EXPECT_EQ(s.I9Str, "75");
    EXPECT_EQ(s.R1Str, "Net 7 days");
    EXPECT_EQ(s.R2Str, "Thanks");
    EXPECT_EQ(s.R3Str, "Overdue");
    EXPECT_EQ(s.PeriodMonths, "6");
    EXPECT_EQ(s.FiscalYr, "Fin");
    EXPECT_EQ(registry("I9Str"), "75");
    EXPECT_EQ(ini("Period"), "6");
    // The unconvertible text itself is stored as it was; only the painting falls back.
    EXPECT_EQ(s.Grad1Str, "Ochre");
    services.scripted().verifyAllConsumed();
}

TEST_F(ConfigFormTest, AFailureShowingTheValuesShowsTheFallbacksAndClosingWritesNothing)
{
    // The failure must be reported while the window is being constructed, before any assertion
    // below runs.
    services.scripted().expectException("The values cannot be shown");
    const ProgramSettings before = settings();
    ConfigFormFailingToShow form(state, showCaptions, services);
    services.scripted().verifyAllConsumed();
    // After the failure the window is not prepared. It shows fallback values, disables the body
    // panel and writes the error to the log file.
    EXPECT_FALSE(form.prepared());
    EXPECT_EQ(form.I1->text(), "Consult");
    EXPECT_EQ(form.I9->text(), "500");
    EXPECT_EQ(form.R1->text(), "Payable upon receipt of invoice.");
    EXPECT_EQ(form.FiscalSel->currentText(), "Calendar");
    EXPECT_EQ(form.PeriodSel->currentText(), "1 Month");
    EXPECT_EQ(form.VatSel->currentText(), "Tax");
    EXPECT_EQ(form.TinSel->currentText(), "TIN");
    EXPECT_FALSE(form.BodyPanel->isEnabled());
    QFile log(services.paths.logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("The values cannot be shown"));

    // Closing an unprepared window applies nothing and writes to neither store. The pages are not
    // asked to re-caption, and the settings keep their earlier values.
    form.close();
    const ProgramSettings& s = settings();
    EXPECT_EQ(s.I9Str, before.I9Str);
    EXPECT_EQ(s.R1Str, before.R1Str);
    EXPECT_EQ(s.I1, before.I1);
    EXPECT_EQ(s.TaxLabel, "GST");
    EXPECT_EQ(s.FiscalYr, "Fin");
    EXPECT_EQ(s.PeriodMonths, "6");
    EXPECT_TRUE(captioned.isEmpty());
    EXPECT_EQ(registry("I9Str"), "<no key>");
    EXPECT_FALSE(QFile::exists(state.paths.IniFileName));
}

TEST_F(ConfigFormTest, AFailurePushingTheCaptionsIsShownAndTheChoicesAreKeptAndStored)
{
    // The re-captioning callback throws on close. The exception is reported, yet the choices made
    // before it are kept in the settings and in both stores.
    TConfigForm form(state, [] { throw AppError("Column index out of range"); }, services);
    services.scripted().expectWarning(kDateWarning);
    choose(form.DFormat, "mm/dd/yyyy");
    choose(form.FiscalSel, "June - July");
    choose(form.PeriodSel, "6 Months");
    choose(form.VatSel, "Tax");
    services.scripted().expectException("Column index out of range");
    form.CloseBtn->click();
    services.scripted().verifyAllConsumed();

    const ProgramSettings& s = settings();
    EXPECT_EQ(s.DateFormat, "mm/dd/yyyy");
    // Choosing the June - July item stores Fin, the same text that made the selector show that
    // item when the form opened.
    EXPECT_EQ(s.FiscalYr, "Fin");
    EXPECT_EQ(s.PeriodMonths, "6");
    EXPECT_EQ(s.TaxLabel, "Tax");
    EXPECT_EQ(ini("DateFormat"), "mm/dd/yyyy");
    EXPECT_EQ(ini("FiscalYr"), "Fin");
    EXPECT_EQ(ini("Period"), "6");
    EXPECT_EQ(ini("Vat"), "Tax");
    EXPECT_EQ(registry("R1Str"), "Net 7 days");
}

} // namespace
