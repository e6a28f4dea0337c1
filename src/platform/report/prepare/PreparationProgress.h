#pragma once

// Told how a preparation goes, from the preparation loop itself (every row
// and every page), and asked whether to go on.
class PreparationProgress {
public:
    virtual ~PreparationProgress() = default;
    // `pages`: the pages begun so far. False when the user stopped the
    // preparation, which then ends with ReportCancelled.
    virtual bool proceed(int pages) = 0;
};
