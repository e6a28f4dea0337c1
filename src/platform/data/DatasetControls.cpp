#include "platform/data/Dataset.h"

#include <algorithm>

#include "platform/data/DataLink.h"

// The data set's side of its bound controls: the notices they hear, held
// back while the controls are disabled.

void Dataset::DisableControls()
{
    ++disableCount_;
}

void Dataset::EnableControls()
{
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0 && noticeMissed_) {
        noticeMissed_ = false;
        eachLink([](DataLink& link) {
            link.stateChanged();
            link.datasetChanged();
        });
    }
}

void Dataset::attach(DataLink* link)
{
    links_.push_back(link);
    ++linksChanged_;
}

void Dataset::detach(DataLink* link)
{
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    ++linksChanged_;
}

void Dataset::eachLink(const std::function<void(DataLink&)>& notice)
{
    // A notice may attach or detach links; each one still attached hears it once.
    // Every post asks all of a page's thirty-odd controls, so the list is
    // searched only once a notice has changed it.
    const std::vector<DataLink*> links = links_;
    const quint64 changed = linksChanged_;
    for (DataLink* link : links)
        if (linksChanged_ == changed || std::find(links_.begin(), links_.end(), link) != links_.end())
            notice(*link);
}

void Dataset::notifyUnlessDisabled(const std::function<void(DataLink&)>& notice)
{
    if (ControlsDisabled()) {
        noticeMissed_ = true; // EnableControls sends one full notice instead
        return;
    }
    eachLink(notice);
}

void Dataset::notifyChanged()
{
    notifyUnlessDisabled([](DataLink& link) { link.datasetChanged(); });
}

void Dataset::notifyRecord(int field)
{
    notifyUnlessDisabled([field](DataLink& link) { link.recordChanged(field); });
}

void Dataset::notifyScrolled()
{
    notifyUnlessDisabled([](DataLink& link) { link.scrolled(); });
}

void Dataset::notifyState()
{
    notifyUnlessDisabled([](DataLink& link) { link.stateChanged(); });
}

void Dataset::requestUpdateRecord()
{
    eachLink([](DataLink& link) { link.updateRecord(); });
}
