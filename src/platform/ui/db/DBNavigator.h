#pragma once

#include <QWidget>
#include <array>

#include "platform/data/DataLink.h"

class Dialogs;
class QToolButton;

enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

// The bar of buttons that moves and edits a data set: first, prior, next,
// last, insert, delete (after the question "Delete record?"), edit, post,
// cancel and refresh. Each button is enabled only when its step can be taken.
// The buttons are named after their step ("First", "Post"...).
class DBNavigator : public QWidget, private DataLink {
    Q_OBJECT
public:
    explicit DBNavigator(Dialogs& dialogs, QWidget* parent = nullptr);

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return DataLink::dataset(); }
    QToolButton* button(NavButton which) const { return buttons_[std::size_t(which)]; }

private:
    void datasetChanged() override { refreshButtons(); }
    void scrolled() override { refreshButtons(); }
    void stateChanged() override { refreshButtons(); }
    void recordChanged(int) override {}

    void clicked(NavButton which);
    void refreshButtons();

    Dialogs& dialogs_;
    std::array<QToolButton*, 10> buttons_{};
};
