#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <QLineEdit>

#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/grid/GridColumns.h"
#include "records/ledgers/LedgerTools.h"
#include "records/ledgers/PeriodStamper.h"
#include "records/ledgers/TaxAllocation.h"
#include "records/ledgers/graphs/GraphPoint.h"
#include "records/notes/NotesTools.h"
#include "records/pagekit/PageLinks.h"
#include "records/pagekit/PageViews.h"
#include "records/selection/SelectionMaps.h"
#include "records/selection/SelectionRunner.h"

class AppState;
class DBEdit;
class DBGrid;
class DBMemo;
class DBNavigator;
class Dataset;
class GradientPanel;
class PageExit;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Services;
class TagTools;

// What the Expenses and Income pages have in common. Both lay out a header
// with the selection controls, the navigator, the grid of their query beside
// the row's fields and notes, and a footer of captions, rate, totals and
// buttons; and both select, search a date, sum, chart and allocate the same
// way. The pages name their controls, add the fields, captions and buttons
// that are theirs and keep the steps that differ.
class LedgerPage : public QWidget, public LedgerPageView {
    Q_OBJECT
public:
    // What the money reports read of the page and ask of it.
    HeaderTexts headerTexts() const override;
    void showInAccountingOrder() override;

protected:
    // What the shared steps need to know of the page's ledger.
    struct Book {
        Dataset& rows;
        Ledger ledger;
        RecordPage page;
        const char* name;   // the ledger as the graph titles call it
        QString& sortField; // the grid's title-click sort, which a new selection drops
        int dateColumn;     // where the grid cursor asks the allocations to date a new row
        const std::vector<GridColumns::Column>& columns;
    };
    // The object names of the controls both pages have.
    struct Names {
        const char* page;
        const char* exit; // the page's exit handler
        const char* headPanel;
        const char* subHead;
        const char* footer;
        const char* selector;
        const char* filter;
        const char* sort;
        const char* allButton;
        const char* dateButton;
        const char* grid;
        const char* navigator;
        const char* notes;
        const char* copyNotes;
        const char* tagAll;
        const char* clearTags;
        const char* swapTags;
    };
    // The footer buttons both pages have, each in its own column.
    enum class Button { Sum, Pie, Bars, Taxation, Split, Add };

    LedgerPage(AppState& state, Services& services, const Book& book, const Names& names, QWidget* parent);
    ~LedgerPage() override;

    // One total of the footer: its read-only edit, the caption that stands
    // over it, and its place: the upper or lower line of boxes, and a column.
    struct FooterTotal {
        const char* name;
        const char* hint;
        QLabel* caption;
        int line;
        int column;
    };

    // The page adds its own parts in this order, which is the order Tab walks them in.
    DBEdit* addField(const char* name, const char* field, const QString& label);
    // Captions of the footer, placed over their boxes by addTotals.
    void addCaptions(std::span<QLabel*> captions, const char* namePrefix);
    QLabel* addCaption(const char* name, const QString& text = QString());
    // The rate's caption and edit stand in the upper line.
    QLineEdit* addRateEdit(const char* name, const QString& hint, int column);
    // The boxes of `totals` into `edits`, in the same order.
    void addTotals(std::span<QLineEdit*> edits, std::span<const FooterTotal> totals);
    template <class Page> ShapeButton* addButton(Button button, const char* name, void (Page::*handler)());
    template <class Page>
    ShapeButton* addButton(const char* name, const char* caption, const char* hint, int column,
                           void (Page::*handler)());
    // A report's footer button, which the main window connects: the reports
    // belong to it, not to the page.
    ShapeButton* addReportButton(const char* name, const char* caption, const char* hint, int column);

    // The header's selector, filter and sort list run `changed`; its buttons run `all` and `date`.
    template <class Page>
    void connectSelection(void (Page::*changed)(), void (Page::*all)(), void (Page::*date)());
    // The selection of the header's current texts (the page sums after it).
    void runSelection();
    // The tag buttons of the header, once the footer's "Sum" is there; the
    // page connects them to its handlers, which run these tools.
    void addTagTools();
    std::unique_ptr<TagTools> tags_;
    ShapeButton* tagAllButton_ = nullptr;
    ShapeButton* clearTagsButton_ = nullptr;
    ShapeButton* swapButton_ = nullptr;
    // The notes search and listing buttons of the header, after the tag buttons.
    NotesTools::Buttons addNotesTools(const char* search, const char* next, const char* list,
                                      const QString& searchHint);
    void searchNotes(ShapeButton& pressed, bool fromStart);
    // The listing runs on every row in sort item 0's order ("All").
    void listGroups(ShapeButton& pressed, const GroupListing::Layout& layout);
    // The rows of one date asked for, offering and keeping the last answer;
    // false, after the message, when no row has that date.
    bool findDate(QString& offered);

    // A sum empties the footer totals and turns the Sum caption red, and
    // only a finished walk shows its texts, in the order of the boxes
    // addTotals made, and turns it white again.
    void beginSum();
    void showSum(const QStringList& texts);

    // Charts the page's latest totals in a modal window over the main one.
    template <class Form> void showGraph(const QString& caption, const std::vector<GraphPoint>& points);
    static QStringList Texts(std::span<QLabel* const> labels);
    // The amount columns' captions onto their footer labels and the grid's
    // titles F1 ... Fn (the last column's title is always "Tax Free"), and
    // the tax caption onto its label and the grid's Tax title.
    void showColumnCaptions(std::span<QLabel* const> labels, std::span<const QString> captions, QLabel& taxLabel,
                            const QString& tax);

    // The copy-notes button: the row's whole note onto the clipboard.
    void copyNotes();
    // The record tools of the header: replicate, replicate to a date and
    // send to the diary, with the page's own names; the page connects the
    // buttons to its handlers, which run the steps below.
    struct ToolNames {
        const char* repeat;
        const char* plus;
        const char* toDiary;
        const char* toDiaryHint;
    };
    void addRecordTools(const ToolNames& names, const LedgerTools::Spec& spec);
    // The list runs `changed` once per request: an item picked, or Enter
    // after a typed text (taken here, so the list neither answers it a
    // second time nor adds the text as an item); never for each key typed.
    template <class Page> void connectPlusList(void (Page::*changed)());
    ShapeButton* repeatButton_ = nullptr;
    DropDownList* plusList_ = nullptr;
    ShapeButton* toDiaryButton_ = nullptr;
    // Double click in the notes: the stamp line.
    void stampNotes();
    void repeatRow();
    // The copy to the list's date, once per pick or Enter.
    void replicateToDate();
    void sendToDiary();
    // Colours the grid's current column, as entering it does.
    void highlightColumn();
    // Posts the row being edited (an inserted row is left for the user).
    void postEditedRow();
    virtual void notesDoubleClicked() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The allocation buttons share the busy look, the stamp, the cursor
    // return and the stale mark around their own step.
    void allocate(ShapeButton& button, const std::function<void(TaxAllocation&)>& step);

    AppState& state_;
    Services& services_;
    GradientPanel* headPanel_;
    GradientPanel* subHead_;
    GradientPanel* footer_;
    DropDownList* selector_;
    QLineEdit* filter_;
    DropDownList* sort_;
    ShapeButton* allButton_;
    ShapeButton* dateButton_;
    DBGrid* grid_;
    DBNavigator* navigator_;
    DBMemo* notes_;
    ShapeButton* copyNotesButton_;
    ShapeButton* sumButton_ = nullptr;
    PeriodStamper stamper_; // over the page's own query
    // Leaving the grid or the notes for another control, or the page hidden,
    // posts the row being edited (an inserted row is left for the user).
    PageExit* exit_;

public:
    // What the send-to-diary button does on the Diary page.
    void linkPages(PageLinks links);

private:
    ShapeButton* makeButton(const char* name, const QString& caption, const QString& hint, int column);
    QString graphTitle() const;
    static const char* Caption(Button button);
    static const char* Hint(Button button);

    Book book_;
    QFormLayout* fields_;
    QGridLayout* footerGrid_;
    std::span<QLineEdit*> totals_;
    std::unique_ptr<SelectionRunner> selection_;
    std::function<void()> selectorChanged_;
    const LedgerTools::Spec* tools_ = nullptr;
    PageLinks links_;
    const Names names_;
};

template <class Page>
ShapeButton* LedgerPage::addButton(const char* name, const char* caption, const char* hint, int column,
                                   void (Page::*handler)())
{
    ShapeButton* button = makeButton(name, QString::fromLatin1(caption), QString::fromLatin1(hint), column);
    connect(button, &ShapeButton::clicked, static_cast<Page*>(this), handler);
    return button;
}

template <class Page>
ShapeButton* LedgerPage::addButton(Button kind, const char* name, void (Page::*handler)())
{
    ShapeButton* button = addButton(name, Caption(kind), Hint(kind), int(kind), handler);
    if (kind == Button::Sum)
        sumButton_ = button;
    return button;
}

template <class Page>
void LedgerPage::connectSelection(void (Page::*changed)(), void (Page::*all)(), void (Page::*date)())
{
    auto* page = static_cast<Page*>(this);
    selection_->connectTo(page, changed);
    selectorChanged_ = [page, changed] { (page->*changed)(); };
    connect(allButton_, &ShapeButton::clicked, page, all);
    connect(dateButton_, &ShapeButton::clicked, page, date);
}

template <class Page> void LedgerPage::connectPlusList(void (Page::*changed)())
{
    // Once per request: an item picked, or Enter on a typed number of days.
    auto* page = static_cast<Page*>(this);
    connect(plusList_, &DropDownList::picked, page, changed);
    connect(plusList_, &DropDownList::entered, page, changed);
}

template <class Form>
void LedgerPage::showGraph(const QString& caption, const std::vector<GraphPoint>& points)
{
    Form graph(window(), caption, graphTitle(), points);
    graph.exec();
}
