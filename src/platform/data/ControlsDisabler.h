#pragma once

#include "platform/data/Dataset.h"

// Keeps a data set's bound controls still for a walk over its rows, and lets
// them catch up when the walk ends, also when it ends by an exception.
class ControlsDisabler {
public:
    explicit ControlsDisabler(Dataset& dataset) : dataset_(dataset) { dataset_.DisableControls(); }
    ~ControlsDisabler() { dataset_.EnableControls(); }
    ControlsDisabler(const ControlsDisabler&) = delete;
    ControlsDisabler& operator=(const ControlsDisabler&) = delete;

private:
    Dataset& dataset_;
};
