/*
 * Checks the gradient panel by grabbing it to images: the start colour at one edge and the end
 * colour at the other, horizontally or vertically, a caption in the font colour, and children
 * drawn over the gradient. With readable labels on, the panel gives each child label a text colour
 * or brush that suits the gradient behind it. LowestContrast measures the result, and
 * WordsInTwoColours lists words that change colour between letters. Labels with their own
 * background, or labels on a nested panel, keep their palettes. A centred caption is checked
 * across many widths for contrast, word breaks and where it is painted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include "ColourNear.h"
#include "common/TextContrast.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ReadableLabels.h"
#include "support/TextOnBackground.h"

TEST(GradientPanel, PaintsStartAtOneEdgeAndEndAtTheOtherInBothDirections)
{
    GradientPanel panel;
    panel.resize(200, 60);
    panel.setStartColor(QColor(0, 0, 255));
    panel.setEndColor(QColor(0, 255, 0));

    QImage image = panel.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(0, 30), Qt::blue));
    EXPECT_TRUE(ColourNear(image.pixelColor(199, 30), Qt::green));
    // A horizontal gradient does not vary down a column, so the top and bottom of the middle
    // column match.
    EXPECT_TRUE(ColourNear(image.pixelColor(100, 0), image.pixelColor(100, 59)));

    panel.setDirection(GradientPanel::Direction::Vertical);
    image = panel.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(100, 0), Qt::blue));
    EXPECT_TRUE(ColourNear(image.pixelColor(100, 59), Qt::green));
}

TEST(GradientPanel, ColoursSetFromCodeReadBackAndShowAtOnce)
{
    GradientPanel panel;
    panel.resize(120, 40);
    // The panel is painted once before the colours change, so the later image shows colours set
    // after a paint.
    panel.grab();
    panel.setStartColor(QColor(0xFF, 0x91, 0x91));
    panel.setEndColor(Qt::yellow);
    EXPECT_EQ(panel.startColor(), QColor(0xFF, 0x91, 0x91));
    EXPECT_EQ(panel.endColor(), QColor(Qt::yellow));

    const QImage image = panel.grab().toImage();
    EXPECT_TRUE(ColourNear(image.pixelColor(0, 20), QColor(0xFF, 0x91, 0x91)));
    EXPECT_TRUE(ColourNear(image.pixelColor(119, 20), Qt::yellow));
}

TEST(GradientPanel, ShowsItsCaptionInItsFontColourAndItsChildrenOverTheGradient)
{
    GradientPanel panel;
    panel.resize(200, 40);
    panel.setStartColor(Qt::white);
    // A plain white face, so any red found can only be the caption.
    panel.setEndColor(Qt::white);
    QFont bold = panel.font();
    bold.setPixelSize(20);
    bold.setBold(true);
    panel.setFont(bold);
    panel.setFontColor(Qt::red);
    panel.setCaption("Headers");
    EXPECT_EQ(panel.caption(), "Headers");
    EXPECT_TRUE(ContainsColour(panel.grab().toImage(), Qt::red));

    panel.setCaption(QString());
    EXPECT_FALSE(ContainsColour(panel.grab().toImage(), Qt::red));

    // A child label without its own background lets the gradient show through.
    QLabel child(&panel);
    child.setGeometry(10, 5, 50, 30);
    // (30, 20) lies inside the child label, whose pixels stay the gradient's white.
    EXPECT_TRUE(ColourNear(panel.grab().toImage().pixelColor(30, 20), Qt::white));
}

TEST(GradientPanel, LabelsStandingOnItReadWellWhereverTheyStandAndWhateverItsColours)
{
    GradientPanel panel;
    panel.resize(600, 120);
    panel.setStartColor(Qt::blue);
    panel.setEndColor(QColor(0x00, 0xFF, 0x00));
    // Every label below is added after this call, including one created after the panel is shown.
    panel.setLabelsReadable(true);
    // On the dark end, across the middle where neither white nor black reads
    // on the whole label, on the light end, and one inside a plain box.
    QLabel dark("Owner Name", &panel);
    dark.setGeometry(10, 10, 120, 20);
    QLabel middle("Total Expense Over The Middle", &panel);
    middle.setGeometry(220, 40, 200, 20);
    QLabel light("Tax Free", &panel);
    light.setGeometry(500, 10, 90, 20);
    // Centred and right-aligned across the middle: they move within their room.
    QLabel centred("Rate of Interest ( % )", &panel);
    centred.setAlignment(Qt::AlignCenter);
    centred.setGeometry(190, 95, 240, 20);
    QLabel right("Average Annual Interest", &panel);
    right.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right.setGeometry(100, 10, 225, 20);
    QWidget box(&panel);
    box.setGeometry(250, 70, 300, 40);
    QLabel inBox("Rate %", &box);
    inBox.setGeometry(20, 5, 100, 20);
    // Not the panel's: a label with its own face, and one on a panel within.
    QLabel ownFace("Alternate Grid Rows", &panel);
    ownFace.setAutoFillBackground(true);
    ownFace.setGeometry(10, 70, 150, 20);
    GradientPanel inner(&panel);
    inner.setGeometry(430, 40, 160, 30);
    QLabel onInner("Inner", &inner);
    // The palette of the label with its own background is saved to show later that the panel left
    // it alone.
    const QPalette untouched = ownFace.palette();

    const auto expectReadable = [&](const char* when) {
        for (QLabel* label : {&dark, &middle, &light, &inBox, &centred, &right}) {
            EXPECT_GE(LowestContrast(*label, panel), TextContrast::Readable)
                << label->text().toStdString() << " " << when;
            // An empty join means no word changes colour between two of its letters.
            EXPECT_EQ(WordsInTwoColours(*label, panel).join(' ').toStdString(), "") << when;
        }
        EXPECT_EQ(ownFace.palette(), untouched) << when;
        EXPECT_EQ(onInner.palette(), inner.palette()) << when;
    };
    panel.show();
    QCoreApplication::processEvents();
    expectReadable("shown");
    EXPECT_EQ(dark.palette().brush(QPalette::WindowText).style(), Qt::SolidPattern) << "one colour serves it";
    // At the light green end, black is chosen.
    EXPECT_EQ(light.palette().color(QPalette::WindowText), QColor(Qt::black));

    // Moving labels and the box, and stretching one label across the whole width, must lead to new
    // colours once events run.
    middle.move(300, 40);
    box.move(100, 70);
    light.setGeometry(0, 95, 600, 20);
    QCoreApplication::processEvents();
    expectReadable("moved");

    // A text given later, standing across the turn with room to move, moves
    // in rather than change colour between two of its letters.
    QLabel later(&panel);
    later.setGeometry(290, 5, 150, 20);
    later.show();
    QCoreApplication::processEvents();
    // The empty label has not been shifted (indent below 1). Once its text arrives, it is moved
    // right by a positive indent so the text does not straddle the turn.
    EXPECT_LT(later.indent(), 1);
    later.setText("1.0.0");
    QCoreApplication::processEvents();
    EXPECT_GT(later.indent(), 0);
    EXPECT_GE(LowestContrast(later, panel), TextContrast::Readable);
    // Kept in place (a caption over its box), the same text stays where it
    // stands and changes colour between two of its letters instead.
    QLabel inPlace(&panel);
    // KeepInPlace takes the label out of moving, so its indent stays below 1 and its colour
    // changes inside the text instead.
    ReadableLabels::KeepInPlace(inPlace);
    inPlace.setGeometry(290, 30, 150, 20);
    inPlace.show();
    inPlace.setText("1.0.0");
    QCoreApplication::processEvents();
    EXPECT_LT(inPlace.indent(), 1);
    EXPECT_GE(LowestContrast(inPlace, panel), TextContrast::Readable);

    // No events are processed here, so the labels must be recoloured as soon as the panel's
    // colours or direction change.
    panel.setStartColor(QColor(0xFF, 0xFF, 0xE0));
    panel.setEndColor(Qt::darkRed);
    panel.setDirection(GradientPanel::Direction::Vertical);
    expectReadable("new colours");

    // A caption without a colour of its own follows the gradient too.
    panel.setCaption("Business   Particulars   Wednesday 16 December 2026");
    // The brush and text rectangle are read while the caption is set. The caption is then cleared
    // before the contrast over the panel is measured.
    const QBrush caption = panel.captionBrush();
    const QRect text = panel.captionTextRect();
    panel.setCaption(QString());
    EXPECT_GE(LowestContrast(caption, text, panel, QPoint()), TextContrast::Readable);
}

TEST(GradientPanel, ACentredCaptionChangesColourOnlyBetweenItsWordsAtEveryWidth)
{
    GradientPanel panel;
    panel.setStartColor(Qt::blue);
    panel.setEndColor(QColor(0x00, 0xFF, 0x00));
    const QString caption = "Wednesday 16 December 2026";
    panel.setCaption(caption);
    panel.show();
    int changing = 0;
    // Widths 250, 279 and so on up to 1932 give 59 sizes, so the gradient's turn falls at many
    // points within the caption.
    for (int width = 250; width <= 1950; width += 29) {
        panel.resize(width, 28);
        QCoreApplication::processEvents();
        const QRect text = panel.captionTextRect();
        const QBrush brush = panel.captionBrush();
        // Counts the widths where the caption needs a changing brush rather than one solid colour.
        changing += brush.style() != Qt::SolidPattern;
        const QImage shown = panel.grab().toImage();
        // An image without the caption gives the bare background to compare against.
        panel.setCaption(QString());
        const QImage bare = panel.grab().toImage();
        EXPECT_GE(LowestContrast(brush, text, panel, QPoint()), TextContrast::Readable) << width;
        panel.setCaption(caption);

        EXPECT_EQ(WordsInTwoColours(shown, bare, caption, panel.font(), text.left(), text.top(), text.bottom())
                      .join(' ')
                      .toStdString(),
                  "")
            << width;
        // The text is painted where its colours were chosen for, a little off centre at most.
        int ink = width;
        // ink ends as the leftmost column, within the caption's rows, where the two images differ:
        // the first painted pixel of the text.
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = 0; x < ink; ++x)
                if (shown.pixelColor(x, y) != bare.pixelColor(x, y))
                    ink = x;
        // The text must start at its rectangle's left edge or at most 2 pixels to the right, and
        // the rectangle's centre must lie within three line heights of the panel's centre.
        EXPECT_GE(ink, text.left()) << width;
        EXPECT_LE(ink, text.left() + 2) << width;
        EXPECT_LE(std::abs(text.center().x() - width / 2), 3 * panel.fontMetrics().height()) << width;
    }
    // More than 30 of the 59 widths must use a changing brush, so the word-break checks above are
    // really exercised.
    EXPECT_GT(changing, 30) << "most widths need the colour to change";
}
