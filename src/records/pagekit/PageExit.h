#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <initializer_list>

class Dataset;
class QWidget;

// How a page keeps what its user typed when they leave it: the text of an
// open grid cell goes into its field and the row being edited is posted. A
// new row is posted too on a page that keeps new rows, when something was
// typed into it (an untouched one is dropped); elsewhere it is left for the
// user to finish.
//
// The page is left when the focus moves from one of the watched controls to
// another control of its window, when the page itself is hidden (another page
// shown), and when the main window asks before a click on another tab. A
// dialog, a menu or another window taking the focus is no leaving, nor is the
// window closing or going: its own close steps keep the edits.
//
// A post refused (a text its field cannot take, a row the books refuse) is
// handled alike on every page: the reason is shown once, the row stays in
// edit with what was typed, and leaving again once it is mended posts it.
class PageExit : public QObject {
    Q_OBJECT
public:
    enum class NewRows { Kept, LeftAlone };

    // A child of page, named after the page's exit handler ("TabExpensesExit").
    PageExit(QWidget& page, const char* name, Dataset& rows, std::initializer_list<QWidget*> watched,
             NewRows newRows);

    // The exit of page, or nullptr when the page keeps nothing on leaving.
    static PageExit* Of(QWidget& page);

    // The main window's leaving: raises what refused the post, so that the
    // click which asked for it does not change the page.
    void Leave();

    // Runs step when the focus comes into the page from elsewhere in its window.
    void onEntered(std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* old, QWidget* now);
    // The focus and the page's hiding cannot carry an error back to anyone:
    // what they raise goes to the exception log, which shows it.
    void reporting(const std::function<void()>& step);

    QWidget& page_;
    Dataset& rows_;
    QList<QPointer<QWidget>> watched_;
    NewRows newRows_;
    std::function<void()> entered_;
};
