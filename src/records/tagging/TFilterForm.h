#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "platform/ui/widgets/DropDownList.h"

class GradientPanel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ProgramSettings;

// The dual-field filter window: a field box and a value box under the
// caller's instructions, shown twice by one filter command (the caller
// rewrites caption, header and instructions between the stages). Every
// closing, whichever way, leaves the two boxes' texts in FilterField and
// FilterValue; the window is only hidden, so the second stage starts with
// what the first left.
class TFilterForm : public QDialog {
    Q_OBJECT
public:
    TFilterForm(const ProgramSettings& settings, QString& filterField, QString& filterValue,
                QWidget* parent = nullptr);

    // Creation: the scheme's colours, no field chosen, the value box empty.
    void FormCreate();
    // A field picked: the value box takes the focus.
    void ExpSelChange();
    void FormClose();

    // The memo's lines, replacing what it held.
    void setHints(const QStringList& lines);

    GradientPanel* HeadPanel;
    QPlainTextEdit* Hinter;
    GradientPanel* FootPanel;
    QLabel* FilterLab;
    QLabel* SecondLab;
    DropDownList* ExpSel;
    QLineEdit* ExpFilter;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void done(int result) override;

private:
    const ProgramSettings& settings_;
    QString& filterField_;
    QString& filterValue_;
};
