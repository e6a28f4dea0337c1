#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <memory>

#include "calculators/FrequencyBox.h"
#include "platform/report/preview/RecordingReportViewer.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "reports/ReportTestSupport.h"
#include "shell/AppState.h"
#include "support/ListInput.h"
#include "support/TestServices.h"

// A calculator window over the test's services: the colour scheme set, the
// calculator templates and a logo in the program folder, and a viewer that
// keeps what the preview would show. Offscreen windows are not always
// activated by the platform, so tests call FormActivate as the window
// manager would.
class CalculatorFixture : public ::testing::Test {
protected:
    CalculatorFixture()
    {
        services.reportViewer = &viewer;
        ReportTestSupport::InstallTemplates(services.paths.programFolder,
                                            {"RptAnnR.fr3", "RptAnnS.fr3", "RptInvest.fr3", "RptBorrow.fr3",
                                             "RptBorrowings.fr3", "RptBorrowDetail.fr3"});
        ReportTestSupport::WriteLogo(state.paths.LogoFileName(), Qt::darkBlue);
        ProgramSettings& s = state.settings;
        s.Grad1Str = "clBlue", s.Grad2Str = "clLime", s.Grad3Str = "$00BBFFFF", s.Grad4Str = "$00FF9191",
        s.StartColStr = "clYellow";
        s.RIntStr = s.SIntStr = s.IIntStr = "1";
    }
    void TearDown() override { services.scripted().verifyAllConsumed(); }

    // The window as its menu command opens it: created, shown, activated.
    template <class W> std::unique_ptr<W> open()
    {
        auto window = std::make_unique<W>(state, services);
        window->show();
        // The offscreen platform may activate the window or not; either way it
        // has had its first activation when it is handed to the test.
        QCoreApplication::processEvents();
        if (!window->isActiveWindow())
            window->FormActivate();
        return window;
    }

    // The user picks an entry of a frequency list, or types into it.
    static void choose(FrequencyBox& box, int index)
    {
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
    static void typeInto(FrequencyBox& box, const QString& text) { ListInput::Type(box, text); }
    static QColor textColour(const QWidget& w) { return w.palette().color(QPalette::Text); }
    static bool lime(const ShapeButton& b) { return b.startColor() == QColor(Qt::green) && b.endColor() == QColor(Qt::green); }

    TestServices services;
    AppState state{FixedPaths::From(services.paths)};
    RecordingReportViewer viewer;
};
