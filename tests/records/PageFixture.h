#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabWidget>

#include "platform/store/IniFile.h"
#include "records/RecordsFixture.h"
#include "records/pagekit/PageLinks.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/RegistrySettings.h"

// A record page built alone over a fresh database, as the main window builds
// it at a first start: the settings read from their empty stores, the record
// counters started, and the page in a page control that opens on another page
// (the start opens on the Diary). What a page does on another page goes
// through links that fail the test: crossing pages is the main window's
// wiring, which tests/mainform tests with the whole window.
class PageFixture : public RecordsFixture {
protected:
    PageFixture()
    {
        const IniFile ini(state.paths.IniFileName);
        IniSettings(state.settings, *services.dialogs, *services.clock, state.paths.Files)
            .LoadIniSettings(ini);
        RegistrySettings(*services.dialogs, services.paths.configFolder, ProgramFiles(services.paths))
            .Read(state.settings);
        counters.InitExpendRef();
        counters.InitIncomeRef();
        counters.InitNamesRef();
        pages.setObjectName("PageControl");
        pages.addTab(new QWidget, "Start");
        pages.resize(1344, 660);
    }

    void SetUp() override { services.scripted().verifyAllConsumed(); }
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // The page control shown on the page the start shows.
    void showPages()
    {
        pages.show();
        QCoreApplication::processEvents();
    }

    static PageLinks FailingLinks()
    {
        return {
            .appendDiaryLine =
                [](const QString& line) {
                    ADD_FAILURE() << "reached the Diary page: " << line.toStdString();
                },
            .showIncome = [] { ADD_FAILURE() << "reached the Income page"; },
            .appendIncomeRow =
                [](const QVariantMap&, const std::function<void()>&) {
                    ADD_FAILURE() << "appended an Income row";
                },
        };
    }

    QTabWidget pages;
};
