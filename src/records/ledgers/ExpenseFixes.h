#pragma once

class Dataset;

// Corrections over every expense row held (BulkEdit); only the rows they
// change are written, and leaving each row runs the page's summary check.
class ExpenseFixes {
public:
    // Tax, Office, Other, Phone and F1 to F7 holding 0 become empty.
    static void BlankZeroAmounts(Dataset& expend);
    // Category "R&M" (exactly) becomes "RM".
    static void RenameRepairsCategory(Dataset& expend);
};
