/*
 * Checks that every edit box in the expenses and income footers has its own label directly above
 * it, at three window sizes. Each table pairs a label's object name with the name of the box it
 * heads. The fixture method looks both up under the footer panel and maps them into the panel's
 * coordinates. It then checks that the label's text starts where the box starts, that the two
 * share columns, and that the vertical gap is at most one line of the label's font. It also checks
 * that no other box sits under the label, and it reports any footer box left out of the table as
 * having no caption.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "shell/AppState.h"

namespace {

// Object names of one caption label and of the line edit it heads, both looked up with findChild
// under the footer panel.
struct Captioned {
    const char* caption;
    const char* box;
};

// Every line edit in the expenses footer must be listed here: any box not named in a pair is
// reported as having no caption.
const Captioned ExpenseFooter[] = {
    {"NoExpLabel", "NoExp"},
    {"ExpTaxLabel", "GSTExp"},
    {"BankExpLabel", "BankExp"},
    {"OfficeExpLabel", "OfficeExp"},
    {"OtherExpLabel", "OtherExp"},
    {"PhoneExpLabel", "PhoneExp"},
    {"LabF1", "EdF1"},
    {"LabF2", "EdF2"},
    {"LabF3", "EdF3"},
    {"LabF4", "EdF4"},
    {"LabF5", "EdF5"},
    {"LabF6", "EdF6"},
    {"LabF7", "EdF7"},
    {"TotalExpLabel", "TotalExp"},
    {"ApplyLabel", "Apply"},
};

// The income footer's pairs, two to a source line; the same rule applies, so every income footer
// box must be listed.
const Captioned IncomeFooter[] = {
    {"NoIncLabel", "NoInc"},       {"IncTaxLabel", "IncGST"},
    {"BankIncLabel", "BankInc"},   {"InterestIncLabel", "InterestInc"},
    {"EdSalesLabel", "EdSales"},   {"Spare1", "SpareInc1"},
    {"Spare2", "SpareInc2"},       {"Spare3", "SpareInc3"},
    {"Spare4", "SpareInc4"},       {"Spare5", "SpareInc5"},
    {"TotalIncLabel", "TotalInc"}, {"BalanceLabel", "Balance"},
    {"GSTBalLabel", "GSTBal"},     {"ApplyIncLabel", "ApplyInc"},
};

// True when the horizontal spans overlap, edges included, because QRect::right() is inclusive:
// spans 0..9 and 9..20 count as across.
bool Across(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right();
}

// The vertical counterpart of Across: the row spans overlap, so the two rectangles sit on one
// line.
bool Level(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Where a left-aligned caption's text starts, in the coordinates of `in`:
// QLabel's rule, an indent of its own or none without a frame.
int TextLeft(const QLabel& caption, const QWidget& in)
{
    // A negative indent makes QLabel choose one itself, which is zero with no frame; callers
    // assert frameWidth() is 0 before relying on this.
    const int indent = caption.indent() >= 0 ? caption.indent() : 0;
    // contentsRect() already excludes the frame, so adding the margin and the indent gives the x
    // where left-aligned text begins.
    return caption.mapTo(&in, caption.contentsRect().topLeft()).x() + caption.margin() + indent;
}

class FooterCaptions : public StartedMainForm {
protected:
    // Each caption stands right over its own box, its text starting where
    // the box starts: nothing between them, and no other box of that line
    // under any part of the caption.
    void expectEachOverItsBox(const GradientPanel& footer, std::span<const Captioned> pairs, QSize size)
    {
        // A widget's rectangle in footer coordinates, so labels and boxes from different nested
        // layouts can be compared directly.
        const auto place = [&](const QWidget* w) {
            return QRect(w->mapTo(&footer, QPoint(0, 0)), w->size());
        };
        // All footer boxes; each box named in a pair is removed below, so whatever remains at the
        // end has no caption.
        QList<const QLineEdit*> boxes;
        for (const QLineEdit* box : footer.findChildren<QLineEdit*>())
            boxes << box;
        for (const Captioned& pair : pairs) {
            const auto* caption = footer.findChild<QLabel*>(pair.caption);
            const auto* own = footer.findChild<QLineEdit*>(pair.box);
            // An ASSERT in a void helper returns only from this helper, so the pairs after a
            // missing name go unchecked on that call.
            ASSERT_TRUE(caption && own) << pair.caption;
            boxes.removeOne(own);
            const QRect c = place(caption);
            const QRect b = place(own);
            // The failure text carries the caption name and the window width, so a failure at 1366
            // can be told apart from one at 1920.
            const std::string where = std::string(pair.caption) + " at " + std::to_string(size.width());
            EXPECT_TRUE(caption->isVisible()) << where;
            // TextLeft treats a negative indent as zero, which only matches QLabel when the label
            // has no frame.
            ASSERT_EQ(caption->frameWidth(), 0) << where;
            EXPECT_EQ(caption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << where;
            EXPECT_EQ(TextLeft(*caption, footer), b.left()) << where;
            EXPECT_TRUE(Across(c, b)) << where;
            // The caption must end at or above the box's top, and the gap below it may be at most
            // one line of the caption's own font.
            EXPECT_LE(c.bottom(), b.top()) << where;
            EXPECT_LE(b.top() - c.bottom(), caption->fontMetrics().height()) << where;
            for (const QLineEdit* other : footer.findChildren<QLineEdit*>()) {
                if (other == own)
                    continue;
                const QRect o = place(other);
                // Another box counts as between when its top lies strictly inside the gap under
                // the caption and above the caption's own box.
                const bool between = o.top() > c.bottom() && o.top() < b.top();
                // A different box fails only if it shares columns with the caption and either sits
                // on the own box's line or lies in the gap.
                EXPECT_FALSE(Across(c, o) && (Level(o, b) || between))
                    << where << " also stands over " << other->objectName().toStdString();
            }
        }
        // Boxes never removed above were not named in any pair.
        for (const QLineEdit* box : boxes)
            ADD_FAILURE() << box->objectName().toStdString() << " has no caption";
    }
};

TEST_F(FooterCaptions, EveryFooterBoxHasItsCaptionRightOverIt)
{
    // Income columns named as an owner names them, so every caption has a text.
    ProgramSettings& settings = form->state().settings;
    // Income column names are set first so the spare captions have text before their positions are
    // measured.
    settings.I1 = "Fees";
    settings.I2 = "Rent";
    settings.I3 = "Royalties";
    settings.I4 = "Grants";
    // Applies the changed settings to the income page's captions before any layout is checked.
    form->TabIncome->ShowCaptions(settings);
    for (const QSize size : {QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080)}) {
        form->resize(size);
        form->PageControl->setCurrentWidget(form->TabExpenses);
        // Lets the resize and the tab switch be laid out before geometry is read; only the current
        // page's captions pass the isVisible check.
        QCoreApplication::processEvents();
        expectEachOverItsBox(*form->TabExpenses->ExpendFooter, ExpenseFooter, size);
        form->PageControl->setCurrentWidget(form->TabIncome);
        QCoreApplication::processEvents();
        expectEachOverItsBox(*form->TabIncome->IncomeFooter, IncomeFooter, size);
    }
}

} // namespace
