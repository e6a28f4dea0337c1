#pragma once

#include <QString>

// What a report reads of a record page while it prints the rows the page
// holds, and what it asks of the page, so that no report holds a page.

// The texts a record page's header shows for the rows it holds.
struct HeaderTexts {
    QString selector; // the field selector's item
    QString filter;   // the filter's text
    QString sort;     // the sort list's text
};

class RecordPageView {
public:
    virtual HeaderTexts headerTexts() const = 0;

protected:
    ~RecordPageView() = default;
};

class LedgerPageView : public RecordPageView {
public:
    // Accounting order: the sort list's first item, and the page's selection
    // run again in that order.
    virtual void showInAccountingOrder() = 0;

protected:
    ~LedgerPageView() = default;
};

class DiaryPageView {
public:
    // The to-do memo's text as it stands.
    virtual QString toDoText() const = 0;

protected:
    ~DiaryPageView() = default;
};
