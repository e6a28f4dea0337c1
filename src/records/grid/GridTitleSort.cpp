/*
 * Orders the grid's dataset by the selected column's field and keeps the same record current by
 * finding its Ref again.
 */
#include "records/grid/GridTitleSort.h"

#include <QComboBox>

#include "platform/data/Dataset.h"
#include "platform/ui/db/DBGrid.h"

void GridTitleSort::Sort(DBGrid& grid, QComboBox& selector, QString& sortField)
{
    Dataset* dataset = grid.dataset();
    if (!dataset || !dataset->active() || grid.columnCount() == 0)
        return;
    const QString field = grid.selectedField();
    // Ref is read before the index changes, because reordering can move which row is current.
    const QVariant ref = dataset->FieldByName(QStringLiteral("Ref")).AsVariant();
    dataset->setIndexFieldNames(field);
    // A row with a null Ref is not searched for.
    if (!ref.isNull())
        dataset->Locate(QStringLiteral("Ref"), ref);
    selector.setCurrentText(field);
    sortField = field;
}
