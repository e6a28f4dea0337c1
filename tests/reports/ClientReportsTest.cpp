// The Clients page's pickers: each item's message, question and report, text
// typed into a picker, the listings' sort line and notes, envelopes, labels,
// return labels and the user-field listing.
#include "ClientReportFixture.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/report/prepare/TextMeasurer.h"

namespace {

class ClientPickersTest : public ClientReportFixture {
protected:
    // Each test starts with three clients, all selected and sorted by the first sort entry, and
    // the office page filled in.
    void SetUp() override
    {
        AddClients(3);
        clients.NamesSel->setCurrentIndex(0);
        clients.NamesCombo->setCurrentIndex(0);
        clients.NamesSelChange();
        SetOffice();
    }
};

// picker is the combo's object name; item is the index chosen; itemText is the text that index
// must show; message is the base text before any suffix; asks says whether the omit-notes question
// follows; report is the expected report name.
struct PickerCase {
    const char* picker;
    int item;
    const char* itemText;
    const char* message;
    bool asks;
    const char* report;
};

// Keys as the user types them into the picker, which has the focus.
void TypeInto(QComboBox& picker, const QString& text, int finalKey)
{
    // Each character goes as a key press with key code 0 and the character as its text, as typed
    // input arrives.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(&picker, &press);
    }
    // The final key carries only its code and no text, so it ends the input without adding a
    // character.
    QKeyEvent enter(QEvent::KeyPress, finalKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &enter);
}

// kDup is appended to the home envelope and home label messages. kSingle is appended to the three
// single-label reports.
const char* const kDup = "\r\n(Use Y Filter button to isolate duplicates)";
const char* const kSingle = " on AusTab 10237 /1  102mm*37mm Label Sheets 8 * 1";

// Every text's lines lie within its box, at a size that still reads.
void ExpectInsideItsBox(const PreparedItem& item)
{
    // One measurer, shared by every call.
    static TextMeasurer measurer;
    SCOPED_TRACE(item.text().toStdString());
    // The usable box is the rectangle shrunk by the padding on every side. For example, a 100-wide
    // rect with paddingX 2 leaves 96.
    const QRectF box = item.rect.adjusted(item.paddingX, item.paddingY, -item.paddingX, -item.paddingY);
    // All wrapped lines stacked at lineHeight must fit the box height. The 1e-6 absorbs floating
    // rounding.
    EXPECT_LE(item.lines.size() * item.lineHeight, box.height() + 1e-6);
    for (const QString& line : item.lines)
        EXPECT_LE(measurer.width(line, item.font), box.width() + 1e-6) << line.toStdString();
    // Shrinking to fit may not go below 4 points.
    EXPECT_GE(item.font.pointSizeF(), 4);
}

// Every text of a label sheet lies inside its box, and the box inside the
// frame of the label it prints on.
void ExpectInsideTheLabels(const PreparedReport& report)
{
    for (const PreparedPage& page : report.pages) {
        const auto frames = page.itemsNamed("LabelFrame");
        for (const PreparedItem& item : page.items) {
            if (item.kind != PreparedItem::Kind::Text)
                continue;
            ExpectInsideItsBox(item);
            // The frame is the one holding the item's centre, and the whole rect must then lie
            // inside that same frame. An item straddling two labels fails the second check; one
            // whose centre lies in no frame fails the ASSERT.
            const auto frame = std::find_if(frames.begin(), frames.end(), [&](const PreparedItem* f) {
                return f->rect.contains(item.rect.center());
            });
            ASSERT_NE(frame, frames.end()) << item.text().toStdString();
            EXPECT_TRUE((*frame)->rect.contains(item.rect)) << item.text().toStdString();
        }
    }
}

// A text without the blanks and breaks between its words, as readable output.
std::string WithoutBlanks(QString text)
{
    // Drops blanks and line breaks so wrapping or padding cannot change the comparison. For
    // example, "AB CD\nEF" becomes "ABCDEF".
    return text.remove(' ').remove('\n').toStdString();
}

} // namespace

TEST_F(ClientPickersTest, EveryItemShowsItsMessageAsksWhereItShouldAndPrintsItsReport)
{
    const PickerCase cases[] = {
        {"HomeRptCombo", 0, "Home Address", "Home Address Listing on Avery A4 Plain Paper", true, "RptHaddr"},
        {"HomeRptCombo", 1, "Contacts", "Contact Info Listing on Avery A4 Plain Paper", true, "RptContacts"},
        {"HomeRptCombo", 2, "Home Address Envelope", "Home Address Envelopes", false, "RptHenv"},
        {"HomeRptCombo", 3, "Home Address Labels",
         "Home Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2", false, "RptHlabels"},
        {"WorkRptCombo", 0, "Work Address", "Work Address Listing on Avery A4 Plain Paper", true, "RptWaddr"},
        {"WorkRptCombo", 1, "Contacts", "Contact Info Listing on Avery A4 Plain Paper", true, "RptContacts"},
        {"WorkRptCombo", 2, "Work Address Envelopes", "Work Address Envelopes", false, "RptWenv"},
        {"WorkRptCombo", 3, "Work Address Labels",
         "Work Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2", false, "RptWlabels"},
        {"OtherCombo", 0, "Business cards", "Bus Cards on Avery A4 8413 ?? Sheets 10 * 2", false,
         "RptBusCard1"},
        {"OtherCombo", 1, "Home Labels - Single", "Home Contact Labels", true, "RptHContacts"},
        {"OtherCombo", 2, "Work Labels - Single", "Work Contact Labels", true, "RptWContacts"},
        {"OtherCombo", 3, "Return Labels", "Return Labels", true, "RptRetLabels"},
        {"OtherCombo", 4, "User Defined Fields", "User defined Field Report", true, "RptSpare"},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.report);
        auto* picker = clients.findChild<QComboBox*>(c.picker);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->itemText(c.item), c.itemText);
        QString message = c.message;
        const QString name = c.report;
        // Home envelopes and home labels warn about duplicates; the single-label sheets name their
        // label stock.
        if (name == "RptHenv" || name == "RptHlabels")
            message += kDup;
        if (name == "RptHContacts" || name == "RptWContacts" || name == "RptRetLabels")
            message += kSingle;
        services.scripted().expectMessage(message);
        if (c.asks)
            services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
        // Clearing first lets count() == 1 prove that each pick starts exactly one report.
        viewer.clear();
        // Focus is put elsewhere first, so finding it on NamesGrid afterwards shows the pick
        // handed it on.
        clients.NamesCombo->setFocus();
        Choose(*picker, c.item);
        // Verifying per case ties a missing dialog to this case's trace, not to TearDown.
        services.scripted().verifyAllConsumed();
        ASSERT_EQ(viewer.count(), 1);
        EXPECT_EQ(viewer.last().name, name);
        // Every template is installed and prints something.
        EXPECT_GT(viewer.last().pageCount(), 0);
        EXPECT_FALSE(viewer.last().pages[0]->items.empty());
        EXPECT_EQ(focused(), clients.NamesGrid);
        // The picker keeps showing the item chosen.
        EXPECT_EQ(picker->currentIndex(), c.item);
    }
}

TEST_F(ClientPickersTest, TypedTextStartsNoReportEvenAnItemsTextAndOnlyHandsTheFocusOn)
{
    for (QComboBox* picker : {clients.HomeRptCombo, clients.WorkRptCombo, clients.OtherCombo}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        // Both a nonsense text and the exact text of item 0 must start nothing; only a pick does.
        for (const QString& typed : {QString("zzz"), picker->itemText(0)}) {
            picker->setFocus();
            // Cleared so the typed text does not append to what the previous round left.
            picker->lineEdit()->clear();
            TypeInto(*picker, typed, Qt::Key_Return);
            EXPECT_EQ(picker->currentText(), typed);
            EXPECT_EQ(viewer.count(), 0);
            EXPECT_EQ(focused(), clients.NamesGrid);
        }
    }
}

TEST_F(ClientPickersTest, HomeListingNamesTheTitleClickSortOnceThenTheSelectionAndOmitsNotesOnYes)
{
    // Seeded with the sort picker's text, so both listings below expect the same sort name.
    state.NamesSortField = clients.NamesCombo->currentText(); // as the main window starts
    const QString sortList = clients.NamesCombo->currentText();
    services.scripted().expectMessage("Home Address Listing on Avery A4 Plain Paper");
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
    Choose(*clients.HomeRptCombo, 0);
    // Three blanks separate "All Records" from "Sorted by".
    EXPECT_EQ(printed("Info"), QStringList{"All Records   Sorted by " + sortList});
    EXPECT_EQ(printed("RowNotes"), (QStringList{"note of 1", "note of 2", "note of 3"}));
    EXPECT_EQ(printed("RowName"),
              (QStringList{"First1 Surname001", "First2 Surname002", "First3 Surname003"}));
    EXPECT_EQ(printed("RowAddress").first(), "1 Home St Homeburb Hometown NSW 2000");
    EXPECT_EQ(printed("Count"), QStringList{"3 Records"});
    // One RptGrad2 item per printed row while notes print; none once notes are omitted.
    EXPECT_EQ(printed("RptGrad2").size(), 3);
    // The first listing leaves the field empty.
    EXPECT_TRUE(state.NamesSortField.isEmpty());

    services.scripted().expectMessage("Home Address Listing on Avery A4 Plain Paper");
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::Yes);
    // Combined with Yes to omit notes, the Info prefix becomes "All = y" followed by four blanks.
    state.settings.PrintAllowStr = "No";
    Choose(*clients.HomeRptCombo, 0);
    EXPECT_EQ(printed("Info"), QStringList{"All = y    Sorted by " + sortList});
    EXPECT_TRUE(printed("RowNotes").isEmpty());
    EXPECT_TRUE(printed("RptGrad2").isEmpty());
    EXPECT_EQ(state.OmitNotes, "Yes");
}

TEST_F(ClientPickersTest, HomeEnvelopesGiveOnePagePerClientHeldWithTheSenderFromTheOfficePage)
{
    services.scripted().expectMessage(QString("Home Address Envelopes") + kDup);
    Choose(*clients.HomeRptCombo, 2);
    // One page per client, so three clients give three pages of 297 by 210.
    ASSERT_EQ(viewer.last().pageCount(), 3);
    for (const PreparedPage& page : viewer.last().pages) {
        EXPECT_EQ(page.size, QSizeF(297, 210));
        EXPECT_EQ(page.itemsNamed("ToName").size(), 1u);
    }
    EXPECT_EQ(printed("ToName"),
              (QStringList{"Ms First1 Surname001", "Ms First2 Surname002", "Ms First3 Surname003"}));
    EXPECT_EQ(printed("Comp"), QStringList(3, "Sender: Harbour Books"));
    EXPECT_EQ(printed("AddrLab1"), QStringList(3, "PO Box 12"));
    EXPECT_EQ(printed("AddrLab2"), QStringList(3, "Kirribilli Sydney"));
    // Two blanks between state and postcode.
    EXPECT_EQ(printed("AddrLab3"), QStringList(3, "NSW  2061"));

    // The work envelope: the current client only, nobody as the sender.
    state.Names.First();
    // Moves to Ref 2; the work envelope prints only the current client, without the title and with
    // an empty sender.
    state.Names.Next();
    services.scripted().expectMessage("Work Address Envelopes");
    Choose(*clients.WorkRptCombo, 2);
    ASSERT_EQ(viewer.last().pageCount(), 1);
    EXPECT_EQ(printed("ToName"), QStringList{"First2 Surname002"});
    EXPECT_EQ(printed("ToAddress"), QStringList{"2 Work Rd"});
    EXPECT_EQ(printed("Comp"), QStringList{""});
}

TEST_F(ClientPickersTest, CardsAndTheWorkEnvelopeFindTheLogoWhateverTheLetterCaseOfItsName)
{
    // The fixture's logo is removed and a lowercase "logo.jpg" is saved instead. Its 32 by 24 size
    // tells it apart from the fixture's 60 by 30.
    ASSERT_TRUE(QFile::remove(state.paths.LogoFileName()));
    QImage logo(32, 24, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    ASSERT_TRUE(logo.save(services.paths.programFolder + "logo.jpg", "JPG"));

    services.scripted().expectMessage("Bus Cards on Avery A4 8413 ?? Sheets 10 * 2");
    Choose(*clients.OtherCombo, 0);
    // Each card item, L1 to L kCards, must carry the replacement logo.
    for (int n = 1; n <= BusinessCards::kCards; ++n) {
        const PreparedItem* card = viewer.last().pages.at(0)->firstNamed(QString("L%1").arg(n));
        ASSERT_TRUE(card) << n;
        EXPECT_EQ(card->image.size(), QSize(32, 24)) << n;
    }
    services.scripted().expectMessage("Work Address Envelopes");
    Choose(*clients.WorkRptCombo, 2);
    const PreparedItem* envelope = viewer.last().pages.at(0)->firstNamed("Picture1");
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->image.size(), QSize(32, 24));
}

TEST_F(ClientPickersTest, EveryLabelFieldStaysInsideItsLabelAtTheLengthsItsColumnsAllow)
{
    // The widest letter, every field as long as its column, and an address
    // typed in capitals with blanks.
    const QString widest = QString("W").repeated(50);
    // The text is 54 characters; left(50) cuts it to end in "PARADE N", the same length as widest.
    const QString street = QString("UNIT 1507 THE WATERMARK RESIDENCES MARINE PARADE NORTH").left(50);
    const QString first = QString("W").repeated(12), surname = QString("W").repeated(30);
    Transaction::run(state.FDCon, [&] {
        for (const QString& line : {widest, street}) {
            QVariantMap row{
                {"Ref", state.Names.RecordCount() + 1}, {"FirstName", first}, {"Surname", surname}};
            for (const char* field : {"address", "suburb", "city", "state", "zip"})
                row[QString("H") + field] = row[QString("W") + field] = line;
            AppendRow(state.Names, row);
        }
    });
    office.OwnerName->setText(first + " " + surname);
    office.Addr1->setText(street);
    office.Addr3->setText(widest);
    office.Addr4->setText(widest);
    // Return labels check only the name and Addr2Lab, built from Addr3 and Addr4, so this line
    // only has to stay inside its label.
    office.Addr5->setText(QString("FAR TOO LONG ").repeated(40)); // no column holds the owner's lines

    struct LabelCase {
        QComboBox* picker;
        int item;
        QString message;
        bool asks;
        QString report;
    } cases[] = {
        {clients.HomeRptCombo, 3,
         QString("Home Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2") + kDup, false,
         "RptHlabels"},
        {clients.WorkRptCombo, 3, "Work Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2",
         false, "RptWlabels"},
        {clients.OtherCombo, 1, QString("Home Contact Labels") + kSingle, true, "RptHContacts"},
        {clients.OtherCombo, 2, QString("Work Contact Labels") + kSingle, true, "RptWContacts"},
        {clients.OtherCombo, 3, QString("Return Labels") + kSingle, true, "RptRetLabels"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        const QString& name = c.report;
        services.scripted().expectMessage(c.message);
        if (c.asks)
            services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
        Choose(*c.picker, c.item);
        ASSERT_EQ(viewer.last().name, name);
        ExpectInsideTheLabels(viewer.last());
        if (name == "RptRetLabels") {
            // The last return label is compared without blanks, so wrapping a long name over lines
            // still passes.
            EXPECT_EQ(WithoutBlanks(printed("NameLab").last()), WithoutBlanks(first + surname));
            EXPECT_EQ(WithoutBlanks(printed("Addr2Lab").last()), WithoutBlanks(widest + widest));
            continue;
        }
        // Nothing is lost, and a text that fits keeps its size.
        const QStringList names = printed("LabName");
        // Five clients give five labels; index 4 is Ref 5.
        ASSERT_EQ(names.size(), 5);
        EXPECT_EQ(WithoutBlanks(names[4]), WithoutBlanks(first + surname));
        for (int row : {3, 4}) {
            const QString line = row == 3 ? widest : street;
            EXPECT_EQ(WithoutBlanks(printed("LabAddress")[row]), WithoutBlanks(line));
            EXPECT_EQ(WithoutBlanks(printed("LabSuburb")[row]), WithoutBlanks(line + line));
            EXPECT_EQ(WithoutBlanks(printed("LabState")[row]), WithoutBlanks(line + line));
        }
        // The first label is the short Ref 1 client, so its name and address keep their 11 and 10
        // point sizes.
        EXPECT_EQ(viewer.last().pages[0]->firstNamed("LabName")->font.pointSizeF(), 11);
        EXPECT_EQ(viewer.last().pages[0]->firstNamed("LabAddress")->font.pointSizeF(), 10);
    }
}

TEST_F(ClientPickersTest, EnvelopesPrintLongAddressesWholeWithinTheirLines)
{
    // Only Ref 2 gets the long values; the postcodes keep their short values.
    const QString street = QString("UNIT 1507 THE WATERMARK RESIDENCES MARINE PARADE NORTH").left(50);
    const QString widest = QString("W").repeated(50);
    ASSERT_TRUE(state.Names.Locate("Ref", 2));
    state.Names.Edit();
    for (const char* field : {"Haddress", "Waddress"})
        state.Names.FieldByName(field).setAsString(street);
    for (const char* field : {"Hsuburb", "Hcity", "Hstate", "Wsuburb", "Wcity", "Wstate"})
        state.Names.FieldByName(field).setAsString(widest);
    state.Names.Post();
    office.Addr1->setText(street + " " + street);

    services.scripted().expectMessage(QString("Home Address Envelopes") + kDup);
    Choose(*clients.HomeRptCombo, 2);
    // One page per client in Ref order, so page 1 is Ref 2's envelope.
    const PreparedPage home = *viewer.last().pages.at(1);
    for (const PreparedItem& item : home.items)
        if (item.kind == PreparedItem::Kind::Text)
            ExpectInsideItsBox(item);
    EXPECT_EQ(WithoutBlanks(home.firstNamed("ToAddress")->text()), WithoutBlanks(street));
    EXPECT_EQ(WithoutBlanks(home.firstNamed("ToCity")->text()), WithoutBlanks(widest));
    EXPECT_EQ(WithoutBlanks(home.firstNamed("AddrLab1")->text()), WithoutBlanks(street + street));

    // The work envelope prints the current client, so the cursor is put back on Ref 2 after the
    // home run.
    ASSERT_TRUE(state.Names.Locate("Ref", 2));
    services.scripted().expectMessage("Work Address Envelopes");
    Choose(*clients.WorkRptCombo, 2);
    const PreparedPage work = *viewer.last().pages.at(0);
    for (const PreparedItem& item : work.items)
        if (item.kind == PreparedItem::Kind::Text)
            ExpectInsideItsBox(item);
    EXPECT_EQ(WithoutBlanks(work.firstNamed("ToAddress")->text()), WithoutBlanks(street));
    // The state and postcode share one line: widest followed by Wzip "3000".
    EXPECT_EQ(WithoutBlanks(work.firstNamed("ToState")->text()), WithoutBlanks(widest + "3000"));
}

TEST_F(ClientReportFixture, TwoColumnLabelsFillTheFirstColumnDownThenTheSecondThenPageTwo)
{
    // Twenty clients on 8 * 2 sheets: 16 labels on page one, 4 on page two.
    AddClients(20);
    clients.NamesSel->setCurrentIndex(0);
    clients.NamesCombo->setCurrentIndex(0);
    clients.NamesSelChange();
    services.scripted().expectMessage(
        QString("Home Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2") + kDup);
    Choose(*clients.HomeRptCombo, 3);
    ASSERT_EQ(viewer.last().pageCount(), 2);
    // Labels starting left of 100 count as column 0.
    auto column = [](const PreparedItem* item) { return item->rect.left() < 100 ? 0 : 1; };
    const auto first = viewer.last().pages[0]->itemsNamed("LabName");
    ASSERT_EQ(first.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(first[std::size_t(i)]->text(),
                  QString("First%1 Surname%2").arg(i + 1).arg(i + 1, 3, 10, QChar('0')));
        // Labels 0 to 7 fill column 0, then 8 to 15 fill column 1.
        EXPECT_EQ(column(first[std::size_t(i)]), i / 8) << i;
        // Skips the top label of each column, which has no label above it to compare with.
        if (i % 8) {
            EXPECT_GT(first[std::size_t(i)]->rect.top(), first[std::size_t(i - 1)]->rect.top()) << i;
        }
    }
    const auto second = viewer.last().pages[1]->itemsNamed("LabName");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0]->text(), "First17 Surname017");
    // The fourth label of page two is still in column 0, since a column takes eight labels before
    // the next one starts.
    EXPECT_EQ(column(second[3]), 0);
    EXPECT_EQ(viewer.last().pages[1]->itemsNamed("LabState")[0]->text(), "NSW  2000");
}

TEST_F(ClientPickersTest, ReturnLabelsRepeatTheOwnersAddressAndSpareNamesTheCaptions)
{
    // With Addr3 empty, the two blanks that join it to Addr4 remain, giving "  Sydney".
    office.Addr3->clear(); // no suburb: two blanks before the city
    services.scripted().expectMessage(QString("Return Labels") + kSingle);
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
    Choose(*clients.OtherCombo, 3);
    EXPECT_EQ(printed("NameLab"), QStringList(3, "Ann Owner"));
    EXPECT_EQ(printed("Addr1Lab"), QStringList(3, "PO Box 12"));
    EXPECT_EQ(printed("Addr2Lab"), QStringList(3, "  Sydney"));
    EXPECT_EQ(printed("Addr3Lab"), QStringList(3, "NSW  2061"));
    EXPECT_EQ(viewer.last().pages[0]->size, QSizeF(127, 300.4));

    // The comma operator makes this one statement that sets all three captions.
    state.settings.AlphaCaption = "Licence", state.settings.NumberCaption = "Seats",
    state.settings.MoneyCaption = "Deposit";
    services.scripted().expectMessage("User defined Field Report");
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::Yes);
    Choose(*clients.OtherCombo, 4);
    // The captions set above print as the headers N1 to N3; RowN1 shows each client's N1 value,
    // "alpha" plus Ref.
    EXPECT_EQ(printed("N1"), QStringList{"Licence"});
    EXPECT_EQ(printed("N2"), QStringList{"Seats"});
    EXPECT_EQ(printed("N3"), QStringList{"Deposit"});
    EXPECT_EQ(printed("RowN1"), (QStringList{"alpha1", "alpha2", "alpha3"}));
}
