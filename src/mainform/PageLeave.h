#pragma once

#include <QObject>

class QTabWidget;

// Leaving a page by a click on another page's tab: the page's exit keeps what
// was typed (records/pagekit/PageExit), and what it raises, a typed text a
// field refuses or a post that fails, is reported once and the page stays,
// so the text can be mended where it was typed. Of a page without an exit,
// the text typed into a grid cell goes into its field.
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
