#pragma once

#include <QObject>

class AppState;
class QTabWidget;

// Leaving a page by a click on another page's tab: what the user typed into a
// grid cell of the page goes into its field first, and the page's pending
// edit is posted (the client being edited or inserted; the expense or income
// row being edited, not one being inserted; a new client nobody typed
// into is dropped). A typed text a field refuses, or
// a post that fails, is reported once and the page stays, so the text can be
// mended where it was typed. The Diary page posts its own edit when hidden.
class PageLeave : public QObject {
    Q_OBJECT
public:
    // Watches pages' tab bar; lives as long as pages.
    PageLeave(QTabWidget& pages, AppState& state);

    // The steps of leaving page; raise what stops the leaving.
    void Leave(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget& pages_;
    AppState& state_;
};
