#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "records/selection/SelectionMaps.h"
#include "records/selection/SelectionPlan.h"

// What a page's header controls hold when its selection runs.
struct SelectionInput {
    QString selector;    // the field selector's text
    QString sort;        // the sort list's text
    QString filter;      // the filter edit's text
    QString selField;    // SelField before this run
    QString indexFields; // the query's index fields before this run
};

// Builds the selections of the Expenses, Income and Clients pages. Every
// value a user typed is bound as a parameter; column names and orders come
// only from the page's fixed item lists.
class RecordSelection {
public:
    explicit RecordSelection(RecordPage page) : page_(page) {}

    // The selection for the header's current texts.
    SelectionPlan plan(const SelectionInput& input) const;
    // Item 0, what the All button runs.
    SelectionPlan all(const SelectionInput& input) const;
    // The rows of one date; the index fields stay.
    SelectionPlan oneDate(const QDate& date) const;

    // The item the selector text names; none for a text typed that names none.
    std::optional<SelectorItem> item(const QString& selectorText) const;
    // The index fields the sort text names, else the previous ones.
    QString indexFields(const QString& sortText, const QString& previous) const;

    // When the rows of one date hold no row of it.
    static const QString DateNotFound;
    static QString surnameFailed(const QString& text);

    // The Clients surname search: rows whose Surname holds the text, with case.
    static SelectionPlan surname(const QString& text);
    // The answer to the Clients "Ref" question; a text that is no whole
    // number (empty, Cancel) finds no client.
    static void BindRefAnswer(SelectionPlan& plan, const QString& answer);
    // Whether the filter text counts as a number: it starts with "-" or a digit.
    static bool countsAsNumber(const QString& filter);

private:
    SelectionPlan build(const SelectorItem& item, const SelectionInput& input) const;
    QString selectAll() const;
    QString orderBy(const QString& indexFields) const;

    RecordPage page_;
};
