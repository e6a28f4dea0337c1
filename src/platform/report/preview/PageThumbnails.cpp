#include "platform/report/preview/PageThumbnails.h"

#include <QPainter>

#include "platform/report/paint/PagePainter.h"
#include "platform/report/prepared/PreparedReport.h"

void PageThumbnails::setReport(const PreparedReport* report)
{
    beginResetModel();
    report_ = report;
    drawn_.assign(report ? std::size_t(report->pageCount()) : 0, QPixmap());
    endResetModel();
}

int PageThumbnails::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !report_ ? 0 : report_->pageCount();
}

QVariant PageThumbnails::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !report_ || index.row() >= report_->pageCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(index.row() + 1);
    if (role == Qt::DecorationRole) {
        QPixmap& pixmap = drawn_[std::size_t(index.row())];
        if (pixmap.isNull())
            pixmap = draw(index.row());
        return pixmap;
    }
    return {};
}

QPixmap PageThumbnails::draw(int page) const
{
    const PreparedPage& prepared = report_->pages[std::size_t(page)];
    const double perMm =
        qMin(Width / qMax(1.0, prepared.size.width()), MostHeight / qMax(1.0, prepared.size.height()));
    QImage image(qBound(1, qRound(prepared.size.width() * perMm), Width),
                 qBound(1, qRound(prepared.size.height() * perMm), MostHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainter::paint(painter, prepared, perMm);
    painter.setPen(Qt::gray);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return QPixmap::fromImage(image);
}
