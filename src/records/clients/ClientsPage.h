#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class AppState;
class DBEdit;
class DBGrid;
class DBImage;
class DBMemo;
class DBNavigator;
class GradientPanel;
class QComboBox;
class QLineEdit;
class SelectionRunner;
class TagTools;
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
    ~ClientsPage() override;

    // The grid titles that the settings file fills.
    void addSettingsTargets(SettingsTargets& targets);

    // The selection of the header's selector, filter and sort list.
    void NamesSelChange();
    void AllNamesBtnClick();
    // The clients whose surname holds the typed text, with case.
    void LocateAsurnameClick();
    // The tag buttons of the header; other tools press them too.
    void TagNamesBtnClick();
    void ClrNamesTagsBtnClick();
    void SwapNamesBtnClick();
    // The client's contact block and whole notes onto the clipboard.
    void NamesCopyNotesBtnClick();
    // What the selector's "DOB Tool" runs in place of a selection.
    void setBirthdayTool(std::function<void()> tagBirthdayMonth);

    GradientPanel* ClientHead;
    GradientPanel* ClientSubHead;
    QComboBox* NamesSel;
    QLineEdit* NamesFilter;
    QComboBox* NamesCombo;
    ShapeButton* AllNamesBtn;
    ShapeButton* LocateAsurname;
    ShapeButton* TagNamesBtn;
    ShapeButton* ClrNamesTagsBtn;
    ShapeButton* SwapNamesBtn;
    QComboBox* FinanceRptPicker;
    QComboBox* HomeRptCombo;
    QComboBox* WorkRptCombo;
    QComboBox* OtherCombo;
    DBGrid* NamesGrid;
    DBNavigator* NamesNavigator;
    DBMemo* ClientNotes;
    ShapeButton* NamesCopyNotesBtn;
    GradientPanel* Panel2;
    DBImage* Pix;
    DBEdit* ClientFirstName;
    DBEdit* ClientSurname;
    DBEdit* ClientCompany;

private:
    AppState& state_;
    Services& services_;
    std::unique_ptr<SelectionRunner> selection_;
    std::unique_ptr<TagTools> tags_;
    std::function<void()> tagBirthdayMonth_;
};
