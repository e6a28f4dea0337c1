/*
 * Checks the shape button. Its default colours run from silver to grey, and colours set from code
 * read back as exact RGB. Grabbed images show a top-to-bottom gradient and a caption in the font
 * colour. Clicks from code, the mouse and the keyboard are counted through the clicked signal, and
 * a disabled button ignores click(). The button is also shown not to be a QPushButton.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>

#include "ColourNear.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "support/MouseInput.h"

TEST(ShapeButton, StartsSilverToGreyAndReadsBackTheColoursCodeSets)
{
    ShapeButton button;
    EXPECT_EQ(button.startColor(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(button.endColor(), QColor(0x80, 0x80, 0x80));

    // The busy look compares the colours exactly, whichever way they were made.
    button.setStartColor(QColor::fromHsv(0, 0, 0xC0));
    EXPECT_EQ(button.startColor(), QColor(0xC0, 0xC0, 0xC0));
    button.setStartColor(Qt::green);
    button.setEndColor(Qt::blue);
    EXPECT_EQ(button.startColor(), QColor(0, 0xFF, 0));
    EXPECT_EQ(button.endColor(), QColor(0, 0, 0xFF));
    button.setFontColor(Qt::red);
    EXPECT_EQ(button.fontColor(), QColor(Qt::red));
}

TEST(ShapeButton, PaintsItsGradientFromTopToBottomAndRepaintsOnChange)
{
    ShapeButton button;
    button.resize(80, 30);
    button.setStartColor(Qt::blue);
    button.setEndColor(Qt::green);
    QImage image = button.grab().toImage();
    // Rows 2 and 27 lie near the top and bottom of the 30-pixel height, and a tolerance of 20
    // allows for the gradient's change over those rows.
    EXPECT_TRUE(ColourNear(image.pixelColor(40, 2), Qt::blue, 20));
    EXPECT_TRUE(ColourNear(image.pixelColor(40, 27), Qt::green, 20));

    button.setStartColor(Qt::yellow);
    // With both ends yellow the whole face must be yellow, which shows the new colours were
    // painted.
    button.setEndColor(Qt::yellow);
    image = button.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(40, 2), Qt::yellow));
    EXPECT_TRUE(ColourNear(image.pixelColor(40, 27), Qt::yellow));
}

TEST(ShapeButton, PaintsItsCaptionInItsFontColour)
{
    ShapeButton button;
    button.resize(80, 30);
    button.setStartColor(Qt::white);
    // A white face, so the caption is the only red or blue in the image.
    button.setEndColor(Qt::white);
    button.setText("Sum");
    button.setFontColor(Qt::red);
    EXPECT_TRUE(ContainsColour(button.grab().toImage(), Qt::red));
    button.setFontColor(Qt::blue);
    const QImage image = button.grab().toImage();
    // No red is left, so the caption was repainted in the new colour.
    EXPECT_FALSE(ContainsColour(image, Qt::red));
    EXPECT_TRUE(ContainsColour(image, Qt::blue));
}

TEST(ShapeButton, ClickFromCodeAndFromTheMouseEachEmitClickedOnce)
{
    ShapeButton button;
    button.resize(80, 30);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });

    button.click();
    EXPECT_EQ(clicks, 1);

    ClickByMouse(button);
    EXPECT_EQ(clicks, 2);

    // A disabled button's click() emits nothing, so the count stays at 2.
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(clicks, 2);
}

TEST(ShapeButton, IsNoStandardPushButton)
{
    // The mouse snap to a dialog's button leaves shape buttons alone.
    ShapeButton button;
    // qobject_cast checks the runtime class through Qt's meta-object data and returns null for
    // anything not derived from QPushButton.
    EXPECT_EQ(qobject_cast<QPushButton*>(static_cast<QObject*>(&button)), nullptr);
}

TEST(ShapeButton, EnterOrSpaceOnTheFocusedButtonPressesItOnce)
{
    ShapeButton button;
    int clicks = 0;
    QObject::connect(&button, &ShapeButton::clicked, [&] { ++clicks; });
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Each press sends a key press and then a release straight to the button with sendEvent,
        // so no window or focus is needed.
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(&button, &down);
        QCoreApplication::sendEvent(&button, &up);
    };
    press(Qt::Key_Return);
    // Keypad Enter carries KeypadModifier, as the key event from a real keypad does.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    press(Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    press(Qt::Key_Return, Qt::ControlModifier); // another command, not a press
    press(Qt::Key_A);
    EXPECT_EQ(clicks, 3);
}
