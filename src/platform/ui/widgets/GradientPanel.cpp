/*
 * Paints a two-colour gradient with an optional caption and works out which text colour reads on
 * each part of it. pixels() renders one line of the gradient as painted and caches what
 * TextOnGradient makes of each pixel; coloursChanged and resizeEvent empty the cache, and the next
 * call rebuilds it. textBrush takes the pixels under a piece of text and turns them into a brush,
 * which captionBrush uses for the caption and ReadableLabels for labels. While labels are
 * readable, colour changes, resizes and newly polished child labels all go through labels_ so the
 * labels' brushes are redone.
 */
#include "platform/ui/widgets/GradientPanel.h"

#include <QChildEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/ui/widgets/LinearGradient.h"
#include "platform/ui/widgets/ReadableLabels.h"

namespace {

constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

GradientPanel::GradientPanel(QWidget* parent)
    : QFrame(parent), start_(0xC0, 0xC0, 0xC0), end_(0x80, 0x80, 0x80)
{
}

GradientPanel::~GradientPanel() = default;

void GradientPanel::setStartColor(const QColor& colour)
{
    start_ = colour.toRgb();
    coloursChanged();
}

void GradientPanel::setEndColor(const QColor& colour)
{
    end_ = colour.toRgb();
    coloursChanged();
}

void GradientPanel::setDirection(Direction direction)
{
    direction_ = direction;
    coloursChanged();
}

void GradientPanel::coloursChanged()
{
    // Emptied before the refresh, because the labels read pixels() to choose their colours.
    pixels_.clear();
    if (labels_)
        labels_->refresh();
    update();
}

const std::vector<TextOnGradient::Pixel>& GradientPanel::pixels() const
{
    if (pixels_.empty()) {
        // The colours as painted, not as computed: text must read on what shows.
        const bool across = direction_ == Direction::Horizontal;
        // At least one pixel, so the strip image is never empty before the panel has a size.
        const QSize line = across ? QSize(std::max(1, width()), 1) : QSize(1, std::max(1, height()));
        QImage strip(line, QImage::Format_RGB32);
        QPainter painter(&strip);
        // The gradient is built over the whole panel but painted into the strip, so strip pixel i
        // holds the colour of panel column (or row) i.
        painter.fillRect(QRectF(QPointF(), line), LinearGradient(QRectF(rect()), start_, end_,
                                                                 across ? Qt::Horizontal : Qt::Vertical));
        painter.end();
        std::vector<QColor> under;
        for (int i = 0; i < (across ? line.width() : line.height()); ++i)
            under.push_back(strip.pixelColor(across ? QPoint(i, 0) : QPoint(0, i)));
        pixels_ = TextOnGradient::Pixels(under);
    }
    return pixels_;
}

QBrush GradientPanel::textBrush(const QRectF& area, const QPointF& origin,
                                const std::vector<TextOnGradient::Cut>& cuts) const
{
    const bool across = direction_ == Direction::Horizontal;
    const int first = int(std::floor(across ? area.left() : area.top()));
    // Whole pixels covering the area: left 10.5 and right 40.2 give first 10 and count 31. There
    // is always at least one.
    const int count = std::max(1, int(std::ceil(across ? area.right() : area.bottom())) - first);
    const std::vector<TextOnGradient::Pixel>& all = pixels();
    std::vector<TextOnGradient::Pixel> under;
    for (int i = first; i < first + count; ++i)
        under.push_back(all[std::size_t(std::clamp(i, 0, int(all.size()) - 1))]);
    const TextOnGradient::Plan plan = TextOnGradient::PlanOver(under, first, cuts);
    return TextOnGradient::Brush(plan, first, count, across ? Qt::Horizontal : Qt::Vertical, origin);
}

void GradientPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    updateGeometry();
    update();
}

void GradientPanel::setCaptionMargins(const QMargins& margins)
{
    captionMargins_ = margins;
    updateGeometry();
    update();
}

QRect GradientPanel::captionRect() const
{
    return contentsRect().marginsRemoved(captionMargins_);
}

bool GradientPanel::captionOnOneLine() const
{
    // One line only if the text's full advance fits the caption area's width.
    return QFontMetricsF(font()).horizontalAdvance(caption_) <= captionRect().width();
}

QRect GradientPanel::captionTextRect() const
{
    const QRect area = captionRect();
    if (!captionOnOneLine())
        return fontMetrics().boundingRect(area, CaptionFlags, caption_);
    // From a whole pixel, so that the text lies where its colours were chosen.
    const qreal width = QFontMetricsF(font()).horizontalAdvance(caption_);
    const int height = fontMetrics().height();
    // Floored, so an area 200 wide and text 150.4 wide put the text 24 pixels in.
    const int left = area.left() + int(std::floor((area.width() - width) / 2));
    const QRect text(left, area.top() + (area.height() - height) / 2, int(std::ceil(width)), height);
    if (fontColor_.isValid() || direction_ != Direction::Horizontal)
        return text;
    // Off centre as little as gives it one colour (a few letters at most) or
    // else changes its colour between words, never out of its room.
    const int room = std::max(0, std::min(left - area.left(), area.right() - text.right()));
    const int move =
        TextOnGradient::Nudge(pixels(), left, left + width, TextOnGradient::Cuts(caption_, font(), left),
                              -room, room, 3 * fontMetrics().height());
    return text.translated(move, 0);
}

QSize GradientPanel::minimumSizeHint() const
{
    QSize size = QFrame::minimumSizeHint();
    if (!caption_.isEmpty()) {
        // Both the frame's contents margins and the caption margins lie between the frame and the
        // text.
        const QMargins inner = contentsMargins() + captionMargins_;
        const int around = 2 * frameWidth() + inner.left() + inner.right();
        // Whole pixels round the text's width down, and word wrapping breaks
        // a line that only just fits: leave a pixel or two over.
        const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(caption_))) + 2;
        size.setWidth(std::max(size.width(), text + around));
    }
    return size;
}

void GradientPanel::setFontColor(const QColor& colour)
{
    fontColor_ = colour.toRgb();
    update();
}

QBrush GradientPanel::captionBrush() const
{
    // A named font colour overrides the colours read from the gradient.
    if (fontColor_.isValid())
        return fontColor_;
    const QRect text = captionTextRect();
    // A wrapped caption has no one line to change colour along.
    std::vector<TextOnGradient::Cut> cuts;
    // Along a vertical gradient, the only cuts are at the text's top and bottom; along a
    // horizontal one, a single line gets cuts between its words, starting at the text's left.
    if (direction_ == Direction::Vertical)
        cuts = TextOnGradient::Ends(text.top(), text.top() + text.height());
    else if (captionOnOneLine())
        cuts = TextOnGradient::Cuts(caption_, font(), text.left());
    // The default origin, because the caption is painted in panel coordinates.
    return textBrush(text, QPointF(), cuts);
}

void GradientPanel::setLabelsReadable(bool readable)
{
    // The helper is made once and refreshed at once; turning readability off destroys it.
    if (readable && !labels_) {
        labels_ = std::make_unique<ReadableLabels>(*this);
        labels_->refresh();
    } else if (!readable) {
        labels_.reset();
    }
}

void GradientPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    pixels_.clear();
    if (labels_)
        labels_->refresh();
}

bool GradientPanel::event(QEvent* event)
{
    // ChildPolished arrives after the child is fully built, so the cast to QLabel can succeed. A
    // child that has only just been added may not yet be a QLabel.
    const bool handled = QFrame::event(event);
    // A label made since: from now on its moves are followed.
    if (event->type() == QEvent::ChildPolished && labels_)
        if (auto* label = qobject_cast<QLabel*>(static_cast<QChildEvent*>(event)->child()))
            labels_->keep(*label);
    return handled;
}

void GradientPanel::paintEvent(QPaintEvent* event)
{
    {
        // The painter is scoped so it ends before QFrame::paintEvent opens its own painter on this
        // widget.
        QPainter painter(this);
        const QRectF area = rect();
        painter.fillRect(area,
                         LinearGradient(area, start_, end_,
                                        direction_ == Direction::Horizontal ? Qt::Horizontal : Qt::Vertical));
        if (!caption_.isEmpty()) {
            // Width 0 is a cosmetic pen, which keeps text from being stroked wider.
            painter.setPen(QPen(captionBrush(), 0));
            painter.setFont(font());
            // Left-aligned in captionTextRect, which already holds the centring and any move;
            // aligning it to the centre again would undo the move.
            if (captionOnOneLine())
                painter.drawText(captionTextRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                 caption_);
            else
                painter.drawText(captionRect(), CaptionFlags, caption_);
        }
    }
    // The frame (a bevel where a window asks for one) goes on top of the gradient.
    QFrame::paintEvent(event);
}
