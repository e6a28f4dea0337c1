/*
 * A margin-free page layout of exactly the given size, landscape when wider than high.
 */
#include "platform/report/paint/PageGeometry.h"

#include <QPageSize>

QPageLayout PageGeometry::layoutFor(const QSizeF& sizeMm)
{
    const bool landscape = sizeMm.width() > sizeMm.height();
    // The size is stored upright and the orientation carries the turn: 297×210 mm becomes 210×297
    // mm, landscape.
    const QSizeF portrait = landscape ? sizeMm.transposed() : sizeMm;
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
