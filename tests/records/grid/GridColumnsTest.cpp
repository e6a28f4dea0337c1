#include "records/grid/GridFixture.h"

#include <QHeaderView>

#include "records/grid/GridColumns.h"

namespace {

using GridColumnsTest = GridFixture;

// The demos put the cursor on a field's column where the grid was designed with it, as they
// always have: a column the user dragged since does not move that place.
TEST_F(GridColumnsTest, DesignedPositionIsWhereTheFieldWasBuiltNotWhereItWasDragged)
{
    grid.horizontalHeader()->moveSection(3, 0);
    ASSERT_EQ(grid.columnAtPosition(0).fieldName(), "Expense");
    EXPECT_EQ(GridColumns::DesignedPosition(grid, "Expense"), 3);
    EXPECT_EQ(GridColumns::DesignedPosition(grid, "Tag"), 0);
    EXPECT_EQ(GridColumns::DesignedPosition(grid, "Bank"), -1);
}

} // namespace
