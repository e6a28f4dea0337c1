/*
 * Tests the help window TMsgForm. It shows its first line as a heading and the whole text below
 * it, copies and prints what the user typed as well, and closes on Enter or a click in the text.
 * It also prints long texts over several pages, finds the logo whatever its name's case, and frees
 * itself after ShowText. The HelpWindow fixture routes printing to a RecordingReportViewer. It
 * copies the RptMsg.fr3 report beside the test program into the fake program folder and saves a
 * logo there, so each Print click records a report rather than showing one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include "ToolWindowSettings.h"
#include "platform/report/export/PdfExporter.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/HintStatusBar.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/AppState.h"
#include "shell/settings/ColourScheme.h"
#include "shell/windows/TMsgForm.h"
#include "support/MouseInput.h"
#include "support/PdfText.h"
#include "support/TestServices.h"

namespace {

class HelpWindow : public ::testing::Test {
protected:
    // `state` is built from `services.paths`, which works because `services` is declared before
    // `state` and so is constructed first.
    HelpWindow() : state(FixedPaths::From(services.paths))
    {
        services.reportViewer = &viewer;
        state.settings = ToolWindowSettings();
        // The report comes from the test program's own folder. Without it in the program folder,
        // printing has no report to fill.
        EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/RptMsg.fr3",
                                services.paths.programFolder + "RptMsg.fr3"));
        saveLogo("Logo.Jpg", 40, 30);
    }
    // Fails the test if a scripted answer was prepared but never used.
    ~HelpWindow() override { services.scripted().verifyAllConsumed(); }

    void saveLogo(const QString& name, int width, int height)
    {
        QImage logo(width, height, QImage::Format_RGB32);
        logo.fill(Qt::red);
        // Each logo gets its own size, so a test can tell from the printed picture's size which
        // file was taken.
        ASSERT_TRUE(logo.save(services.paths.programFolder + name, "JPG"));
    }
    // A help window showing text, as a caller opens it (without the modal loop).
    std::unique_ptr<TMsgForm> open(const QString& text)
    {
        // The text is set before the window is made, as the shown text must come from HelpText.
        state.HelpText = text;
        auto form = std::make_unique<TMsgForm>(state, services);
        form->show();
        return form;
    }
    // Every text the printed pages hold from the object name, page after page.
    QStringList printed(const char* name) const
    {
        QStringList lines;
        // Items of that name are collected from every page of the last recorded report, in page
        // order.
        for (const PreparedPage& page : viewer.last().pages)
            for (const PreparedItem* item : page.itemsNamed(name))
                lines += item->lines;
        return lines;
    }

    TestServices services;
    AppState state;
    RecordingReportViewer viewer;
};

TEST_F(HelpWindow, ShowsTheTextAsPlainTextWithItsFirstLineAsHeading)
{
    struct Case {
        QString text, heading, shown;
    };
    // The first line up to CR LF is the heading, and a text with no break is its own heading.
    // Markup stays literal because the text is plain, not HTML. An empty text gives an empty
    // heading and body.
    const Case cases[] = {
        {"ALPHA :\r\nline two", "ALPHA :", "ALPHA :\nline two"},
        {"No break at all", "No break at all", "No break at all"},
        {"<b>x</b>\r\n<img src=\"/etc/passwd\">", "<b>x</b>", "<b>x</b>\n<img src=\"/etc/passwd\">"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto form = open(c.text);
        EXPECT_EQ(form->FlashHelp->text(), c.heading);
        EXPECT_EQ(form->FlashHelp->textFormat(), Qt::PlainText);
        EXPECT_EQ(form->HMsg->toPlainText(), c.shown);
        EXPECT_TRUE(form->FlashHelp->blinking());
    }
    const auto form = open("A\r\nB");
    EXPECT_EQ(form->windowTitle(), " Help Information");
    EXPECT_EQ(form->size(), QSize(784, 561));
    EXPECT_EQ(form->FlashHelp->fontColor(), QColor(Qt::white));
    EXPECT_EQ(form->FlashHelp->visibleMs(), 2000);
    EXPECT_EQ(form->FlashHelp->invisibleMs(), 2000);
    const ColourScheme scheme(state.settings);
    EXPECT_EQ(form->HeadPanel->startColor(), scheme.Grad1());
    EXPECT_EQ(form->HeadPanel->endColor(), scheme.Grad2());
    EXPECT_EQ(form->PrintBtn->startColor(), scheme.Grad2());
    EXPECT_EQ(form->PrintBtn->endColor(), scheme.Grad1());
    EXPECT_EQ(form->CopyBtn->toolTip(), "Copy Contents to ClipBoard");
    EXPECT_EQ(form->PrintBtn->toolTip(), "Print  the current document.");
    EXPECT_EQ(form->CloseBtn->text(), " Close");
    EXPECT_EQ(form->HMsg->statusTip(), form->HMsg->toolTip());
    EXPECT_FALSE(form->HMsg->isReadOnly());
    // Showing the text does not clear HelpText.
    EXPECT_EQ(state.HelpText, "A\r\nB") << "the text stays for the next caller";
}

TEST_F(HelpWindow, CopyAndPrintTakeWhatTheUserTypedWithTheRest)
{
    const auto form = open("ALPHA :\r\nline two [Page] <i>");
    form->HMsg->moveCursor(QTextCursor::End);
    // Text added in the editor counts as part of the help text.
    form->HMsg->insertPlainText("\ntyped here");
    form->CopyBtn->click();
    // Lines break with CR LF, as every copy of the program does.
    EXPECT_EQ(services.memoryClipboard().text(), "ALPHA :\r\nline two [Page] <i>\r\ntyped here");
    // A copy turns the copy button green at both ends of its gradient.
    EXPECT_EQ(form->CopyBtn->startColor(), QColor(Qt::green));
    EXPECT_EQ(form->CopyBtn->endColor(), QColor(Qt::green));

    // PrintAllowStr "Yes" adds the RptGrad2 item to the page and "No" leaves it out. The rest of
    // the page is the same in both cases.
    for (const char* allow : {"Yes", "No"}) {
        SCOPED_TRACE(allow);
        state.settings.PrintAllowStr = allow;
        form->PrintBtn->click();
        ASSERT_EQ(viewer.last().name, "RptMsg");
        const PreparedPage page = *viewer.last().pages.at(0);
        EXPECT_EQ(printed("RptHead"), QStringList{"ALPHA :"});
        EXPECT_EQ(printed("Msg"), (QStringList{"ALPHA :", "line two [Page] <i>", "typed here"}));
        EXPECT_EQ(page.firstNamed("RptGrad2") != nullptr, QString(allow) == "Yes");
        ASSERT_TRUE(page.firstNamed("Picture1"));
        EXPECT_FALSE(page.firstNamed("Picture1")->image.isNull());
        EXPECT_EQ(page.firstNamed("PageNo")->lines, QStringList{"Page 1"});
        // The stamp must match exactly, with two spaces after "Printed" and between the date and
        // the time.
        EXPECT_EQ(page.firstNamed("Printed")->lines, QStringList{"Printed  14/12/2026  09:05"});
    }
    // One recorded report for each Print click.
    EXPECT_EQ(viewer.count(), 2);
}

TEST_F(HelpWindow, EnterAndAClickInTheTextCloseItButTheScrollBarDoesNot)
{
    // 250 lines overflow the editor, so its vertical scroll bar shows.
    QStringList lines;
    for (int i = 1; i <= 250; ++i)
        lines << QString("Line %1").arg(i);
    const QString text = lines.join("\r\n");

    auto form = open(text);
    // The window is made active so the Return key is handled as it would be for a user.
    QApplication::setActiveWindow(form.get());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);

    form = open(text);
    QScrollBar* bar = form->HMsg->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // A click on the scroll bar leaves the window open, and the next click, in the text's
    // viewport, closes it.
    for (QWidget* target : {static_cast<QWidget*>(bar), form->HMsg->viewport()}) {
        ClickByMouse(*target);
        EXPECT_EQ(form->isVisible(), target == bar) << target->metaObject()->className();
    }
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(HelpWindow, ALongTextPrintsInFullOverSeveralPages)
{
    QStringList lines;
    for (int i = 1; i <= 250; ++i)
        lines << QString("Line number %1 of the listing").arg(i);
    const auto form = open(lines.join("\r\n"));
    form->PrintBtn->click();
    // More than two pages, with every line in the Msg items exactly once and in order, so no line
    // is lost at a page break.
    EXPECT_GT(viewer.last().pageCount(), 2);
    EXPECT_EQ(printed("Msg"), lines);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("RptMsg.pdf");
    PdfExporter().exportReport(viewer.last(), pdf);
    const std::optional<QString> laidOut = PdfText(pdf);
    // Without pdftotext only the PDF checks are skipped; the page checks above have already run.
    if (!laidOut)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& out = *laidOut;
    for (const QString& line : lines)
        EXPECT_TRUE(out.contains(line)) << line.toStdString();
    // The last page's number appears in the laid-out text.
    EXPECT_TRUE(out.contains(QString("Page %1").arg(viewer.last().pageCount())));
}

TEST_F(HelpWindow, TheLogoIsFoundWhateverTheLetterCaseOfItsName)
{
    // The logo now exists only as "Logo.JPG", which differs in case from the name the fixture
    // saved.
    QFile::remove(services.paths.programFolder + "Logo.Jpg");
    saveLogo("Logo.JPG", 64, 48);
    const auto form = open("LOGO :");
    form->PrintBtn->click();
    const PreparedItem* picture = viewer.last().pages.at(0)->firstNamed("Picture1");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image.size(), QSize(64, 48));

    // With both names there, the newest file is the owner's new logo.
    QFile old(services.paths.programFolder + "Logo.JPG");
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // The older file is dated a day back, so the "logo.jpg" saved next is the newest one.
    old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    old.close();
    saveLogo("logo.jpg", 32, 24);
    form->PrintBtn->click();
    EXPECT_EQ(viewer.last().pages.at(0)->firstNamed("Picture1")->image.size(), QSize(32, 24));
}

TEST_F(HelpWindow, ShowTextSetsTheTextAndFreesTheWindowWhenItCloses)
{
    QWidget owner;
    QString heading;
    // The zero timer fires inside ShowText's modal loop, where the help window is the active modal
    // widget.
    QTimer::singleShot(0, [&heading] {
        auto* form = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        heading = form->FlashHelp->text();
        form->CloseBtn->click();
    });
    TMsgForm::ShowText(state, services, &owner, "LISTING :\r\n1\t2");
    EXPECT_EQ(heading, "LISTING :");
    EXPECT_EQ(state.HelpText, "LISTING :\r\n1\t2");
    // After closing, the window is deleted, so no TMsgForm child of the owner is left.
    EXPECT_TRUE(owner.findChildren<TMsgForm*>().isEmpty());
}

} // namespace
