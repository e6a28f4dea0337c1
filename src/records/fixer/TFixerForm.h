#pragma once

#include <QDialog>
#include <QSet>

#include "platform/ui/widgets/DropDownList.h"
#include "records/fixer/FixerPage.h"

class AppState;
class BlinkLabel;
class GradientPanel;
class HintStatusBar;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Services;
class ShapeButton;

// The data management window (" Information"): on the Clients, Expenses or
// Income page it narrows the page to the rows whose chosen field contains a
// value (within the page's own selection), tags them, and after a question
// replaces that value where a narrowed row holds it exactly.
class TFixerForm : public QDialog {
    Q_OBJECT
public:
    TFixerForm(AppState& state, Services& services, FixerPage page, QWidget* owner = nullptr);

    void FormCreate();
    void FormShow();
    void FieldSelChange();
    void EdToChange();
    void TagBtnClick();
    void GoBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

    // The help window's text.
    static QString HelpText();
    static const QString SameField;  // "Filtering by same field"
    static const QString Rearranged; // after the change

    GradientPanel* HeadPanel;
    BlinkLabel* FlashHelp;
    ShapeButton* HelpBtn;
    ShapeButton* CloseBtn;
    GradientPanel* BodyPanel;
    DropDownList* FieldSel;
    QLineEdit* EdFrom;
    QLineEdit* EdTo;
    QPlainTextEdit* Pending;
    ShapeButton* GoBtn;
    ShapeButton* TagBtn;
    QLabel* CountLabel;
    HintStatusBar* StatusBar1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    // The column of the chosen field entry; empty while none is chosen.
    QString chosenColumn() const;
    bool selectorShowsChosenField() const;
    int changeNarrowedRows();

    AppState& state_;
    Services& services_;
    FixerPage page_;
    // The rows the last narrowing found, by Ref: Go changes these alone.
    QSet<int> narrowed_;
    bool shown_ = false;
};
