/*
 * Checks the colour combo box. A colour set from code selects its named standard item, or else the
 * custom item, and only a choice made through chooseItem emits colourChosen. The scripted dialogs
 * supply or cancel the colour chooser's answers in order, and verifyAllConsumed checks that each
 * scripted answer was used.
 */
#include <gtest/gtest.h>

#include "platform/ui/widgets/ColorBox.h"
#include "support/ScriptedDialogs.h"

namespace {

TEST(ColorBox, StandardColoursHaveNamedItemsAndOthersTheCustomOne)
{
    ScriptedDialogs dialogs;
    ColorBox box(dialogs);
    box.setSelected(QColor(0, 0, 255));
    EXPECT_EQ(box.currentText(), "Blue");
    box.setSelected(QColor(0xFF, 0xFF, 0xBB));
    EXPECT_EQ(box.currentIndex(), ColorBox::CustomIndex);
    EXPECT_EQ(box.currentText(), "Custom...");
    EXPECT_EQ(box.selected(), QColor(0xFF, 0xFF, 0xBB));
    EXPECT_EQ(box.count(), 17);
}

TEST(ColorBox, OnlyTheUsersChoiceIsReportedAndACancelledChooserChangesNothing)
{
    ScriptedDialogs dialogs;
    ColorBox box(dialogs);
    int chosen = 0;
    QObject::connect(&box, &ColorBox::colourChosen, [&] { ++chosen; });
    box.setSelected(QColor(0, 128, 128));
    EXPECT_EQ(chosen, 0);

    // A cancelled chooser leaves the earlier selection, Teal, in place and emits nothing.
    dialogs.cancelColour();
    box.chooseItem(ColorBox::CustomIndex);
    EXPECT_EQ(box.currentText(), "Teal");
    EXPECT_EQ(chosen, 0);

    dialogs.answerColour(QColor(0x12, 0x34, 0x56));
    box.chooseItem(ColorBox::CustomIndex);
    EXPECT_EQ(box.selected(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(chosen, 1);

    box.chooseItem(box.findText("Red"));
    EXPECT_EQ(box.selected(), QColor(255, 0, 0));
    EXPECT_EQ(chosen, 2);
    dialogs.verifyAllConsumed();
}

} // namespace
