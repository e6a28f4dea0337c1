#pragma once

#include <QRectF>
#include <memory>

#include "platform/report/template/ReportComponent.h"

// An object placed on a band; its rectangle is in millimetres from the band's
// top left corner.
class ReportObject : public ReportComponent {
public:
    const QRectF& rect() const { return rect_; }
    void setRect(const QRectF& rect) { rect_ = rect; }
    // Takes the band's full height (backgrounds behind a row that stretches).
    bool fillsBandHeight() const { return fillsBandHeight_; }
    void setFillsBandHeight(bool on) { fillsBandHeight_ = on; }

    // A copy with the same settings, for the cells of a grid.
    virtual std::unique_ptr<ReportObject> clone() const = 0;

private:
    QRectF rect_;
    bool fillsBandHeight_ = false;
};
