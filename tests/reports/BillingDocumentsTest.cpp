// The invoices, receipts, statements and adjustments run over a small client
// list: the one-client document's lines and totals under the heading of the
// current row, the several-client document's page per row, the letterhead
// from the Office page's edits, the PDF export and the runs that go wrong.
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "ReportTestSupport.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/export/PdfExporter.h"
#include "platform/report/preview/PreviewReportViewer.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/report/preview/ReportPreview.h"
#include "reports/BillingDocuments.h"
#include "reports/ReportDatasets.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "shell/books/DatabaseOpener.h"
#include "support/DatasetRows.h"
#include "support/PdfText.h"
#include "support/SamePages.h"
#include "support/TestServices.h"
#include "support/WhenModal.h"

namespace {

// The values are the picker positions passed to FinanceRptPickerChange; only the items these tests
// use are named.
enum BillingItem { OneInvoice = 0, ManyInvoices = 1, OneReceipt = 2, ManyAdjustments = 7 };

// Opens the book's database, sends every prepared report to the recording viewer, copies two
// report templates into the program folder and writes a logo. It also sets the footers, tax word,
// background permission and the Office page letterhead that the expectations below read.
class BillingDocumentsFixture : public ::testing::Test {
protected:
    BillingDocumentsFixture()
    {
        EXPECT_TRUE(DatabaseOpener(state, *services.dialogs).OpenDatabase());
        services.reportViewer = &viewer;
        // Only these two templates are installed. One test removes RptInvMult.fr3 to run without a
        // template.
        ReportTestSupport::InstallTemplates(services.paths.programFolder,
                                            {"RptInvoice.fr3", "RptInvMult.fr3"});
        ReportTestSupport::WriteLogo(state.paths.LogoFileName(), Qt::darkGreen);

        // R1Str, R2Str and R3Str are the invoice, receipt and statement footers. PrintAllowStr
        // "Yes" lets the RptGrad2 row backgrounds print.
        ProgramSettings& s = state.settings;
        s.R1Str = "Payable upon receipt of invoice.";
        s.R2Str = "Thank you for this payment.";
        s.R3Str = "Payment is now overdue.";
        s.TaxLabel = "GST";
        s.PrintAllowStr = "Yes";
        // The letterhead is set on the page's edits, not in saved settings; the documents read the
        // edits as they stand.
        office.Co->setText("Harbour Books");
        office.ABN->setText("51 824 753 556");
        office.Addr1->setText("PO Box 12");
        office.Addr3->setText("Manly");
        office.Addr4->setText("Sydney");
        office.Addr5->setText("NSW");
        office.Addr6->setText("2095");
        office.MPhone->setText("0412 345 678");
    }

    // Fails any test that scripted a message or error the run never showed.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // Wzip is "20" plus the ref padded to two digits, so ref 1 gives "2001". EntryDate's day is
    // the ref, so ref 2 prints "02/11/2026". The amounts are QVariants so a test can leave one
    // null.
    void addClient(int ref, const QString& surname, const QString& suburb, const QString& city,
                   QVariant exempt, QVariant taxable, QVariant tax)
    {
        AppendRow(state.Names, {{"Ref", ref},
                                {"Title", "Ms"},
                                {"FirstName", "Client"},
                                {"Surname", surname},
                                {"Wsuburb", suburb},
                                {"Wcity", city},
                                {"Wstate", "NSW"},
                                {"Wzip", QString("20%1").arg(ref, 2, 10, QLatin1Char('0'))},
                                {"EntryDate", QDate(2026, 11, ref)},
                                {"Service", QString("Service %1").arg(ref)},
                                {"TaxExempt", exempt},
                                {"Taxable", taxable},
                                {"Tax", tax}});
    }

    // Chooses a picker item, answering its message.
    void choose(int item, const QString& message)
    {
        // The expectation must be scripted before the call, since the message appears while
        // FinanceRptPickerChange runs.
        services.scripted().expectMessage(message);
        documents.FinanceRptPickerChange(item);
    }

    // Collects every item of that name across all pages of the last report. printedOnPage limits
    // this to one page, whose index must be below pageCount.
    QStringList printed(const QString& name) const { return ReportTestSupport::Printed(viewer.last(), name); }
    QStringList printedOnPage(int page, const QString& name) const
    {
        QStringList texts;
        for (const PreparedItem* item : viewer.last().pages[std::size_t(page)]->itemsNamed(name))
            texts << item->text();
        return texts;
    }

    // Members are built in declaration order. state needs services.paths, office needs
    // state.settings and the dialogs, and documents needs all of them, so reordering would hand
    // over unbuilt objects.
    TestServices services;
    AppState state{FixedPaths::From(services.paths)};
    RecordingReportViewer viewer;
    OfficePage office{state.settings, *services.dialogs};
    ReportDatasets datasets{state};
    BillingDocuments documents{state, services, datasets, office};
};

} // namespace

TEST_F(BillingDocumentsFixture, OneClientInvoiceListsEveryRowUnderTheCurrentClientWithItsTotals)
{
    addClient(1, "Lee", "Newtown", "Sydney", 100.0, 50.0, 5.0);
    addClient(2, "Park", "Glebe", "Sydney", 0.0, 20.0, 2.0);
    // The run's heading takes this row's client.
    ASSERT_TRUE(state.Names.Locate("Ref", 1));
    choose(OneInvoice, "1 Client - Several Invoice Records");

    ASSERT_EQ(viewer.count(), 1);
    EXPECT_EQ(viewer.last().name, "RptInvoice");
    EXPECT_EQ(documents.FinanceRptType, "Invoice");
    EXPECT_EQ(viewer.last().pageCount(), 1);
    // The one-client document lists every row of Names, including Park's, under Lee's heading.
    EXPECT_EQ(printed("RowRef"), (QStringList{"1", "2"}));
    EXPECT_EQ(printed("RowDate"), (QStringList{"01/11/2026", "02/11/2026"}));
    EXPECT_EQ(printed("RowService"), (QStringList{"Service 1", "Service 2"}));
    // A zero amount prints as "$.00", with no digit before the point.
    EXPECT_EQ(printed("RowTaxExempt"), (QStringList{"$100.00", "$.00"}));
    EXPECT_EQ(printed("RowTaxable"), (QStringList{"$50.00", "$20.00"}));
    EXPECT_EQ(printed("RowTax"), (QStringList{"$5.00", "$2.00"}));
    EXPECT_EQ(printed("Count"), QStringList{"2 Records"});
    EXPECT_EQ(printed("SumTaxExempt"), QStringList{"$100.00"});
    // Taxable 50 + 20 = 70 and tax 5 + 2 = 7. The grand total adds exempt, taxable and tax: 100 +
    // 70 + 7 = 177.
    EXPECT_EQ(printed("SumTaxable"), QStringList{"$70.00"});
    EXPECT_EQ(printed("SumTax"), QStringList{"$7.00"});
    EXPECT_EQ(printed("GrandTotal"), QStringList{"$177.00"});
    EXPECT_EQ(printed("Total"), QStringList{"Total including GST"});
    // One background per row, present because PrintAllowStr is "Yes".
    EXPECT_EQ(printed("RptGrad2").size(), 2);

    // The heading is the client of the row current when the run began.
    EXPECT_EQ(printed("NameLab"), QStringList{"Ms Client Lee"});
    // Suburb and city are joined by two spaces, and state and post code by three.
    EXPECT_EQ(printed("Addr2Lab"), QStringList{"Newtown  Sydney"});
    EXPECT_EQ(printed("Addr3Lab"), QStringList{"NSW   2001"});
    EXPECT_EQ(printed("RptType"), QStringList{"Invoice"});
    EXPECT_EQ(printed("CoLab"), QStringList{"Harbour Books"});
    EXPECT_EQ(printed("ABNlab"), QStringList{"ABN : 51 824 753 556"});
    EXPECT_EQ(printed("Addr1Lab"), QStringList{"PO Box 12 Manly Sydney NSW 2095"});
    // The leading space comes from the empty work phone; only the mobile part is present.
    EXPECT_EQ(printed("PhoneLab"), QStringList{" Mobile 0412 345 678"});
    EXPECT_EQ(printed("PrintDate"), QStringList{"14/12/2026"});
    EXPECT_EQ(printed("Info"), QStringList{"Payable upon receipt of invoice."});
    EXPECT_EQ(printed("PageNo"), QStringList{"Page 1"});
    EXPECT_EQ(printed("Printed"), QStringList{"Printed  14/12/2026  09:05"});
    const PreparedItem* logo = viewer.last().pages[0]->firstNamed("Picture1");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->image.size(), QSize(60, 30));

    // The walk leaves the page on its last row, so a second run without a
    // row chosen in between is headed by that row's client.
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 2);
    // The receipt reuses the invoice layout with the receipt word and the R2Str footer, over the
    // same two rows.
    choose(OneReceipt, "1 Client Receipts");
    EXPECT_EQ(documents.FinanceRptType, "Receipt");
    EXPECT_EQ(printed("NameLab"), QStringList{"Ms Client Park"});
    EXPECT_EQ(printed("RptType"), QStringList{"Receipt"});
    EXPECT_EQ(printed("Info"), QStringList{"Thank you for this payment."});
    EXPECT_EQ(printed("RowRef"), (QStringList{"1", "2"}));
}

TEST_F(BillingDocumentsFixture, SeveralClientInvoicesGiveEveryRowItsOwnPageClientAndTotal)
{
    addClient(1, "Lee", "Newtown", "Sydney", 100.0, 50.0, 5.0);
    // Park has an empty suburb and a null exempt amount; Rowe has null taxable and tax.
    addClient(2, "Park", "", "Parramatta", QVariant(), 20.0, 2.0);
    addClient(3, "Rowe", "Bondi", "Sydney", 0.5, QVariant(), QVariant());
    // The walk starts from Ref 1, so pages follow Names order.
    state.Names.First();
    choose(ManyInvoices, "Multiple Clients - 1 Invoice each");

    ASSERT_EQ(viewer.last().name, "RptInvMult");
    ASSERT_EQ(viewer.last().pageCount(), 3);
    const char* names[] = {"Ms Client Lee", "Ms Client Park", "Ms Client Rowe"};
    // With no suburb, the city prints alone, without the two joining spaces.
    const char* cities[] = {"Newtown  Sydney", "Parramatta", "Bondi  Sydney"};
    // Amounts add as numbers; an empty one counts nothing.
    const char* totals[] = {"$155.00", "$22.00", "$.50"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(printedOnPage(page, "NameLab"), QStringList{names[page]});
        EXPECT_EQ(printedOnPage(page, "Addr2Lab"), QStringList{cities[page]});
        EXPECT_EQ(printedOnPage(page, "RowRef"), QStringList{QString::number(page + 1)});
        EXPECT_EQ(printedOnPage(page, "RowTotal"), QStringList{totals[page]});
        EXPECT_EQ(printedOnPage(page, "CoLab"), QStringList{"Harbour Books"});
        EXPECT_EQ(printedOnPage(page, "Info"), QStringList{"Payable upon receipt of invoice."});
        EXPECT_EQ(printedOnPage(page, "PageNo"), QStringList{QString("Page %1").arg(page + 1)});
        EXPECT_EQ(printedOnPage(page, "HeadService"), QStringList{"Service Rendered"});
        EXPECT_EQ(printedOnPage(page, "Total"), QStringList{"Total including GST"});
    }
    // A null amount prints as nothing, not as "$.00".
    EXPECT_EQ(printedOnPage(1, "RowTaxExempt"), QStringList{""});
    EXPECT_EQ(printedOnPage(2, "RowTaxExempt"), QStringList{"$.50"});

    // Adjustments carry no footer, whatever the footers hold.
    choose(ManyAdjustments, "Multiple Clients - Adjustments");
    EXPECT_EQ(documents.FinanceRptType, "Adjustment");
    EXPECT_EQ(printed("RptType"), (QStringList{"Adjustment", "Adjustment", "Adjustment"}));
    EXPECT_EQ(printed("Info"), (QStringList{"", "", ""}));
}

TEST_F(BillingDocumentsFixture, ALongServiceTextTakesTheRowTotalDownWithItsCaption)
{
    addClient(1, "Lee", "Newtown", "Sydney", 12.0, 18.0, 2.0);
    // As long as the column holds.
    const QString service = QString("Garden design, planting and a season of care ").repeated(5).left(200);
    ASSERT_TRUE(state.Names.Locate("Ref", 1));
    state.Names.Edit();
    state.Names.FieldByName("Service").setAsString(service);
    state.Names.Post();
    choose(ManyInvoices, "Multiple Clients - 1 Invoice each");

    const PreparedPage page = *viewer.last().pages.at(0);
    const PreparedItem* text = page.firstNamed("RowService");
    const PreparedItem* caption = page.firstNamed("Total");
    const PreparedItem* total = page.firstNamed("RowTotal");
    const PreparedItem* rule = page.firstNamed("TotalLine");
    ASSERT_TRUE(text && caption && total && rule);
    // The long text must wrap to at least three lines for the layout checks below to mean
    // anything.
    ASSERT_GE(text->lines.size(), 3);
    // Compared after simplified() because wrapping changes the whitespace between words.
    EXPECT_EQ(text->text().simplified(), service.simplified());
    // 12 + 18 + 2 = 32.
    EXPECT_EQ(total->text(), "$32.00");
    // The rule sits below the grown text, the caption below the rule, and the total on the
    // caption's line.
    EXPECT_GE(rule->rect.top(), text->rect.bottom());
    EXPECT_GT(caption->rect.top(), rule->rect.top());
    EXPECT_DOUBLE_EQ(total->rect.top(), caption->rect.top());
    // Still on the page, above the footer.
    EXPECT_LT(total->rect.bottom(), page.firstNamed("Info")->rect.top());
}

TEST_F(BillingDocumentsFixture, LetterheadIsTheOfficePageAsItStandsAndTypedTextsPrintAsTyped)
{
    // Square-bracket and HTML markup in a surname must print literally, neither expanded as a
    // report variable nor rendered.
    addClient(1, "[Page] <b>Lee</b>", "Newtown", "Sydney", 10.0, 0.0, 0.0);
    office.Co->setText("Unsaved & Co [Date]");
    // A business address adds "; 4 Quay St" after the postal line's first part.
    office.Addr2->setText("4 Quay St");
    office.WPhone->setText("02 9977 1234");
    // With only the work phone set, the phone line starts with "Work" and has no leading blank.
    office.MPhone->clear();
    state.settings.TaxLabel = "Tax";
    // "No" removes the row backgrounds entirely rather than printing them empty.
    state.settings.PrintAllowStr = "No";
    choose(OneInvoice, "1 Client - Several Invoice Records");
    EXPECT_EQ(printed("CoLab"), QStringList{"Unsaved & Co [Date]"});
    EXPECT_EQ(printed("NameLab"), QStringList{"Ms Client [Page] <b>Lee</b>"});
    EXPECT_EQ(printed("Addr1Lab"), QStringList{"PO Box 12; 4 Quay St Manly Sydney NSW 2095"});
    EXPECT_EQ(printed("PhoneLab"), QStringList{"Work 02 9977 1234"});
    EXPECT_EQ(printed("Total"), QStringList{"Total including Tax"});
    EXPECT_TRUE(printed("RptGrad2").isEmpty());
}

TEST_F(BillingDocumentsFixture, OneClientRunOverAnEmptyPagePrintsTheLetterheadAndZeroTotals)
{
    // No rows are added, so Names is empty.
    choose(OneInvoice, "1 Client - Several Invoice Records");
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_EQ(printed("CoLab"), QStringList{"Harbour Books"});
    // With no title or names, only the blank between the name parts remains.
    EXPECT_EQ(printed("NameLab"), QStringList{" "});
    EXPECT_EQ(printed("CompLab"), QStringList{""});
    EXPECT_TRUE(printed("RowRef").isEmpty());
    EXPECT_EQ(printed("Count"), QStringList{"0 Records"});
    EXPECT_EQ(printed("GrandTotal"), QStringList{"$.00"});
}

TEST_F(BillingDocumentsFixture, MissingLogoStopsTheRunWithTheEngineTextAndMissingTemplateShowsAnEmptyPreview)
{
    addClient(1, "Lee", "Newtown", "Sydney", 10.0, 0.0, 0.0);
    ASSERT_TRUE(QFile::remove(state.paths.LogoFileName()));
    // Both the picker's message and the engine's error text, with the logo's full path, are
    // scripted, so choose() cannot be used here.
    services.scripted().expectMessage("1 Client - Several Invoice Records");
    services.scripted().expectError(
        QString("Cannot open file \"%1\". No such file or directory.").arg(state.paths.LogoFileName()));
    documents.FinanceRptPickerChange(OneInvoice);
    // The failed run hands nothing to the viewer and leaves the client rows as they were.
    EXPECT_EQ(viewer.count(), 0);
    EXPECT_EQ(state.Names.RecordCount(), 1);

    // Without the template, the run still reaches the viewer, with an empty report, and no error
    // is scripted.
    ASSERT_TRUE(QFile::remove(services.paths.programFolder + "RptInvMult.fr3"));
    choose(ManyInvoices, "Multiple Clients - 1 Invoice each");
    ASSERT_EQ(viewer.count(), 1);
    EXPECT_TRUE(viewer.last().isEmpty());
}

TEST_F(BillingDocumentsFixture, AnIndexWithoutAnItemStartsNothing)
{
    // -1 and 8 fall outside the picker's items; no message is scripted for either.
    for (int item : {-1, 8})
        documents.FinanceRptPickerChange(item);
    EXPECT_EQ(viewer.count(), 0);
    // FinanceRptType stays unset, so an out-of-range index changes no state.
    EXPECT_TRUE(documents.FinanceRptType.isEmpty());
}

TEST_F(BillingDocumentsFixture, InvoiceExportsItsGrandTotalAndFooterToPdf)
{
    addClient(1, "Lee", "Newtown", "Sydney", 100.0, 50.0, 5.0);
    // Sums traced: taxable 50 + 1234.5 = 1284.5, tax 5 + 123.45 = 128.45, grand total 100 + 1284.5
    // + 128.45 = 1512.95. The PDF prints these with a thousands separator.
    addClient(2, "Lee", "Newtown", "Sydney", 0.0, 1234.5, 123.45);
    state.Names.First();
    choose(OneInvoice, "1 Client - Several Invoice Records");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("RptInvoice.pdf");
    PdfExporter().exportReport(viewer.last(), pdf);
    const std::optional<QString> laidOut = PdfText(pdf);
    // PdfText gives no value when the pdftotext tool is absent; the test is skipped then, not
    // failed.
    if (!laidOut)
        GTEST_SKIP() << "pdftotext is not installed";
    // simplified() joins the text across the layout's line breaks so the phrases can be found
    // whole.
    const QString text = laidOut->simplified();
    for (const char* expected : {"Invoice", "Harbour Books", "Ms Client Lee", "2 Records", "$1,284.50",
                                 "Total including GST", "$1,512.95", "Payable upon receipt of invoice."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

// The preview's Edit, a Save of the design as it stands and Close prepare the
// document again, and so does the designer's own Preview. The first walk left
// the page on its last row; each preparation again is still headed by the
// client current when the run began, over the same lines.
TEST_F(BillingDocumentsFixture, TheDesignersSaveAndPreviewPrepareTheOneClientInvoiceAsTheRunDid)
{
    addClient(1, "Lee", "Newtown", "Sydney", 100.0, 50.0, 5.0);
    addClient(2, "Park", "Glebe", "Sydney", 0.0, 20.0, 2.0);
    addClient(3, "Shaw", "Manly", "Sydney", 10.0, 0.0, 0.0);
    ASSERT_TRUE(state.Names.Locate("Ref", 1));
    // The real preview viewer opens modal windows. The WhenModal handlers below drive them while
    // FinanceRptPickerChange is still running.
    PreviewReportViewer preview(*services.dialogs, *services.shell, *services.clipboard);
    services.reportViewer = &preview;
    // Checks the modal is a ReportDesigner and fires the named action. The ASSERT only returns
    // from the lambda.
    const auto trigger = [](QWidget* designer, const char* action) {
        ASSERT_NE(qobject_cast<ReportDesigner*>(designer), nullptr);
        designer->findChild<QAction*>(action)->trigger();
    };
    // The first page's NameLab text, or an empty string when there are no pages or no such item.
    const auto heading = [](const std::vector<PreparedPage>& pages) {
        const PreparedItem* name = pages.empty() ? nullptr : pages[0].firstNamed("NameLab");
        return name ? name->text().toStdString() : std::string();
    };

    std::vector<PreparedPage> first, saved, savedAgain, previewed;
    int shownRow = 0;
    // Must be registered before choose(), since the preview blocks inside the run.
    WhenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<ReportPreview*>(modal);
        ASSERT_NE(shown, nullptr);
        first = PagesOf(shown->report());
        // Records which row Names is on once the document has been prepared.
        shownRow = state.Names.FieldByName("Ref").AsInteger();
        QToolButton* edit = shown->findChild<QToolButton*>("EditBtn");
        // Each pass opens the designer, saves and closes it, then captures the report the preview
        // now holds.
        for (std::vector<PreparedPage>* pages : {&saved, &savedAgain}) {
            WhenModal([&](QWidget* designer) {
                trigger(designer, "SaveBtn");
                trigger(designer, "CloseBtn");
            });
            edit->click();
            *pages = PagesOf(shown->report());
        }
        // The designer's own Preview opens a second preview inside the designer. Its pages are
        // captured and it is accepted before the designer closes.
        WhenModal([&](QWidget* designer) {
            WhenModal([&](QWidget* inner) {
                auto* designed = qobject_cast<ReportPreview*>(inner);
                ASSERT_NE(designed, nullptr);
                previewed = PagesOf(designed->report());
                designed->accept();
            });
            trigger(designer, "PreviewBtn");
            trigger(designer, "CloseBtn");
        });
        edit->click();
        // Accepting the outer preview ends the run and lets choose() return.
        shown->accept();
    });
    choose(OneInvoice, "1 Client - Several Invoice Records");

    EXPECT_EQ(shownRow, 3); // the walk left the page on its last row
    EXPECT_EQ(heading(first), "Ms Client Lee");
    for (const auto* pages : {&saved, &savedAgain, &previewed}) {
        EXPECT_EQ(heading(*pages), "Ms Client Lee");
        EXPECT_TRUE(SamePages(first, *pages));
    }
    // None of the preparations moved the page off the last row.
    EXPECT_EQ(state.Names.FieldByName("Ref").AsInteger(), 3);
}
