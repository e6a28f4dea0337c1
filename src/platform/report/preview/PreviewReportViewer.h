#pragma once

#include "platform/report/preview/ReportViewer.h"

class Clipboard;
class Dialogs;
class QWidget;
class Shell;

// Shows each report in the modal, maximised preview, whose "edit" opens the
// report's template in the designer.
class PreviewReportViewer : public ReportViewer {
public:
    PreviewReportViewer(Dialogs& dialogs, Shell& shell, Clipboard& clipboard, QWidget* parent = nullptr)
        : dialogs_(dialogs), shell_(shell), clipboard_(clipboard), parent_(parent)
    {
    }
    // A long preparation shows its pages so far and can be cancelled.
    std::unique_ptr<PreparationProgress> preparing() override;
    void showReport(PreparedReport report, const ReportSource* source) override;

private:
    Dialogs& dialogs_;
    Shell& shell_;
    Clipboard& clipboard_;
    QWidget* parent_;
};
