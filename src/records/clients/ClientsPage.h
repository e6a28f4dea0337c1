#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/widgets/DropDownList.h"
#include "records/pagekit/PageLinks.h"
#include "records/pagekit/PageViews.h"

class AppState;
class QLabel;
class QPushButton;
class QTabWidget;
class QUrl;
class DBEdit;
class DBGrid;
class DBImage;
class DBMemo;
class DBNavigator;
class GradientPanel;
class QLineEdit;
class SelectionRunner;
class TagTools;
class Services;
class ShapeButton;
struct ProgramSettings;

// The Clients page (tab sheet TabClients): the client list of query Names in
// NamesGrid, the client's notes, picture and name, the selector, filter and
// sort list of its header and the report pickers of its sub-header.
class ClientsPage : public QWidget, public RecordPageView {
    Q_OBJECT
public:
    ClientsPage(AppState& state, Services& services, QWidget* parent = nullptr);
    ~ClientsPage() override;

    // What the client reports name in their sort line.
    HeaderTexts headerTexts() const override;

    // The captions the settings give the grid: the spare columns' and the tax word.
    void ShowCaptions(const ProgramSettings& settings);

    // The selection of the header's selector, filter and sort list.
    void NamesSelChange();
    void AllNamesBtnClick();
    // The clients whose surname holds the typed text, with case.
    void LocateAsurnameClick();
    // The tag buttons of the header; other tools press them too.
    void TagNamesBtnClick();
    void ClrNamesTagsBtnClick();
    void SwapNamesBtnClick();
    // The notes searches and the grouping listing of the header.
    void NamesNoteSrchBtnClick();
    void NamesNextNoteBtnClick();
    void ListNamesBtnClick();
    // The client's contact block and whole notes onto the clipboard.
    void NamesCopyNotesBtnClick();
    // What the selector's "DOB Tool" runs in place of a selection.
    void setBirthdayTool(std::function<void()> tagBirthdayMonth);

    // The page control that shows this page, and what the billing line and
    // the summary do on the Income and Diary pages.
    void linkPages(QTabWidget& pageControl, PageLinks links);

    // The record tools of the header.
    // The billing line becomes an income row, shown on the Income page.
    void SendBtnClick();
    // A copy of the client for the next piece of work, marked "X".
    void RepeatNameBtnClick();
    // The client's summary added to the diary note of the calendar's day.
    void ToDiaryBtnClick();
    // Pay and tax of the billing line, then the next row.
    void CalcBtnClick();
    // The accounts owed, the accounts paid, and one row of each run of equal names, tagged and shown.
    void UnpaidBtnClick();
    void PaidBtnClick();
    void ChekBtnClick();
    // The hidden "ClrZero": zero amounts of the rows held become empty.
    void ClrNamesBtnClick();
    // The notes get a stamp line.
    void ClientNotesDblClick();
    void TabClientsShow();

    // Birthdays: of this month ("DOB Tool") and of the coming month.
    void TagBirthdayMonth();
    void DOBbtnClick();
    // The coming month's birthdays tagged and shown, on the Clients page.
    void TagBirthdaysWithinMonth();
    void Advisor4Click();
    void IEbtnClick();
    void EmailBtnClick();
    void NamesGridDblClick();
    // The picture: shown on a click, automatic display chosen by a double
    // click, a dropped file stored, and the hidden import by client number.
    void PixClick();
    void PixDblClick();
    void DropPicture(const QList<QUrl>& files);
    void PixLoadBtnClick();

    GradientPanel* ClientHead;
    GradientPanel* ClientSubHead;
    DropDownList* NamesSel;
    QLineEdit* NamesFilter;
    DropDownList* NamesCombo;
    ShapeButton* AllNamesBtn;
    ShapeButton* LocateAsurname;
    ShapeButton* TagNamesBtn;
    ShapeButton* ClrNamesTagsBtn;
    ShapeButton* SwapNamesBtn;
    ShapeButton* NamesNoteSrchBtn;
    ShapeButton* NamesNextNoteBtn;
    ShapeButton* ListNamesBtn;
    DropDownList* FinanceRptPicker;
    DropDownList* HomeRptCombo;
    DropDownList* WorkRptCombo;
    DropDownList* OtherCombo;
    DBGrid* NamesGrid;
    DBNavigator* NamesNavigator;
    DBMemo* ClientNotes;
    ShapeButton* NamesCopyNotesBtn;
    GradientPanel* Panel2;
    DBImage* Pix;
    DBEdit* ClientFirstName;
    DBEdit* ClientSurname;
    DBEdit* ClientCompany;
    ShapeButton* SendBtn;
    ShapeButton* RepeatNameBtn;
    ShapeButton* ToDiaryBtn;
    ShapeButton* CalcBtn;
    ShapeButton* UnpaidBtn;
    ShapeButton* PaidBtn;
    ShapeButton* ChekBtn;
    ShapeButton* DOBbtn;
    QLabel* Advisor4;
    ShapeButton* IEbtn;
    ShapeButton* EmailBtn;
    QPushButton* ClrNamesBtn;
    QPushButton* PixLoadBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the page, built in this order, which is also the order
    // the keyboard's focus goes through the controls.
    // The sub-heading: selector, filter, sort list, tag buttons and report pickers.
    void buildSubHeader();
    // The client grid with its navigator, the picture and notes panel and the name fields.
    void buildBody();
    // The selection, the tag tools and the notes searches the page's controls drive.
    void buildTools();
    // The heading's billing, contact and birthday buttons.
    void buildHeader();
    // The buttons' handlers and what the page watches.
    void bindHandlers();
    void openNames();
    void postEdited();
    // Shows the tagged rows: the selector's item first, so that the filter's
    // change selects by that item, then the filter "y" and the selection.
    void showTagged(int item);
    void birthdayWalk(int rule);
    // Hands the address to the desktop; an empty one opens nothing, a failed open shows failure.
    void openAddress(const QString& address, const QString& failure);
    void openWeb();
    void writeEmail();
    void contactCard();

    AppState& state_;
    Services& services_;
    std::unique_ptr<SelectionRunner> selection_;
    std::unique_ptr<TagTools> tags_;
    std::function<void()> tagBirthdayMonth_;
    QTabWidget* pageControl_ = nullptr;
    PageLinks links_;
};
