#pragma once

#include <QPageLayout>
#include <QSizeF>

// The paper of a prepared page for QPrinter and QPdfWriter: its exact size,
// landscape when wider than high, no margins.
namespace PageGeometry {
QPageLayout layoutFor(const QSizeF& sizeMm);
}
