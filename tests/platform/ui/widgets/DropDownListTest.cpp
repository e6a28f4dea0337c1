/*
 * Drives a combo box that reports three separate signals: picked with an index when an item is
 * chosen in the open list, typed with the text after each keystroke, and entered when Enter ends
 * typing. The fixture puts the list and a line edit in a shown window so focus can move between
 * them, and it records every signal. The tests check that typed text never becomes an item choice,
 * even when it spells an item. They also check that the caret stays where the user types and that
 * the mouse wheel over the closed list changes nothing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/ui/widgets/DropDownList.h"
#include "support/ListInput.h"

namespace {

// A list with another control beside it to move the focus to, counting what
// the list reports.
class DropDownListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        list = new DropDownList(&window);
        list->addItems({"366", "14", "7", "-7", "Today", "Contacts"});
        // Starts with no current item and free text in the edit.
        list->setCurrentIndex(-1);
        list->setEditText("Replicate");
        other = new QLineEdit(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        window.show();
        // Key and focus events only reach a widget whose window is exposed, so setup waits for
        // that before any input is sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QObject::connect(list, &DropDownList::picked, [this](int i) { picked << i; });
        QObject::connect(list, &DropDownList::typed, [this](const QString& t) { typed << t; });
        QObject::connect(list, &DropDownList::entered, [this](const QString& t) { entered << t; });
    }

    QWidget window;
    DropDownList* list = nullptr;
    QLineEdit* other = nullptr;
    QList<int> picked;
    QStringList typed, entered;
};

TEST_F(DropDownListTest, TypedTextIsNoChoiceHoweverItEndsAndWhateverItReads)
{
    enum class End { Enter, FocusLeaves, ListOpened };
    // The texts include an item's exact spelling, the same word in another case, and prefixes of
    // items. Completion or case-insensitive matching would therefore show up as a changed index or
    // text.
    for (const QString text : {"-7", "Contacts", "contacts", "1", "12"}) {
        for (End end : {End::Enter, End::FocusLeaves, End::ListOpened}) {
            SCOPED_TRACE(text.toStdString() + " / " + std::to_string(int(end)));
            list->setCurrentIndex(2); // an item picked before, set from code: reports nothing
            picked.clear();
            typed.clear();
            entered.clear();
            ListInput::Type(*list, text);
            switch (end) {
            case End::Enter:
                ListInput::PressEnter(*list);
                break;
            case End::FocusLeaves:
                ListInput::ClickOn(*other);
                ASSERT_TRUE(other->hasFocus());
                break;
            case End::ListOpened:
                list->showPopup();
                list->hidePopup();
                break;
            }
            EXPECT_TRUE(picked.isEmpty());
            EXPECT_EQ(list->currentIndex(), -1);
            EXPECT_EQ(list->currentText(), text); // as typed: no completion, no item's spelling
            // typed fires once per keystroke, so its count equals the text's length and its last
            // value is the whole text.
            EXPECT_EQ(typed.size(), text.size());
            EXPECT_EQ(typed.last(), text);
            EXPECT_EQ(entered, end == End::Enter ? QStringList{text} : QStringList{});
            EXPECT_EQ(list->count(), 6);
        }
    }
}

TEST_F(DropDownListTest, TypingOnAPickedItemKeepsTheCaretWhereTheUserTypes)
{
    ListInput::Pick(*list, "Today");
    ListInput::Focus(*list);
    // The caret sits after the second letter, so the typed letters go into the middle of the
    // picked item's text. Each keystroke is reported, and the index drops to -1 because the text
    // is no longer the item's.
    list->lineEdit()->setCursorPosition(2);
    QTest::keyClicks(list, "xy");
    EXPECT_EQ(list->currentText(), "Toxyday");
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(typed, (QStringList{"Toxday", "Toxyday"}));
}

TEST_F(DropDownListTest, AnItemRunsWhenPickedInTheOpenListByMouseOrKeyboard)
{
    ListInput::Type(*list, "Contacts");
    // Picking in the list counts even though the typed text already reads the same as the item.
    ListInput::Pick(*list, "Contacts"); // the typed text is the item's, the pick still counts
    EXPECT_EQ(picked, QList<int>{5});
    EXPECT_EQ(list->currentIndex(), 5);

    // The arrow keys open the closed list; there they move, and Enter picks.
    ListInput::Focus(*list);
    // The first Up only opens the list without picking. Up inside the view then moves from
    // Contacts to Today, and Return picks index 4.
    QTest::keyClick(list, Qt::Key_Up);
    ASSERT_TRUE(list->view()->isVisible());
    EXPECT_EQ(picked.size(), 1);
    QTest::keyClick(list->view(), Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(picked, (QList<int>{5, 4}));
    EXPECT_EQ(list->currentText(), "Today");
    EXPECT_TRUE(entered.isEmpty());

    // Leaving after a pick runs it no second time.
    ListInput::ClickOn(*other);
    EXPECT_EQ(picked.size(), 2);
}

TEST_F(DropDownListTest, TheWheelOverTheClosedListChoosesNothing)
{
    list->setCurrentIndex(1);
    for (int delta : {-120, 120}) {
        const QPointF at(5, 5);
        // Deltas of -120 and 120 are one wheel notch each way, sent straight to the list over its
        // closed face.
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(picked.isEmpty());
}

} // namespace
