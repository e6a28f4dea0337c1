#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "records/selection/SelectionMaps.h"

class DBGrid;
class Dataset;
class Dialogs;
class QComboBox;
class QLineEdit;
struct SelectionPlan;

// Runs a record page's header selection on its query: the selector, filter
// edit and sort list give the plan, the filter rewrite runs it once more
// nested (through the edit's change signal), and the grid cursor, focus and
// SelField follow the plan.
class SelectionRunner {
public:
    struct Controls {
        QComboBox& selector;
        QLineEdit& filter;
        QComboBox& sort;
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
    // selector and sort list when a user picks or types, the filter whenever
    // its text really changes (also from code, which runs the nested rerun).
    template <class Page> void connectTo(Page* page, void (Page::*handler)());

private:
    RecordPage page_;
    Dataset& query_;
    QString& selField_;
    Controls c_;
};

#include <QComboBox>
#include <QLineEdit>

template <class Page> void SelectionRunner::connectTo(Page* page, void (Page::*handler)())
{
    for (QComboBox* combo : {&c_.selector, &c_.sort}) {
        QObject::connect(combo, &QComboBox::activated, page, handler);
        if (combo->lineEdit())
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, page, handler);
    }
    QObject::connect(&c_.filter, &QLineEdit::textChanged, page, handler);
}
