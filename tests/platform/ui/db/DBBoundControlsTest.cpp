/*
 * Checks the data-aware edit, memo, image and navigator controls against the fixture's Book table.
 * A control is bound by giving it a data set and a field name. From then on it shows that field at
 * the current row, turns typing into the Edit state and a field value, and follows row moves,
 * closing and changes to its field. Stored results are checked through peek. ControlsDisabler is
 * expected to hold display updates back until it goes out of scope.
 */
#include "BoundFixture.h"

#include <QBuffer>
#include <QToolButton>

#include "common/AppError.h"
#include "platform/data/ControlsDisabler.h"
#include "platform/ui/db/DBEdit.h"
#include "platform/ui/db/DBImage.h"
#include "platform/ui/db/DBMemo.h"
#include "platform/ui/db/DBNavigator.h"
#include "support/ScriptedDialogs.h"

class BoundControls : public BoundFixture {
protected:
    // Gives a control the data set first and then the field name, the two calls that every bound
    // control here takes.
    template <class Control> void bind(Control& control, const QString& field)
    {
        control.setDataset(&ds);
        control.setFieldName(field);
    }
};

TEST_F(BoundControls, TheMemoFollowsTheRowAndTypingWritesTheFieldThatThePostStores)
{
    DBMemo memo;
    memo.setDataset(&ds);
    memo.setFieldName("Memo");
    EXPECT_EQ(memo.toPlainText(), "first note");
    // Last is Ref 3, whose stored CRLF shows as a single newline. Prior then lands on Ref 2, whose
    // NULL memo shows empty.
    ds.Last();
    EXPECT_EQ(memo.toPlainText(), "line 1\nline 2");
    ds.Prior();
    EXPECT_EQ(memo.toPlainText(), "");

    memo.show();
    memo.setFocus();
    // Return is sent as a carriage return. The field ends up holding CRLF while the widget shows a
    // plain newline.
    key(&memo, Qt::Key_A, Qt::NoModifier, "a");
    key(&memo, Qt::Key_Return, Qt::NoModifier, "\r");
    key(&memo, Qt::Key_B, Qt::NoModifier, "b");
    // The first keystroke puts the data set in Edit, and the memo writes each key to the field at
    // once, unlike DBEdit below.
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.FieldByName("Memo").AsString(), "a\r\nb");
    ds.Post();
    EXPECT_EQ(peek("SELECT Memo FROM Book WHERE Ref = 2"), "a\r\nb");
    EXPECT_EQ(memo.toPlainText(), "a\nb");

    // After the post, Cancel has nothing to undo. Closing the data set empties the memo and makes
    // it read-only.
    ds.Cancel();
    ds.close();
    EXPECT_EQ(memo.toPlainText(), "");
    EXPECT_TRUE(memo.isReadOnly());
}

TEST_F(BoundControls, TheMemoWaitsWhileControlsAreDisabled)
{
    DBMemo memo;
    memo.setDataset(&ds);
    memo.setFieldName("Memo");
    {
        // While the disabler lives, the memo keeps showing row 1. Once the scope ends it catches
        // up with the current row.
        ControlsDisabler still(ds);
        ds.Last();
        EXPECT_EQ(memo.toPlainText(), "first note");
    }
    EXPECT_EQ(memo.toPlainText(), "line 1\nline 2");
}

TEST_F(BoundControls, TheEditShowsTheDisplayTextAndWritesTypingWhenFinished)
{
    DBEdit amount;
    amount.setDataset(&ds);
    amount.setFieldName("Amount");
    DBEdit name;
    name.setDataset(&ds);
    name.setFieldName("Name");
    EXPECT_EQ(amount.text(), "$1.50");
    EXPECT_EQ(name.maxLength(), 10);

    amount.show();
    amount.setFocus();
    // The edit shows currency text ($1.50) until focus arrives. The explicit FocusIn makes it
    // switch to the stored value 1.5 for editing.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&amount, &in);
    EXPECT_EQ(amount.text(), "1.5"); // the plain number while editing
    amount.selectAll();
    // The 9 replaces the selected text.
    key(&amount, Qt::Key_9, Qt::NoModifier, "9");
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.FieldByName("Amount").AsFloat(), 1.5); // not yet: the typing is still going on
    ds.Post();                                          // the post takes the typed text first
    EXPECT_EQ(peek("SELECT Amount FROM Book WHERE Ref = 1"), "9");

    // A text that does not parse makes Post throw ConvertError. The data set stays in Edit with
    // the typed text in place, and Cancel restores the stored 9.
    amount.selectAll();
    key(&amount, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_THROW(ds.Post(), ConvertError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(amount.text(), "x"); // kept for mending
    ds.Cancel();
    EXPECT_EQ(amount.text(), "9");

    ds.Next();
    EXPECT_EQ(name.text(), "two");
}

TEST_F(BoundControls, TheImageStoresAPictureAsABitmapAndShowsItAsAsked)
{
    DBImage pix;
    pix.setDataset(&ds);
    pix.setFieldName("Pic");
    EXPECT_TRUE(pix.picture().isNull());

    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Setting a picture puts the data set in Edit. The post stores the picture as a BMP, whose
    // bytes begin with BM.
    pix.setPicture(red);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    ds.Post();
    EXPECT_EQ(peek("SELECT substr(Pic, 1, 2) FROM Book WHERE Ref = 1"), "BM");

    ds.Next();
    EXPECT_TRUE(pix.picture().isNull());
    ds.Prior();
    EXPECT_EQ(pix.picture().size(), QSize(4, 3));
    EXPECT_EQ(pix.picture().pixelColor(0, 0), QColor(Qt::red));

    // With automatic display off, moving between rows clears the picture, and only LoadPicture
    // reads the field again.
    pix.setAutoDisplay(false);
    ds.Next();
    ds.Prior();
    EXPECT_TRUE(pix.picture().isNull()); // shown only when asked
    pix.LoadPicture();
    EXPECT_EQ(pix.picture().size(), QSize(4, 3));

    // A picture file in another format; a file that is no picture.
    const QString png = dir.filePath("blue.png");
    QImage blue(2, 2, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(png));
    ds.Next();
    // A PNG file is also converted and stored as BMP. A file that is not an image returns false
    // and does not start an edit.
    EXPECT_TRUE(pix.loadFromFile(png));
    ds.Post();
    EXPECT_EQ(peek("SELECT substr(Pic, 1, 2) FROM Book WHERE Ref = 2"), "BM");
    EXPECT_FALSE(pix.loadFromFile(dir.filePath("ui.db")));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
}

TEST_F(BoundControls, AControlFindsItsFieldWheneverTheDataSetHoldsIt)
{
    // Controls bound while the data set is closed are read-only. Opening the data set connects
    // them to their fields with no rebinding, and an unknown field name empties a control and
    // makes it read-only again.
    ds.close();
    DBEdit name;
    bind(name, "Name");
    DBMemo memo;
    bind(memo, "Memo");
    EXPECT_TRUE(name.isReadOnly());
    EXPECT_TRUE(memo.isReadOnly());

    ds.open();
    EXPECT_EQ(name.text(), "one");
    EXPECT_FALSE(name.isReadOnly());
    EXPECT_EQ(memo.toPlainText(), "first note");
    EXPECT_FALSE(memo.isReadOnly());

    memo.setFieldName("Missing");
    EXPECT_EQ(memo.toPlainText(), "");
    EXPECT_TRUE(memo.isReadOnly());
}

TEST_F(BoundControls, AChangeToAnotherFieldLeavesAControlAsItIs)
{
    DBImage pix;
    bind(pix, "Pic");
    DBMemo memo;
    bind(memo, "Memo");
    DBEdit amount;
    bind(amount, "Amount");

    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture is posted and then loaded with automatic display off, so that only a change to
    // Pic itself can clear it.
    pix.setPicture(red);
    ds.Post();
    pix.setAutoDisplay(false);
    pix.LoadPicture();

    amount.show();
    amount.selectAll();
    // This keystroke stays in the edit's text until a post, so changing Name and Memo must not
    // overwrite it.
    key(&amount, Qt::Key_7, Qt::NoModifier, "7");
    ds.FieldByName("Name").setAsString("uno");
    EXPECT_FALSE(pix.picture().isNull()); // with automatic display off, only its own field empties it
    EXPECT_EQ(amount.text(), "7");
    ds.FieldByName("Memo").setAsString("new note");
    EXPECT_EQ(memo.toPlainText(), "new note");
    // Clearing Pic empties the image even with automatic display off.
    ds.FieldByName("Pic").Clear();
    EXPECT_TRUE(pix.picture().isNull());

    ds.Post(); // the typing survived the other fields' changes
    EXPECT_EQ(peek("SELECT Amount || ' ' || Name FROM Book WHERE Ref = 1"), "7 uno");
}

TEST_F(BoundControls, TheNavigatorMovesEditsAndAsksBeforeDeleting)
{
    ScriptedDialogs dialogs;
    // The navigator asks its dialogs object for confirmation before deleting.
    DBNavigator nav(dialogs);
    nav.setDataset(&ds);
    auto enabled = [&](NavButton b) { return nav.button(b)->isEnabled(); };
    EXPECT_EQ(nav.button(NavButton::Post)->objectName(), "Post");
    // On the first row, First and Prior are disabled, and Post is disabled while browsing.
    EXPECT_FALSE(enabled(NavButton::First));
    EXPECT_FALSE(enabled(NavButton::Prior));
    EXPECT_TRUE(enabled(NavButton::Next));
    EXPECT_FALSE(enabled(NavButton::Post));

    nav.button(NavButton::Last)->click();
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(enabled(NavButton::Next));
    EXPECT_TRUE(enabled(NavButton::First));

    nav.button(NavButton::Edit)->click();
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_TRUE(enabled(NavButton::Post));
    EXPECT_FALSE(enabled(NavButton::Edit));
    ds.FieldByName("Name").setAsString("3rd");
    nav.button(NavButton::Post)->click();
    EXPECT_EQ(peek("SELECT Name FROM Book WHERE Ref = 3"), "3rd");

    // The confirmation text must match. Cancel keeps the row, while OK deletes it from the file.
    dialogs.expectConfirm("Delete record?", ModalResult::Cancel);
    nav.button(NavButton::Delete)->click();
    EXPECT_EQ(ds.RecordCount(), 3);
    dialogs.expectConfirm("Delete record?", ModalResult::OK);
    nav.button(NavButton::Delete)->click();
    EXPECT_EQ(peek("SELECT count(*) FROM Book"), "2");
    dialogs.verifyAllConsumed();

    nav.button(NavButton::Insert)->click();
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    nav.button(NavButton::Cancel)->click();
    EXPECT_EQ(ds.RecordCount(), 2);

    ds.close();
    // All ten buttons, indexed 0 to 9, are disabled once the data set is closed.
    for (int b = 0; b < 10; ++b)
        EXPECT_FALSE(enabled(NavButton(b))) << b;
}
