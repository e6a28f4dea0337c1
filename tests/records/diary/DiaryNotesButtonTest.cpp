/*
 * Posts a two-line note on today's Diary row, clicks the copy-notes button and checks the
 * clipboard text, the button's colour change and that the whole note is selected.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTextCursor>

#include "platform/ui/db/DBMemo.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/diary/DiaryPageFixture.h"

namespace {

using DiaryNotesButton = DiaryPageFixture;

TEST_F(DiaryNotesButton, CopiesTheWholeNote)
{
    page().Daytime->setPlainText("dentist\n10am");
    diary().Post();
    QCoreApplication::processEvents();
    const QColor start = page().DiaryCopyNotesBtn->startColor();
    page().DiaryCopyNotesBtn->click();
    // The memo's single newline reaches the clipboard as a CR LF pair.
    EXPECT_EQ(services.memoryClipboard().text(), "dentist\r\n10am");
    EXPECT_NE(page().DiaryCopyNotesBtn->startColor(), start); // the busy look toggled
    EXPECT_EQ(page().Daytime->textCursor().selectedText().size(), page().Daytime->toPlainText().size());
}

} // namespace
