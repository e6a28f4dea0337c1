/*
 * Checks that the labels and captions on the main window's gradient panels, and on its tool
 * windows, have enough contrast against the gradient wherever they land, and change colour only
 * between words. expectReadable gathers a panel's labels, leaving out filled and blinking ones. It
 * checks each label's lowest contrast against TextContrast::Readable and uses WordsInTwoColours to
 * find words drawn in both colours. It then tests the panel caption by grabbing the panel with and
 * without it. The first test visits each tab at three window sizes; the second opens tool windows
 * through their menu actions with UseModalWindow, then shows three dialogs directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "calculators/CalculatorFrame.h"
#include "common/TextContrast.h"
#include "mainform/TColourForm.h"
#include "platform/os/SystemInfo.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ReadableLabels.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "shell/windows/TAboutForm.h"
#include "shell/windows/TConfigForm.h"
#include "shell/windows/TPWform.h"
#include "shell/windows/TPasswordDlg.h"
#include "support/ModalWindow.h"
#include "support/TextOnBackground.h"

namespace {

// The default colours run from blue to lime, so neither black nor white
// reads on the whole width; every label and caption of ours must, wherever
// the window's layout puts it, and change colour only between its words.
class ReadableText : public StartedMainForm {
protected:
    // `filling`: texts as wide as their room, which cannot move a space to
    // where both colours read and so change colour between two letters; so
    // may a label kept in place (a footer caption flush with its box).
    static void expectReadable(GradientPanel& panel, int least, const std::string& where,
                               const QStringList& filling = {})
    {
        // Labels with a face of their own do not stand on the gradient; blinking ones show the window's
        // colours.
        QList<QLabel*> labels = panel.findChildren<QLabel*>();
        labels.removeIf([](const QLabel* label) {
            return label->autoFillBackground() || qobject_cast<const BlinkLabel*>(label);
        });
        // `least` makes the test fail if a panel loses its labels or all of them are filtered out,
        // which would otherwise pass with nothing checked.
        EXPECT_GE(labels.size(), least) << where;
        for (QLabel* label : labels) {
            const std::string name =
                where + " " + label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
            // The contrast check applies to every remaining label, including those exempted from
            // the word-split check below.
            EXPECT_GE(LowestContrast(*label, panel), TextContrast::Readable) << name;
            const QStringList split = WordsInTwoColours(*label, panel);
            // A split word is allowed only if the label's text is listed in `filling` or
            // ReadableLabels::KeptInPlace accepts the label.
            EXPECT_TRUE(split.isEmpty() || filling.contains(label->text()) ||
                        ReadableLabels::KeptInPlace(*label))
                << name << " changes colour in " << split.join(' ').toStdString();
        }
        // Panels without a caption have no more checks.
        if (panel.caption().isEmpty())
            return;
        // Brush, text rectangle and text are read while the caption is still set, because the next
        // step clears it.
        const QBrush caption = panel.captionBrush();
        const QRect text = panel.captionTextRect();
        const QString shown = panel.caption();
        // This grab with the caption drawn is compared with the gradient-only grab taken after
        // clearing, so WordsInTwoColours can tell text pixels from background.
        const QImage withCaption = panel.grab().toImage();
        panel.setCaption(QString()); // the gradient alone under the text
        // Contrast is measured for the caption brush over the text rectangle of the bare gradient,
        // with no offset.
        EXPECT_GE(LowestContrast(caption, text, panel, QPoint()), TextContrast::Readable)
            << where << " caption \"" << shown.toStdString() << "\"";
        // The comparison covers the caption's rectangle from top to bottom, starting at its left
        // edge, using the panel's font to place the words.
        const QStringList split = WordsInTwoColours(withCaption, panel.grab().toImage(), shown, panel.font(),
                                                    text.left(), text.top(), text.bottom());
        EXPECT_TRUE(split.isEmpty() || filling.contains(shown))
            << where << " caption changes colour in " << split.join(' ').toStdString();
        // Restores the caption so later checks see the panel as it was. Only EXPECTs come before
        // this, so the line is always reached.
        panel.setCaption(shown);
    }
};

TEST_F(ReadableText, OfficeLabelsAndFooterCaptionsReadOnTheDefaultColoursAtEverySize)
{
    // Three common window sizes, so layouts that wrap or move labels at each width are all
    // measured.
    for (const QSize size : {QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080)}) {
        form->resize(size);
        const std::string at = " at " + std::to_string(size.width());
        form->PageControl->setCurrentWidget(form->TabDiary);
        // Runs queued events after the tab switch and resize, so the layout settles before any
        // measuring.
        QCoreApplication::processEvents();
        expectReadable(*form->TabDiary->TealPanel, 1, "Diary" + at);
        // Only at 1280 wide is the full date heading exempt from the word-split check.
        expectReadable(*form->TabDiary->CalHead, 0, "Diary heading" + at,
                       {size.width() == 1280 ? "Todays Date Monday 14 December 2026" : ""});
        form->PageControl->setCurrentWidget(form->TabClients);
        QCoreApplication::processEvents();
        expectReadable(*form->TabClients->ClientHead, 1, "Clients heading" + at);
        form->PageControl->setCurrentWidget(form->TabOffice);
        QCoreApplication::processEvents();
        // The office owner panel must keep at least 17 labels on the gradient at each size.
        expectReadable(*form->TabOffice->OwnerPanel, 17, "Office" + at);
        expectReadable(*form->TabOffice->LocalHead, 0, "Office heading" + at);
        form->PageControl->setCurrentWidget(form->TabExpenses);
        QCoreApplication::processEvents();
        expectReadable(*form->TabExpenses->ExpendFooter, 15, "Expenses" + at);
        expectReadable(*form->TabExpenses->ExpHeadPanel, 0, "Expenses heading" + at);
        form->PageControl->setCurrentWidget(form->TabIncome);
        QCoreApplication::processEvents();
        expectReadable(*form->TabIncome->IncomeFooter, 14, "Income" + at);
    }
}

TEST_F(ReadableText, ToolWindowsReadOnTheDefaultColours)
{
    // Opening the configuration window shows this information message. It is scripted first so the
    // message is answered.
    services.scripted().expectInformation(
        "If Grid Columns were previously moved, or if you have made configuration changes, then it will be "
        "necessary to re-start this program for those changes to take effect.");
    // UseModalWindow fires the action and runs the check against the modal window it opens. The
    // test expects its result to be true.
    const bool opened =
        UseModalWindow<TConfigForm>([this] { form->Program1->trigger(); },
                                    [](TConfigForm& config) {
                                        expectReadable(*config.BodyPanel, 20, "configuration");
                                        expectReadable(*config.HeadPanel, 0, "configuration head");
                                        // Closes the configuration window so the next action can
                                        // open its own modal window.
                                        config.CloseBtn->click();
                                    });
    EXPECT_TRUE(opened);

    EXPECT_TRUE(UseModalWindow<TColourForm>([this] { form->Colors1->trigger(); },
                                            [](TColourForm& colours) {
                                                expectReadable(*colours.HeadPanel, 1, "colours head");
                                            }));

    // Each of the five calculator actions opens a CalculatorFrame, checked at both its head and
    // its body.
    for (QAction* calculator :
         {form->Borrow1, form->BorrowDetail1, form->Invest1, form->RisingAnnuity1, form->SinkingAnnuity1})
        EXPECT_TRUE(UseModalWindow<CalculatorFrame>(
            [calculator] { calculator->trigger(); },
            [](CalculatorFrame& window) {
                const std::string title = window.windowTitle().toStdString();
                // Only the window titled " Borrowings" exempts its "Reducing  Interest" heading
                // from the word-split check.
                expectReadable(*window.HeadPanel, 1, title + " head",
                               {title == " Borrowings" ? "Reducing  Interest" : ""});
                expectReadable(*window.BodyPanel, 8, title);
            }))
            << calculator->text().toStdString();

    ProgramSettings& settings = form->state().settings;
    // These three dialogs are built directly and shown without a modal loop, so the checks run
    // straight after show.
    TPasswordDlg password(settings, services.dlg(), form);
    TPWform generator(settings, services, form);
    const SystemInfo system;
    TAboutForm about(settings, system, form);
    const std::pair<QDialog*, GradientPanel*> windows[] = {
        {&password, password.BodyPanel}, {&generator, generator.BodyPanel}, {&about, about.BodyPanel}};
    for (const auto& [window, panel] : windows) {
        // Events are processed after show so the panel has its final geometry; hide leaves the
        // next dialog alone on screen.
        window->show();
        QCoreApplication::processEvents();
        expectReadable(*panel, 1, window->windowTitle().toStdString());
        window->hide();
    }
}

} // namespace
