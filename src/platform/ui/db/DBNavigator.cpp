/*
 * Builds one tool button per navigation step and sends each click to the matching data set call.
 * After every click and every data set notice, refreshButtons recomputes which buttons are
 * enabled. The looks table, the NavButton order, buttons_ and the enabled list are all indexed by
 * the same number.
 */
#include "platform/ui/db/DBNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"

namespace {

struct ButtonLook {
    const char* name;
    const char* glyph;
    const char* hint;
};

// The entries must stay in NavButton order, since button i is wired as NavButton(i) and enabled in
// that slot.
constexpr ButtonLook kLooks[] = {
    {"First", "|\u25C0", "First record"}, {"Prior", "\u25C0", "Prior record"},
    {"Next", "\u25B6", "Next record"},    {"Last", "\u25B6|", "Last record"},
    {"Insert", "+", "Insert record"},     {"Delete", "\u2212", "Delete record"},
    {"Edit", "\u25B2", "Edit record"},    {"Post", "\u2714", "Post edit"},
    {"Cancel", "\u2716", "Cancel edit"},  {"Refresh", "\u21BB", "Refresh data"},
};

} // namespace

DBNavigator::DBNavigator(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buttons_ holds 10 slots, one for each of the 10 looks below.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(kLooks[i].name);
        b->setText(QString::fromUtf8(kLooks[i].glyph));
        b->setToolTip(kLooks[i].hint);
        b->setStatusTip(kLooks[i].hint);
        // A click leaves the keyboard focus where it was, for example in an open cell editor.
        b->setFocusPolicy(Qt::NoFocus);
        const auto which = NavButton(i);
        connect(b, &QToolButton::clicked, this, [this, which] { clicked(which); });
        layout->addWidget(b);
        buttons_[i] = b;
    }
    refreshButtons();
}

void DBNavigator::setDataset(Dataset* dataset)
{
    DataLink::setDataset(dataset);
}

void DBNavigator::clicked(NavButton which)
{
    Dataset* ds = dataset();
    // Without a data set, a click does nothing.
    if (!ds)
        return;
    switch (which) {
    case NavButton::First:
        ds->First();
        break;
    case NavButton::Prior:
        ds->Prior();
        break;
    case NavButton::Next:
        ds->Next();
        break;
    case NavButton::Last:
        ds->Last();
        break;
    case NavButton::Insert:
        ds->Insert();
        break;
    case NavButton::Delete:
        // The record is deleted only when the user answers OK; Cancel leaves it.
        if (dialogs_.MessageDlg("Delete record?", MsgType::Confirmation, mbOKCancel) == ModalResult::OK)
            ds->Delete();
        break;
    case NavButton::Edit:
        ds->Edit();
        break;
    case NavButton::Post:
        ds->Post();
        break;
    case NavButton::Cancel:
        ds->Cancel();
        break;
    case NavButton::Refresh:
        ds->Refresh();
        break;
    }
    // The buttons are read again even when the step raised no notice.
    refreshButtons();
}

void DBNavigator::refreshButtons()
{
    const Dataset* ds = dataset();
    const bool active = ds && ds->active();
    // Insert counts as editing, so Post and Cancel also serve an appended row.
    const bool editing = active && (ds->state() == DatasetState::Edit || ds->state() == DatasetState::Insert);
    const bool modify = active && ds->CanModify();
    const bool up = active && !ds->Bof();
    const bool down = active && !ds->Eof();
    // The slots follow NavButton. When Bof reports true, First and Prior are off, and when Eof
    // reports true, Next and Last are off. Delete also needs a row. Edit is off while editing, and
    // Post and Cancel are on only while editing. Refresh needs only an open data set.
    const bool enabled[] = {up,
                            up,
                            down,
                            down,
                            modify,
                            modify && !ds->IsEmpty(),
                            modify && !editing,
                            modify && editing,
                            modify && editing,
                            active};
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setEnabled(enabled[i]);
}
