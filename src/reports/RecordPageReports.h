#pragma once

#include "reports/BillingDocuments.h"
#include "reports/BusinessCards.h"
#include "reports/ClientReports.h"
#include "reports/DiaryReports.h"

class AppState;
class ClientsPage;
class DiaryPage;
class OfficePage;
class QObject;
class ReportDatasets;
class Services;

// The report families of the Clients, Diary and Office pages (listings,
// labels, cards, diary, and the billing documents), with the
// pages' report buttons and pickers connected to them.
class RecordPageReports {
public:
    RecordPageReports(AppState& state, Services& services, ReportDatasets& datasets, ClientsPage& clients,
                      DiaryPage& diary, OfficePage& office);

    BusinessCards cards;
    ClientReports clients;
    DiaryReports diary;
    BillingDocuments billing;
};
