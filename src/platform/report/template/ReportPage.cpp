/*
 * Works out a page's column width when the template leaves it unset.
 */
#include "platform/report/template/ReportPage.h"

double ReportPage::columnWidth() const
{
    if (columnWidth_ > 0)
        return columnWidth_;
    // For example, 190 mm of printable width shared by 2 columns gives 95 mm each.
    return printableWidth() / columns_;
}
