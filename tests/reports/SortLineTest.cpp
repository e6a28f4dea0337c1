/*
 * Checks the sort line text against fixed cases. A clicked title field gives "All Records" sorted
 * by that field alone. Otherwise the selector, filter and sort list are joined, even when all
 * three are empty.
 */
#include <gtest/gtest.h>

#include "reports/SortLine.h"

TEST(SortLine, TitleClickWinsOverTheSelection)
{
    struct Case {
        const char *field, *selector, *filter, *sortList, *line;
    };
    const Case cases[] = {
        {"Supplier", "Cat", "Car", "Bus;Code;Cat;Date", "All Records   Sorted by Supplier"},
        {"", "Cat", "Car", "Bus;Code;Cat;Date", "Cat = Car    Sorted by Bus;Code;Cat;Date"},
        {"", "All", "y", "Date;Bus;Expense;Supplier;Invoice",
         "All = y    Sorted by Date;Bus;Expense;Supplier;Invoice"},
        {"", "", "", "", " =     Sorted by "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortLine::Text(c.field, c.selector, c.filter, c.sortList), c.line);
}
