/*
 * A gtest fixture that assembles the Clients, Diary and Office pages, wires their pickers and
 * buttons to the report families through RecordPageReports, and routes every previewed report into
 * a RecordingReportViewer the tests can read back. The constructor opens the database, copies each
 * .fr3 template from the application directory into the program folder, and writes a logo. Tests
 * add rows with AddClients and AddNotes, simulate a user's pick with Choose, and read printed
 * texts with printed. Members are built in declaration order: services, then state, the pages,
 * pageReports and the two references into it. TearDown fails a test that scripted a dialog it
 * never raised.
 */
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/data/Transaction.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/db/DBGrid.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "reports/RecordPageReports.h"
#include "reports/ReportDatasets.h"
#include "reports/ReportQuestions.h"
#include "shell/AppState.h"
#include "records/office/OfficePage.h"
#include "shell/books/DatabaseOpener.h"
#include "support/DatasetRows.h"
#include "support/TestServices.h"

// The Clients, Diary and Office pages with their report families connected, every template of the program folder
// installed, a logo, and a viewer that keeps what the preview would show.
class ClientReportFixture : public ::testing::Test {
protected:
    ClientReportFixture()
    {
        // The check is EXPECT, not ASSERT, so a failed open is reported while the fixture goes on
        // being built.
        EXPECT_TRUE(DatabaseOpener(state, *services.dialogs).OpenDatabase());
        // From here on, every report a page previews lands in this recording viewer, which is
        // where viewer.last() and printed read it.
        services.reportViewer = &viewer;
        const QDir installed(QCoreApplication::applicationDirPath());
        // Only regular files matching *.fr3 are copied. The target path is plain string
        // concatenation, so programFolder must already end with a separator. Streaming the file
        // name makes a failed copy identifiable.
        for (const QString& name : installed.entryList({"*.fr3"}, QDir::Files))
            EXPECT_TRUE(QFile::copy(installed.filePath(name), services.paths.programFolder + name))
                << name.toStdString();
        // A 60 by 30 image; one test replaces it with a 32 by 24 file so the size shows which logo
        // a report loaded.
        QImage logo(60, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        EXPECT_TRUE(logo.save(state.paths.LogoFileName(), "JPG"));
        // With "Yes" the Home listing's Info line starts "All Records". One test switches this to
        // "No" and expects "All = y" instead.
        state.settings.PrintAllowStr = "Yes";

    }

    // Fails the test if any message, confirm or input scripted on the services was never consumed.
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // Clients with Ref 1 to count, surnames in Ref order, each with a home and work address.
    void AddClients(int count)
    {
        // Zero-padded to three digits, so Ref 7 gives "Surname007". Sorting by surname therefore
        // keeps Ref order up to 999 clients.
        Transaction::run(state.FDCon, [&] {
            for (int ref = 1; ref <= count; ++ref)
                AppendRow(state.Names, {{"Ref", ref},
                                        {"FirstName", QString("First%1").arg(ref)},
                                        {"Surname", QString("Surname%1").arg(ref, 3, 10, QChar('0'))},
                                        {"Title", "Ms"},
                                        {"Haddress", QString("%1 Home St").arg(ref)},
                                        {"Hsuburb", "Homeburb"},
                                        {"Hcity", "Hometown"},
                                        {"Hstate", "NSW"},
                                        {"Hzip", "2000"},
                                        {"Waddress", QString("%1 Work Rd").arg(ref)},
                                        {"Wsuburb", "Workburb"},
                                        {"Wcity", "Workcity"},
                                        {"Wstate", "VIC"},
                                        {"Wzip", "3000"},
                                        {"N1", QString("alpha%1").arg(ref)},
                                        {"Notes", QString("note of %1").arg(ref)}});
        });
        // Leaves the cursor on Ref 1, the client that single-record reports such as the work
        // envelope print.
        state.Names.First();
    }

    // One diary note for every day from first to last.
    void AddNotes(const QDate& first, const QDate& last)
    {
        // Both ends are included, so 1 to 3 January adds three rows. A first date after last adds
        // none. The Day text embeds the ISO date, e.g. "note 2026-01-01".
        Transaction::run(state.FDCon, [&] {
            for (QDate day = first; day <= last; day = day.addDays(1))
                AppendRow(state.Diary, {{"Date", day}, {"Day", "note " + day.toString(Qt::ISODate)}});
        });
    }

    // Addr2 is left unset. The envelope test expects "Kirribilli Sydney" from Addr3 and Addr4, and
    // "NSW  2061" from Addr5 and Addr6.
    void SetOffice()
    {
        office.Co->setText("Harbour Books");
        office.OwnerName->setText("Ann Owner");
        office.Addr1->setText("PO Box 12");
        office.Addr3->setText("Kirribilli");
        office.Addr4->setText("Sydney");
        office.Addr5->setText("NSW");
        office.Addr6->setText("2061");
    }

    // The user's choice of a picker's item, as the list raises it.
    static void Choose(QComboBox& picker, int item)
    {
        // setCurrentIndex alone does not raise activated, so the signal is emitted by hand to run
        // the page's handler as a real pick would.
        picker.setCurrentIndex(item);
        emit picker.activated(item);
    }

    // Collects the texts of every item with this name, page by page and in item order within each
    // page, from the report previewed last.
    QStringList printed(const QString& name) const
    {
        QStringList texts;
        for (const PreparedPage& page : viewer.last().pages)
            for (const PreparedItem* item : page.itemsNamed(name))
                texts << item->text();
        return texts;
    }

    // Asks the window rather than the application, so the answer does not depend on which window
    // is active in the test run.
    QWidget* focused() const { return clients.window()->focusWidget(); }

    TestServices services;
    // Built from services.paths, so it must be declared after services.
    AppState state{FixedPaths::From(services.paths)};
    RecordingReportViewer viewer;
    // A standalone plain-text editor handed to DiaryPage.
    QPlainTextEdit impt;
    OfficePage office{state.settings, services.dlg()};
    DiaryPage diary{state, services, impt};
    ClientsPage clients{state, services};
    ReportDatasets datasets{state};
    // Declared after every page and widget it binds, because members are initialised in
    // declaration order and it holds references to them.
    RecordPageReports pageReports{state,
                                  services,
                                  datasets,
                                  clients,
                                  diary,
                                  office,
                                  {.homeReports = *clients.HomeRptCombo,
                                   .workReports = *clients.WorkRptCombo,
                                   .otherReports = *clients.OtherCombo,
                                   .financeReports = *clients.FinanceRptPicker,
                                   .afterPick = *clients.NamesGrid,
                                   .diaryReport = *diary.DiaryBtn,
                                   .toDoReport = *diary.PrintToDoBtn,
                                   .cards = *diary.BusCardBtn,
                                   .officeCards = *office.BusCardBtn2}};
    // References into pageReports, so they must stay declared after it.
    ClientReports& reports = pageReports.clients;
    DiaryReports& diaryReports = pageReports.diary;
};
