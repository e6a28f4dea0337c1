#pragma once

#include <QPointF>

class QPainter;
struct PreparedItem;
struct PreparedPage;

// Paints one prepared page; the preview, the printer and the PDF writer all
// go through here, so they show the same page.
class PagePainter {
public:
    // pixelsPerMm: the device's scale (zoom included); origin: where the
    // page's top left corner goes, in device pixels. A highlighted item (a
    // find hit in the preview) gets a marker behind it.
    static void paint(QPainter& painter, const PreparedPage& page, double pixelsPerMm, QPointF origin = {},
                      const PreparedItem* highlighted = nullptr);
    // One item, its rectangle taken from `origin` (the designer's band).
    static void paintItem(QPainter& painter, const PreparedItem& item, double pixelsPerMm, QPointF origin);

private:
    static void prepare(QPainter& painter, double pixelsPerMm, QPointF origin);
    static void paintItem(QPainter& painter, const PreparedItem& item);
    static void paintText(QPainter& painter, const PreparedItem& item);
    static void paintFrame(QPainter& painter, const PreparedItem& item);
    static void paintPicture(QPainter& painter, const PreparedItem& item);
};
