// The business cards: the ten cards' texts and fonts from the Office page,
// the phone line, both templates and their buttons, and a missing logo.
#include "ClientReportFixture.h"

#include "records/office/EditFont.h"

namespace {

class BusinessCardsTest : public ClientReportFixture {
protected:
    void SetUp() override
    {
        // The letterhead values below, such as the owner name and postal address, are not set in
        // this SetUp.
        SetOffice();
        office.Services->setText("Bookkeeping and tax returns");
        office.Email->setText("ann@harbour.example");
        office.Web->setText("harbour.example");
        office.MPhone->setText("0400 111 222");
        // The last argument is the style code: 1 bold, 2 italic, 0 plain.
        EditFont::Apply(office.OwnerName, "DejaVu Serif", 14, Qt::darkGreen, 1 /* bold */);
        EditFont::Apply(office.Services, "DejaVu Sans", 10, Qt::blue, 2 /* italic */);
        EditFont::Apply(office.CoDet, "DejaVu Sans Mono", 10, Qt::darkRed, 0);
        EditFont::Apply(office.Co, "DejaVu Sans", 16, Qt::black, 1);
    }

    // The one printed item of every card for a letter, cards 1 to 10.
    std::vector<const PreparedItem*> cardItems(const char* letter) const
    {
        std::vector<const PreparedItem*> items;
        // Items are named by letter and card number, e.g. "T1" to "T10".
        for (int n = 1; n <= BusinessCards::kCards; ++n) {
            const PreparedItem* item = viewer.last().pages[0]->firstNamed(QString("%1%2").arg(letter).arg(n));
            // EXPECT rather than ASSERT, so every missing card is reported; the vector returned
            // can then be shorter than kCards.
            EXPECT_NE(item, nullptr) << letter << n;
            if (item)
                items.push_back(item);
        }
        return items;
    }

    QString cardText(const char* letter) const
    {
        // All found cards must carry the same text; the first card's text is returned, or an empty
        // string when none was found.
        const auto items = cardItems(letter);
        for (const PreparedItem* item : items)
            EXPECT_EQ(item->text(), items.front()->text()) << item->name.toStdString();
        return items.empty() ? QString() : items.front()->text();
    }
};

} // namespace

TEST_F(BusinessCardsTest, TenIdenticalCardsTakeTheOfficeTextsAndFontsResized)
{
    office.HPhone->setText("02 9999 1111");
    office.WPhone->setText("02 9999 2222");
    services.scripted().expectMessage("Business Cards on A4 Plain Paper 10 * 2 cards");
    office.BusCardBtn2->click();
    ASSERT_EQ(viewer.count(), 1);
    ASSERT_EQ(viewer.last().name, "RptBusCard2");
    EXPECT_EQ(cardText("T"), "Harbour Books");
    EXPECT_EQ(cardText("D"), "Bookkeeping and tax returns");
    EXPECT_EQ(cardText("N"), "Ann Owner");
    // H: plus the home phone, two spaces, then W: plus the work phone.
    EXPECT_EQ(cardText("P"), "H:02 9999 1111  W:02 9999 2222");
    EXPECT_EQ(cardText("M"), "Mobile 0400 111 222");
    // The post code comes second.
    EXPECT_EQ(cardText("A"), "PO Box 12 2061 Kirribilli Sydney NSW");
    EXPECT_EQ(cardText("E"), "ann@harbour.example");
    EXPECT_EQ(cardText("W"), "harbour.example");

    struct FontCase {
        const char* letter;
        QLineEdit* edit;
        double size;
    };
    // Traced from SetUp's fonts: Co stays at 16, Services goes from 10 to 9, OwnerName from 14 to
    // 18, and CoDet from 10 to 8. CoDet's font is used for all five contact lines.
    for (const FontCase& c : {FontCase{"T", office.Co, 16}, FontCase{"D", office.Services, 9},
                              FontCase{"N", office.OwnerName, 18}, FontCase{"P", office.CoDet, 8},
                              FontCase{"M", office.CoDet, 8}, FontCase{"A", office.CoDet, 8},
                              FontCase{"E", office.CoDet, 8}, FontCase{"W", office.CoDet, 8}}) {
        SCOPED_TRACE(c.letter);
        for (const PreparedItem* item : cardItems(c.letter)) {
            EXPECT_EQ(item->font.pointSizeF(), c.size);
            EXPECT_EQ(item->font.family(), c.edit->font().family());
            EXPECT_EQ(item->font.bold(), c.edit->font().bold());
            EXPECT_EQ(item->font.italic(), c.edit->font().italic());
            EXPECT_EQ(item->textColor, EditFont::Colour(c.edit));
        }
    }
    // Cards in two columns of five, the frames drawn around them.
    const auto names = cardItems("N");
    ASSERT_EQ(names.size(), 10u);
    // Card 2 sits beside card 1 and card 3 below it, so cards are numbered across each row of two.
    EXPECT_LT(names[0]->rect.left(), names[1]->rect.left());
    EXPECT_EQ(names[0]->rect.left(), names[2]->rect.left());
    EXPECT_GT(names[2]->rect.top(), names[0]->rect.top());
    // The plain-paper layout draws a frame for each card; Frame10 is the last.
    EXPECT_EQ(viewer.last().pages[0]->itemsNamed("Frame10").size(), 1u);
    for (const PreparedItem* logo : cardItems("L"))
        EXPECT_EQ(logo->image.size(), QSize(60, 30));
}

TEST_F(BusinessCardsTest, ThePhoneLineHoldsTheNumbersGivenAndNoMobileLeavesItsLineEmpty)
{
    struct PhoneCase {
        const char* afterHours;
        const char* officeHours;
        const char* line;
    };
    office.MPhone->clear();
    // An empty home phone still leaves the two spaces before "W:". An empty work phone leaves
    // nothing after the home number. Both empty give an empty line.
    for (const PhoneCase& c : {PhoneCase{"", "02 2222", "  W:02 2222"}, PhoneCase{"02 1111", "", "H:02 1111"},
                               PhoneCase{"02 1111", "02 2222", "H:02 1111  W:02 2222"}, PhoneCase{"", "", ""}}) {
        office.HPhone->setText(c.afterHours);
        office.WPhone->setText(c.officeHours);
        services.scripted().expectMessage("Business Cards on Sheets 10 * 2 (Avery 8413 ?\?)");
        // Cleared on each pass so the count checks only this pass's report.
        viewer.clear();
        // The diary page's button prints the pre-cut layout, RptBusCard1, instead of the
        // plain-paper one.
        diary.BusCardBtn->click();
        ASSERT_EQ(viewer.count(), 1);
        ASSERT_EQ(viewer.last().name, "RptBusCard1");
        EXPECT_EQ(cardText("P"), c.line);
        EXPECT_EQ(cardText("M"), "");
        // The pre-cut stock has no frames.
        EXPECT_TRUE(viewer.last().pages[0]->itemsNamed("Frame1").empty());
    }
}

TEST_F(BusinessCardsTest, AMissingLogoLeavesTheCardsWithoutPicturesAndShowsNoMessage)
{
    ASSERT_TRUE(QFile::remove(state.paths.LogoFileName()));
    // CoDet at 2 points would shrink to 0 with the reduction of 2 seen above; the cards print it
    // at 1 point instead.
    EditFont::Apply(office.CoDet, "DejaVu Sans", 2, Qt::black, 0); // minus 2 would make 0 points
    services.scripted().expectMessage("Bus Cards on Avery A4 8413 ?? Sheets 10 * 2");
    // The cards can also start from the clients page's OtherCombo, item 0, with its own message.
    Choose(*clients.OtherCombo, 0);
    ASSERT_EQ(viewer.count(), 1);
    for (const PreparedItem* logo : cardItems("L"))
        EXPECT_TRUE(logo->image.isNull());
    for (const PreparedItem* phone : cardItems("E"))
        EXPECT_EQ(phone->font.pointSizeF(), 1);
}
