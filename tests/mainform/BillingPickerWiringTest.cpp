// The Clients page's document picker reaches the billing documents of the
// main window: each item's message, then its document, then the grid; text
// typed into any of the page's pickers starts nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>

#include "MainFormFixture.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/DropDownList.h"
#include "records/clients/ClientsPage.h"
#include "shell/AppState.h"
#include "support/DatasetRows.h"
#include "support/ListInput.h"

namespace {

// Opens the main form with a recording report viewer, the billing templates and a logo in place,
// and one client row, then drives the Clients page's billing pickers.
class BillingPickerWiring : public MainFormFixture {
protected:
    void SetUp() override
    {
        // Set before createAndShow, so the form prints into the recording viewer.
        services.reportViewer = &viewer;
        for (const char* name : {"RptInvoice.fr3", "RptInvMult.fr3"})
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + '/' + name,
                                    services.paths.programFolder + name));
        // A small white JPG is enough for the documents to find a logo.
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::white);
        ASSERT_TRUE(logo.save(services.paths.programFolder + "Logo.Jpg", "JPG"));
        createAndShow();
        ASSERT_FALSE(terminated());
        // Start-up must have used every queued answer before a test queues its own.
        services.scripted().verifyAllConsumed();
        // One client, so each document has a record to print.
        AppendRow(form->state().Names,
                  {{"Ref", 1}, {"FirstName", "Ann"}, {"Surname", "Lee"}, {"Taxable", 50.0}, {"Tax", 5.0}});
        picker = form->findChild<QComboBox*>("FinanceRptPicker");
        ASSERT_TRUE(picker);
    }
    // Each answer a test queued must have been used by the end.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // The RptType text on the first page of the last recorded report.
    QString printedType() const { return viewer.last().pages.at(0)->firstNamed("RptType")->text(); }

    RecordingReportViewer viewer;
    QComboBox* picker = nullptr;
};

TEST_F(BillingPickerWiring, EachItemShowsItsMessageThenItsDocumentAndHandsTheFocusToTheGrid)
{
    struct Case {
        const char *item, *message, *type, *report;
    };
    // In the picker's order; each single-client item prints RptInvoice and each many-client item
    // prints RptInvMult.
    const Case cases[] = {
        {"1 Client >1 Records", "1 Client - Several Invoice Records", "Invoice", "RptInvoice"},
        {"1 Invoice / Client", "Multiple Clients - 1 Invoice each", "Invoice", "RptInvMult"},
        {"Receipt 1 Record", "1 Client Receipts", "Receipt", "RptInvoice"},
        {"Receipts Many", "Multiple Clients 1 Receipt each", "Receipt", "RptInvMult"},
        {"Statement 1 Record", "1 Client Statement", "Statement", "RptInvoice"},
        {"Statements Many", "Multiple Clients - Statement", "Statement", "RptInvMult"},
        {"Adjustment 1 Record", "1 Client - Adjustment", "Adjustment", "RptInvoice"},
        {"Adjustment Many", "Multiple Clients - Adjustments", "Adjustment", "RptInvMult"},
    };
    ASSERT_EQ(picker->count(), int(std::size(cases)));
    EXPECT_EQ(picker->toolTip(), "Single client - filter for required (multiple) records;  Multiple clients - "
                                 "filter for one record per client.");
    // Nothing is picked at the start, so the first setCurrentIndex is a change.
    EXPECT_EQ(picker->currentIndex(), -1);
    form->PageControl->setCurrentWidget(form->TabClients);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.item);
        EXPECT_EQ(picker->itemText(i), c.item);
        // Set anew before each item, so each document's after-print has a sort to clear.
        form->state().NamesSortField = "Surname"; // a title click
        picker->setFocus();
        services.scripted().expectMessage(c.message);
        picker->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated; emitting it stands for the user's pick.
        emit picker->activated(i);
        // Exactly one report per item, so one pick never prints twice.
        ASSERT_EQ(viewer.count(), i + 1);
        EXPECT_EQ(viewer.last().name, c.report);
        EXPECT_EQ(printedType(), c.type);
        // The last dialog shown is the item's message.
        EXPECT_EQ(services.scripted().shown().last().kind, DialogKind::Message);
        // The documents share the client listings' after-print: the sort is spent.
        EXPECT_TRUE(form->state().NamesSortField.isEmpty());
        EXPECT_EQ(form->focusWidget(), form->TabClients->NamesGrid);
    }
}

TEST_F(BillingPickerWiring, TextTypedIntoAnyPickerStartsNoReportHoweverTheTypingEnds)
{
    form->PageControl->setCurrentWidget(form->TabClients);
    ClientsPage& page = *form->TabClients;
    const auto shownBefore = services.scripted().shown().size();
    for (DropDownList* list :
         {page.FinanceRptPicker, page.HomeRptCombo, page.WorkRptCombo, page.OtherCombo}) {
        // An exact item text, the same text in lower case, and text that matches no item.
        for (const QString& text : {list->itemText(1), list->itemText(1).toLower(), QString("zzz")}) {
            for (bool enter : {true, false}) {
                SCOPED_TRACE(list->objectName().toStdString() + ": " + text.toStdString() +
                             (enter ? " + Enter" : " + click on the grid"));
                // Each text is tried with each way of ending the typing, on all four pickers.
                ListInput::Type(*list, text);
                if (enter) {
                    ListInput::PressEnter(*list);
                    EXPECT_TRUE(page.NamesGrid->hasFocus()); // the one step typed text takes
                } else {
                    ListInput::ClickOn(*page.NamesGrid);
                }
                EXPECT_EQ(viewer.count(), 0);
                // No dialog was shown for typed text.
                EXPECT_EQ(services.scripted().shown().size(), shownBefore);
                // The typed text stays in the box, with no item taken in its place.
                EXPECT_EQ(list->currentText(), text);
            }
        }
    }

    // An item clicked in the open list starts its report, once.
    services.scripted().expectMessage("Multiple Clients 1 Receipt each");
    // Opens the list and clicks the item, unlike the typing above.
    ListInput::Pick(*picker, "Receipts Many");
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_EQ(viewer.last().name, "RptInvMult");
    EXPECT_TRUE(page.NamesGrid->hasFocus());
    ListInput::ClickOn(*page.NamesGrid);
    // Leaving the picker afterwards does not start the report again.
    EXPECT_EQ(viewer.count(), 1);
}

} // namespace
