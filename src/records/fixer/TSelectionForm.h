#pragma once

#include <QDialog>

#include "platform/ui/widgets/DropDownList.h"

class AppState;
class BlinkLabel;
class GradientPanel;
class HintStatusBar;
class QLineEdit;
class QPushButton;
class Services;
class ShapeButton;

// The selection window of Modify Records (" Selection Form"): a table, one
// of its fields, the text to find and its replacement. Only Go with a table
// and a field picked from the list leaves a choice; every other way out
// leaves none, so nothing is changed.
class TSelectionForm : public QDialog {
    Q_OBJECT
public:
    TSelectionForm(AppState& state, Services& services, QWidget* owner = nullptr);

    void FormCreate();
    void DBcomboChange();
    void GoBtnClick();
    void HelpBtnClick();
    void FixitBtnClick();

    static const QString MustSelect; // "You Must Select A Field"
    static QString HelpText();
    // The query a table entry stands for ("Clients" is Names); empty for another.
    static QString QueryOf(const QString& entry);

    GradientPanel* HeadPanel;
    BlinkLabel* WarnLabel;
    BlinkLabel* FilterLabel;
    GradientPanel* BodyPanel;
    DropDownList* DBcombo;
    DropDownList* FieldCombo;
    QLineEdit* EdFind;
    QLineEdit* EdReplace;
    ShapeButton* GoBtn;
    ShapeButton* HelpBtn;
    QPushButton* FixitBtn;
    HintStatusBar* StatusBar1;

private:
    void build();
    QString chosenEntry() const;

    AppState& state_;
    Services& services_;
};
