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
    void showReport(PreparedReport report, const ReportSource* source) override;

private:
    Dialogs& dialogs_;
    Shell& shell_;
    QWidget* parent_;
};
