/*
 * Scales each row count by a factor, rounding to the nearest whole row and keeping at least one:
 * 3650 diary days at 0.001 gives 4.
 */
#include "support/BooksSize.h"

#include <algorithm>
#include <cmath>

namespace {
int scaledCount(int count, double factor)
{
    return std::max(1, int(std::lround(count * factor)));
}
} // namespace

BooksSize BooksSize::scaled(double factor) const
{
    return {scaledCount(expenses, factor), scaledCount(incomes, factor), scaledCount(clients, factor),
            scaledCount(diaryDays, factor)};
}
