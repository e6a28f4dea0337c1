/*
 * Supplies the thumbnail list with one row per prepared page. Each row's text is its one-based
 * number and its decoration is a picture drawn the first time a view asks for it. Drawn pictures
 * are kept in a cache that counts each one's cost in kilobytes, so the oldest fall out once the
 * total passes the limit. Setting a report resets the model and empties the cache, because the
 * cached pictures belong to the old pages.
 */
#include "platform/report/preview/PageThumbnails.h"

#include <QPainter>

#include "common/AppError.h"
#include "platform/report/paint/PagePainter.h"
#include "platform/report/prepared/PreparedReport.h"

void PageThumbnails::setReport(const PreparedReport* report)
{
    beginResetModel();
    report_ = report;
    // Cache keys are page indexes, so pictures left from the previous report would show under the
    // new report's rows.
    drawn_.clear();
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
        if (const QPixmap* kept = drawn_.object(index.row()))
            return *kept;
        const QPixmap pixmap = draw(index.row());
        if (!pixmap.isNull())
            drawn_.insert(index.row(), new QPixmap(pixmap),
                          qMax(1, int(qint64(pixmap.width()) * pixmap.height() * 4 / 1024)));
        return pixmap;
    }
    return {};
}

QPixmap PageThumbnails::draw(int page) const
{
    PageStore::Page held;
    try {
        held = report_->pages.at(page);
    } catch (const AppError&) {
        return {}; // a page that cannot be read back shows no picture; the page view says why
    }
    const PreparedPage& prepared = *held;
    // Pixels per millimetre that fit the page within Width across and MostHeight down; qMax keeps
    // a zero size from dividing by zero. For a 210 by 297 mm sheet this is min(120/210, 1200/297)
    // ≈ 0.571, giving a 120 by 170 picture.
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
