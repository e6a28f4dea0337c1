/*
 * Paints one prepared page as a white sheet on a grey ground, scaled by the screen's logical dpi
 * and the zoom. Each change of page or zoom resizes the widget to sizeHint, which is the sheet
 * plus a border on each side, so a scroll area around it can scroll; then it repaints. Without a
 * page the widget is just the border and paints nothing.
 */
#include "platform/report/preview/PageView.h"

#include <QPainter>

#include "platform/report/paint/PagePainter.h"
#include "platform/report/prepared/PreparedPage.h"

namespace {
constexpr int kBorder = 12; // pixels of grey around the sheet
}

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageView"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
}

void PageView::setPage(std::shared_ptr<const PreparedPage> page, const PreparedItem* highlighted)
{
    page_ = std::move(page);
    highlighted_ = highlighted;
    resize(sizeHint());
    update();
}

void PageView::setZoom(double zoom)
{
    zoom_ = zoom;
    resize(sizeHint());
    update();
}

double PageView::pixelsPerMm() const
{
    // Logical dpi over 25.4 mm per inch, times the zoom; at 96 dpi and zoom 1 this is about 3.78
    // pixels per millimetre.
    return logicalDpiX() / 25.4 * zoom_;
}

QSize PageView::sizeHint() const
{
    if (!page_)
        return QSize(2 * kBorder, 2 * kBorder);
    return QSize(qCeil(page_->size.width() * pixelsPerMm()) + 2 * kBorder,
                 qCeil(page_->size.height() * pixelsPerMm()) + 2 * kBorder);
}

void PageView::paintEvent(QPaintEvent*)
{
    if (!page_)
        return;
    QPainter painter(this);
    const QRectF sheet(kBorder, kBorder, page_->size.width() * pixelsPerMm(),
                       page_->size.height() * pixelsPerMm());
    // The shadow is offset 3 pixels down and right and drawn before the sheet, so only its edge
    // shows.
    painter.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(sheet, Qt::white);
    // Clipping keeps items that run past the page's edge off the grey border.
    painter.setClipRect(sheet);
    PagePainter::paint(painter, *page_, pixelsPerMm(), sheet.topLeft(), highlighted_);
}
