#pragma once

#include <QObject>

class QTabWidget;

// Leaving a page by a click on another page's tab: the page is asked to leave
// first, and its exit keeps what was typed (records/pagekit/PageExit). What
// that raises, a typed text a field refuses or a post that fails, is
// reported once and the page stays, so the text can be mended where it was
// typed.
class PageLeave : public QObject {
    Q_OBJECT
public:
    // Watches pages' tab bar; lives as long as pages.
    explicit PageLeave(QTabWidget& pages);

    // The steps of leaving page; raise what stops the leaving.
    void Leave(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget& pages_;
};
