#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "records/selection/SelectionMaps.h"

class DBGrid;
class Dataset;
class Dialogs;
class DropDownList;
class QLineEdit;
struct SelectionPlan;

// Runs a record page's header selection on its query: the selector, filter
// edit and sort list give the plan, the filter rewrite runs it once more
// nested (through the edit's change signal), and the grid cursor, focus and
// SelField follow the plan.
class SelectionRunner {
public:
    struct Controls {
        DropDownList& selector;
        QLineEdit& filter;
        DropDownList& sort;
        DBGrid& grid;
    };

    SelectionRunner(RecordPage page, Dataset& query, QString& selField, Controls controls);

    // The selection for the header's current texts. prepare sees the plan
    // before it reaches the query, so a page can ask what its item needs
    // (the Clients "Ref" number) or run what replaces the query.
    void run(const std::function<void(SelectionPlan&)>& prepare = {});
    // The rows of one date; false when no row of that date is there.
    bool oneDate(const QDate& date);

    // Connects the header controls to the page's selection handler: the
    // selector and sort list when a user picks an item or changes the typed
    // text (Enter or leaving them runs nothing more), the filter whenever its
    // text really changes (also from code, which runs the nested rerun).
    template <class Page> void connectTo(Page* page, void (Page::*handler)());

private:
    RecordPage page_;
    Dataset& query_;
    QString& selField_;
    Controls c_;
};

#include <QLineEdit>

#include "platform/ui/widgets/DropDownList.h"

template <class Page> void SelectionRunner::connectTo(Page* page, void (Page::*handler)())
{
    for (DropDownList* list : {&c_.selector, &c_.sort}) {
        QObject::connect(list, &DropDownList::picked, page, handler);
        QObject::connect(list, &DropDownList::typed, page, handler);
    }
    QObject::connect(&c_.filter, &QLineEdit::textChanged, page, handler);
}
