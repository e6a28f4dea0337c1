/*
 * Checks the Office page's four font buttons. A click opens the scripted font chooser and paints
 * the clicked button from Grad2Str at the start to Grad1Str at the end, while the other buttons
 * stay grey. It then marks the affected edits with a background and applies the chosen font and
 * colour. Buttons one to three each serve one edit; FontBtn4 serves the group of other edits, and
 * when its chooser is cancelled it copies CoDet's font to that group. The fixture gives every font
 * edit one font and CoDet another, so a font moved between fields shows up.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "records/office/EditFont.h"
#include "records/office/OfficePage.h"
#include "shell/settings/ProgramSettings.h"
#include "support/TestServices.h"

namespace office_font_buttons {

// kMarked is the background that marked edits are expected to carry under Scheme; unmarked edits
// stay white.
const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kSilver(0xC0, 0xC0, 0xC0), kGrey(0x80, 0x80, 0x80),
    kMarked(0x33, 0x22, 0x11), kWhite(255, 255, 255), kTeal(0, 0x80, 0x80);

ProgramSettings Scheme()
{
    ProgramSettings s;
    s.Grad1Str = "clRed";
    s.Grad2Str = "clYellow";
    s.Grad3Str = "$00112233";
    s.Grad4Str = "clNavy";
    s.StartColStr = "clLime";
    return s;
}

class OfficeFontButtons : public ::testing::Test {
protected:
    OfficeFontButtons()
    {
        // Distinct fonts, so a field that takes another's font shows it.
        for (QLineEdit* e : office.FontEdits())
            EditFont::Apply(e, "DejaVu Sans", 9, Qt::black, 0);
        // CoDet gets a different family, size, colour and style, so the cancelled-FontBtn4 test
        // can tell its font apart from the others.
        EditFont::Apply(office.CoDet, "DejaVu Serif", 13, kTeal, 2);
    }
    static QFont Chosen()
    {
        QFont font("DejaVu Sans Mono");
        font.setPointSize(17);
        font.setBold(true);
        return font;
    }
    // Exactly the clicked button takes the scheme look and exactly the listed edits take the mark
    // colour; every other button and edit is checked to stay plain.
    void expectLooks(ShapeButton* clicked, const QList<QLineEdit*>& marked)
    {
        for (ShapeButton* b : {office.FontBtn1, office.FontBtn2, office.FontBtn3, office.FontBtn4}) {
            EXPECT_EQ(b->startColor(), b == clicked ? kYellow : kSilver) << b->objectName().toStdString();
            EXPECT_EQ(b->endColor(), b == clicked ? kRed : kGrey) << b->objectName().toStdString();
        }
        for (QLineEdit* e : office.FontEdits())
            EXPECT_EQ(BackgroundColour(*e), marked.contains(e) ? kMarked : kWhite)
                << e->objectName().toStdString();
    }
    static void expectFont(const QLineEdit* e, const QString& family, int size, const QColor& colour)
    {
        EXPECT_EQ(e->font().family(), family) << e->objectName().toStdString();
        EXPECT_EQ(e->font().pointSize(), size) << e->objectName().toStdString();
        EXPECT_EQ(EditFont::Colour(e), colour) << e->objectName().toStdString();
    }

    TestServices services;
    ProgramSettings settings = Scheme();
    OfficePage office{settings, *services.dialogs};
};

TEST_F(OfficeFontButtons, EachButtonMarksItselfAndItsFieldAndGivesOnlyThatFieldTheChosenFont)
{
    struct Case {
        ShapeButton* button;
        QLineEdit* edit;
    };
    const Case cases[] = {{office.FontBtn1, office.OwnerName},
                          {office.FontBtn2, office.Co},
                          {office.FontBtn3, office.Services}};
    for (const Case& c : cases) {
        // ABN's font is recorded before each click to show that a single-field button leaves
        // unrelated edits alone.
        const QFont before = office.ABN->font();
        // Each click consumes one scripted answer, and verifyAllConsumed confirms that the chooser
        // was actually asked.
        services.scripted().answerFont(Chosen(), kTeal);
        c.button->click();
        services.scripted().verifyAllConsumed();
        expectLooks(c.button, {c.edit});
        expectFont(c.edit, "DejaVu Sans Mono", 17, kTeal);
        EXPECT_TRUE(c.edit->font().bold());
        EXPECT_EQ(office.ABN->font(), before);
    }
    EXPECT_EQ(office.Web->palette().color(QPalette::Base), QLineEdit().palette().color(QPalette::Base));
}

TEST_F(OfficeFontButtons, FontBtn4GivesTheWholeGroupTheChosenFont)
{
    services.scripted().answerFont(Chosen(), kRed);
    office.FontBtn4Click();
    expectLooks(office.FontBtn4, office.OtherEdits());
    for (QLineEdit* e : office.OtherEdits())
        expectFont(e, "DejaVu Sans Mono", 17, kRed);
    // OwnerName lies outside FontBtn4's group, so it keeps the fixture font.
    expectFont(office.OwnerName, "DejaVu Sans", 9, Qt::black);
}

TEST_F(OfficeFontButtons, FontBtn4CancelledStillGivesTheGroupTheFontOfCoDet)
{
    // Even with the chooser cancelled, the group still changes: it takes CoDet's font rather than
    // staying as it was.
    services.scripted().cancelFont();
    office.FontBtn4Click();
    expectLooks(office.FontBtn4, office.OtherEdits());
    for (QLineEdit* e : office.OtherEdits()) {
        expectFont(e, "DejaVu Serif", 13, kTeal);
        EXPECT_TRUE(e->font().italic());
    }
    expectFont(office.Services, "DejaVu Sans", 9, Qt::black);
}

TEST_F(OfficeFontButtons, ACancelledChooserLeavesTheFieldAsItWasButMarked)
{
    // Unlike FontBtn4, a cancelled single-field button changes no font, but it still marks its
    // field and button.
    services.scripted().cancelFont();
    office.FontBtn2Click();
    expectLooks(office.FontBtn2, {office.Co});
    expectFont(office.Co, "DejaVu Sans", 9, Qt::black);
}

} // namespace office_font_buttons
