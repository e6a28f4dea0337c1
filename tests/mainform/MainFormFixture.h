#pragma once

#include <gtest/gtest.h>

#include <QPointer>

#include "common/FormatSettings.h"
#include "mainform/TMainForm.h"
#include "platform/store/RegistryKey.h"
#include "platform/ui/Application.h"
#include "support/TestServices.h"

// A main window over fresh test folders. create() builds it (running its
// start-up); show() shows it; the fixture ends the run the way the program
// would, so the destruction steps run in every test.
class MainFormFixture : public ::testing::Test {
protected:
    MainFormFixture() { QApplication::setQuitOnLastWindowClosed(false); }
    ~MainFormFixture() override
    {
        endRun();
        FormatSettings::restoreDefaults();
    }

    TMainForm& create()
    {
        form = new TMainForm(services);
        Application::current()->setMainWindow(form);
        return *form;
    }
    TMainForm& createAndShow()
    {
        create();
        if (!terminated())
            form->show();
        return *form;
    }
    static bool terminated() { return Application::current()->isTerminated(); }

    // The user's close: true when the window went.
    bool closeWindow()
    {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }
    // Ends a terminated run (destroying the window) or destroys the window.
    void endRun()
    {
        if (terminated())
            Application::current()->run();
        delete form.data();
    }

    QString iniFile() const { return services.paths.dataFolder + "Quillora.Ini"; }
    QString storeFile() const { return services.paths.configFolder + "Corvane/Quillora.reg"; }
    // The program's key in the test store, opened (made when missing).
    RegistryKey programKey()
    {
        RegistryKey k(services.paths.configFolder);
        EXPECT_TRUE(k.OpenKey("Software\\Corvane\\Quillora", true));
        return k;
    }

    TestServices services;
    QPointer<TMainForm> form;
};

// A main window created and shown with every start-up question answered and
// none left over; a test must leave none unanswered either. prepare() is where
// a fixture sets up its rows once the window is up.
class StartedMainForm : public MainFormFixture {
protected:
    void SetUp() override
    {
        createAndShow();
        ASSERT_FALSE(terminated());
        services.scripted().verifyAllConsumed();
        prepare();
    }
    void TearDown() override { services.scripted().verifyAllConsumed(); }
    virtual void prepare() {}
};
