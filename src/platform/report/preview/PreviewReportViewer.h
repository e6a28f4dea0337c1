#pragma once

#include "platform/report/preview/ReportViewer.h"

class Dialogs;
class QWidget;
class Shell;

// Shows each report in the modal, maximised preview.
class PreviewReportViewer : public ReportViewer {
public:
    PreviewReportViewer(Dialogs& dialogs, Shell& shell, QWidget* parent = nullptr)
        : dialogs_(dialogs), shell_(shell), parent_(parent)
    {
    }
    // A long preparation shows its pages so far and can be cancelled.
    std::unique_ptr<PreparationProgress> preparing() override;
    void showReport(PreparedReport report, const ReportSource* source) override;

private:
    Dialogs& dialogs_;
    Shell& shell_;
    QWidget* parent_;
};
