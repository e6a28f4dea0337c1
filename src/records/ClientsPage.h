#pragma once

#include <QWidget>

class AppState;
class DBEdit;
class DBGrid;
class DBImage;
class DBMemo;
class DBNavigator;
class GradientPanel;
class QComboBox;
class QLineEdit;
class Services;
class ShapeButton;
struct SettingsTargets;

// The Clients page (tab sheet TabClients): the client list of query Names in
// NamesGrid, the client's notes, picture and name, the selector, filter and
// sort list of its header and the report pickers of its sub-header.
class ClientsPage : public QWidget {
    Q_OBJECT
public:
    ClientsPage(AppState& state, Services& services, QWidget* parent = nullptr);

    // The grid titles that the settings file fills.
    void addSettingsTargets(SettingsTargets& targets);

    GradientPanel* ClientHead;
    GradientPanel* ClientSubHead;
    QComboBox* NamesSel;
    QLineEdit* NamesFilter;
    QComboBox* NamesCombo;
    ShapeButton* AllNamesBtn;
    QComboBox* FinanceRptPicker;
    QComboBox* HomeRptCombo;
    QComboBox* WorkRptCombo;
    QComboBox* OtherCombo;
    DBGrid* NamesGrid;
    DBNavigator* NamesNavigator;
    DBMemo* ClientNotes;
    GradientPanel* Panel2;
    DBImage* Pix;
    DBEdit* ClientFirstName;
    DBEdit* ClientSurname;
    DBEdit* ClientCompany;

private:
    AppState& state_;
};
