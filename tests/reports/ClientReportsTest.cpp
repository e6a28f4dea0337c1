// The Clients page's pickers: each item's message, question and report, text
// typed into a picker, the listings' sort line and notes, envelopes, labels,
// return labels and the user-field listing.
#include "ClientReportFixture.h"

#include <QKeyEvent>

namespace {

class ClientPickersTest : public ClientReportFixture {
protected:
    void SetUp() override
    {
        AddClients(3);
        clients.NamesSel->setCurrentIndex(0);
        clients.NamesCombo->setCurrentIndex(0);
        clients.NamesSelChange();
        SetOffice();
    }
};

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
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(&picker, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, finalKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &enter);
}

const char* const kDup = "\r\n(Use Y Filter button to isolate duplicates)";
const char* const kSingle = " on AusTab 10237 /1  102mm*37mm Label Sheets 8 * 1";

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
        {"OtherCombo", 0, "Business cards", "Bus Cards on Avery A4 8413 ?? Sheets 10 * 2", false, "RptBusCard1"},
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
        if (name == "RptHenv" || name == "RptHlabels")
            message += kDup;
        if (name == "RptHContacts" || name == "RptWContacts" || name == "RptRetLabels")
            message += kSingle;
        services.scripted().expectMessage(message);
        if (c.asks)
            services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
        viewer.clear();
        clients.NamesCombo->setFocus();
        Choose(*picker, c.item);
        services.scripted().verifyAllConsumed();
        ASSERT_EQ(viewer.count(), 1);
        EXPECT_EQ(viewer.last().name, name);
        // Every template is installed and prints something.
        EXPECT_GT(viewer.last().pageCount(), 0);
        EXPECT_FALSE(viewer.last().pages[0].items.empty());
        EXPECT_EQ(focused(), clients.NamesGrid);
        // The picker keeps showing the item chosen.
        EXPECT_EQ(picker->currentIndex(), c.item);
    }
}

TEST_F(ClientPickersTest, TypedTextStartsNoReportEvenAnItemsTextAndOnlyHandsTheFocusOn)
{
    for (QComboBox* picker : {clients.HomeRptCombo, clients.WorkRptCombo, clients.OtherCombo}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        for (const QString& typed : {QString("zzz"), picker->itemText(0)}) {
            picker->setFocus();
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
    state.NamesSortField = clients.NamesCombo->currentText(); // as the main window starts
    const QString sortList = clients.NamesCombo->currentText();
    services.scripted().expectMessage("Home Address Listing on Avery A4 Plain Paper");
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
    Choose(*clients.HomeRptCombo, 0);
    EXPECT_EQ(printed("Info"), QStringList{"All Records   Sorted by " + sortList});
    EXPECT_EQ(printed("RowNotes"), (QStringList{"note of 1", "note of 2", "note of 3"}));
    EXPECT_EQ(printed("RowName"), (QStringList{"First1 Surname001", "First2 Surname002", "First3 Surname003"}));
    EXPECT_EQ(printed("RowAddress").first(), "1 Home St Homeburb Hometown NSW 2000");
    EXPECT_EQ(printed("Count"), QStringList{"3 Records"});
    EXPECT_EQ(printed("RptGrad2").size(), 3);
    EXPECT_TRUE(state.NamesSortField.isEmpty());

    services.scripted().expectMessage("Home Address Listing on Avery A4 Plain Paper");
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::Yes);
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
    ASSERT_EQ(viewer.last().pageCount(), 3);
    for (const PreparedPage& page : viewer.last().pages) {
        EXPECT_EQ(page.size, QSizeF(297, 210));
        EXPECT_EQ(page.itemsNamed("ToName").size(), 1u);
    }
    EXPECT_EQ(printed("ToName"), (QStringList{"Ms First1 Surname001", "Ms First2 Surname002", "Ms First3 Surname003"}));
    EXPECT_EQ(printed("Comp"), QStringList(3, "Sender: Harbour Books"));
    EXPECT_EQ(printed("AddrLab1"), QStringList(3, "PO Box 12"));
    EXPECT_EQ(printed("AddrLab2"), QStringList(3, "Kirribilli Sydney"));
    EXPECT_EQ(printed("AddrLab3"), QStringList(3, "NSW  2061"));

    // The work envelope: the current client only, nobody as the sender.
    state.Names.First();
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
    ASSERT_TRUE(QFile::remove(state.paths.LogoFileName));
    QImage logo(32, 24, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    ASSERT_TRUE(logo.save(services.paths.programFolder + "logo.jpg", "JPG"));

    services.scripted().expectMessage("Bus Cards on Avery A4 8413 ?? Sheets 10 * 2");
    Choose(*clients.OtherCombo, 0);
    for (int n = 1; n <= BusinessCards::kCards; ++n) {
        const PreparedItem* card = viewer.last().pages.at(0).firstNamed(QString("L%1").arg(n));
        ASSERT_TRUE(card) << n;
        EXPECT_EQ(card->image.size(), QSize(32, 24)) << n;
    }
    services.scripted().expectMessage("Work Address Envelopes");
    Choose(*clients.WorkRptCombo, 2);
    const PreparedItem* envelope = viewer.last().pages.at(0).firstNamed("Picture1");
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->image.size(), QSize(32, 24));
}

TEST_F(ClientReportFixture, TwoColumnLabelsFillTheFirstColumnDownThenTheSecondThenPageTwo)
{
    AddClients(20);
    clients.NamesSel->setCurrentIndex(0);
    clients.NamesCombo->setCurrentIndex(0);
    clients.NamesSelChange();
    services.scripted().expectMessage(
        QString("Home Contact Labels Ordered Vertically on Avery 7162 Label Sheets 8 * 2") + kDup);
    Choose(*clients.HomeRptCombo, 3);
    ASSERT_EQ(viewer.last().pageCount(), 2);
    auto column = [](const PreparedItem* item) { return item->rect.left() < 100 ? 0 : 1; };
    const auto first = viewer.last().pages[0].itemsNamed("LabName");
    ASSERT_EQ(first.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(first[std::size_t(i)]->text(), QString("First%1 Surname%2").arg(i + 1).arg(i + 1, 3, 10, QChar('0')));
        EXPECT_EQ(column(first[std::size_t(i)]), i / 8) << i;
        if (i % 8) {
            EXPECT_GT(first[std::size_t(i)]->rect.top(), first[std::size_t(i - 1)]->rect.top()) << i;
        }
    }
    const auto second = viewer.last().pages[1].itemsNamed("LabName");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0]->text(), "First17 Surname017");
    EXPECT_EQ(column(second[3]), 0);
    EXPECT_EQ(viewer.last().pages[1].itemsNamed("LabState")[0]->text(), "NSW  2000");
}

TEST_F(ClientPickersTest, ReturnLabelsRepeatTheOwnersAddressAndSpareNamesTheCaptions)
{
    office.Addr3->clear(); // no suburb: two blanks before the city
    services.scripted().expectMessage(QString("Return Labels") + kSingle);
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::No);
    Choose(*clients.OtherCombo, 3);
    EXPECT_EQ(printed("NameLab"), QStringList(3, "Ann Owner"));
    EXPECT_EQ(printed("Addr1Lab"), QStringList(3, "PO Box 12"));
    EXPECT_EQ(printed("Addr2Lab"), QStringList(3, "  Sydney"));
    EXPECT_EQ(printed("Addr3Lab"), QStringList(3, "NSW  2061"));
    EXPECT_EQ(viewer.last().pages[0].size, QSizeF(127, 300.4));

    state.settings.AlphaCaption = "Licence", state.settings.NumberCaption = "Seats",
    state.settings.MoneyCaption = "Deposit";
    services.scripted().expectMessage("User defined Field Report");
    services.scripted().expectConfirm(ReportQuestions::OmitNotesText, ModalResult::Yes);
    Choose(*clients.OtherCombo, 4);
    EXPECT_EQ(printed("N1"), QStringList{"Licence"});
    EXPECT_EQ(printed("N2"), QStringList{"Seats"});
    EXPECT_EQ(printed("N3"), QStringList{"Deposit"});
    EXPECT_EQ(printed("RowN1"), (QStringList{"alpha1", "alpha2", "alpha3"}));
}
