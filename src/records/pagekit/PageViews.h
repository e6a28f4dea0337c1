#pragma once

#include <QColor>
#include <QFont>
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

// One of the owner's particulars as the Office page shows it: the text, and
// the font and colour it is shown in (the business cards print in them).
struct OfficeEntry {
    QString text;
    QFont font;
    QColor colour;
};

// The owner's particulars as the Office page holds them at print time, named
// as the page's edits are.
struct OfficeParticulars {
    OfficeEntry OwnerName, Co, CoDet, ABN, Services;
    OfficeEntry Addr1, Addr2, Addr3, Addr4, Addr5, Addr6;
    OfficeEntry HPhone, WPhone, MPhone, Email, Web;
};

class OfficePageView {
public:
    virtual OfficeParticulars particulars() const = 0;

protected:
    ~OfficePageView() = default;
};
