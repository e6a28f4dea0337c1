#include "platform/ui/widgets/ReadableLabels.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/ui/widgets/BlinkLabel.h"
#include "platform/ui/widgets/GradientPanel.h"

namespace {

// Where the label keeps the indent and margins it had of its own before
// any move, and the text its colours were chosen for.
constexpr char OwnIndent[] = "readableOwnIndent";
constexpr char OwnMargins[] = "readableOwnMargins";
constexpr char ChosenFor[] = "readableChosenFor";
constexpr char InPlace[] = "readableInPlace";

struct Own {
    int indent;
    QMargins margins; // a frame's width among them
};

Own OwnPlacement(QLabel& label)
{
    if (!label.property(OwnIndent).isValid()) {
        label.setProperty(OwnIndent, label.indent());
        const QMargins m = label.contentsMargins();
        label.setProperty(OwnMargins, QRect(m.left(), m.top(), m.right(), m.bottom()));
    }
    const QRect m = label.property(OwnMargins).toRect();
    return {label.property(OwnIndent).toInt(), QMargins(m.x(), m.y(), m.width(), m.height())};
}

enum class Side { Left, Right, Centre };

// One line of plain text as QLabel draws it where the label is placed as
// its own, in the label's coordinates.
struct Line {
    qreal left;
    qreal width;
    qreal top;
    qreal height;
    Side side;
    qreal in;    // the indent from that side
    qreal spare; // the width of the room beside the text
};

std::optional<Line> LineOf(const QLabel& label, const Own& own)
{
    const QString text = label.text();
    if (label.wordWrap() || text.contains('\n') || label.textFormat() == Qt::RichText)
        return std::nullopt;
    // QLabel's own rule: a negative indent means half an 'x' where it has a frame.
    const QFontMetricsF metrics(label.font());
    const qreal in = own.indent >= 0          ? own.indent
                     : label.frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2
                                              : 0;
    const int margin = label.margin();
    const QRectF inside =
        QRectF(label.rect().marginsRemoved(own.margins)).adjusted(margin, margin, -margin, -margin);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const qreal top = align & Qt::AlignTop      ? inside.top()
                      : align & Qt::AlignBottom ? inside.bottom() - height
                                                : inside.top() + (inside.height() - height) / 2;
    const qreal spare = inside.width() - in - width;
    if (align & Qt::AlignRight)
        return Line{inside.right() - in - width, width, top, height, Side::Right, in, spare};
    if (align & Qt::AlignHCenter)
        return Line{inside.left() + (inside.width() - width) / 2,
                    width,
                    top,
                    height,
                    Side::Centre,
                    0,
                    inside.width() - width};
    return Line{inside.left() + in, width, top, height, Side::Left, in, spare};
}

// How far the text may move: a centred line within its room, one against
// a side a few letters inwards, and only where the label may grow; a label
// kept in place not at all.
std::pair<int, int> MoveRange(const QLabel& label, const Line& line)
{
    if (ReadableLabels::KeptInPlace(label))
        return {0, 0};
    if (line.side == Side::Centre) {
        const int room = std::max(0, int(line.spare / 2));
        return {-room, room};
    }
    const int most = std::max(0, label.maximumWidth() < QWIDGETSIZE_MAX ? int(line.spare)
                                                                        : 3 * label.fontMetrics().height());
    return line.side == Side::Left ? std::pair(0, most) : std::pair(-most, 0);
}

// Moves the text from where it stands as placed by its own: by its indent
// against a side, by a wider margin on one side where it is centred.
void Place(QLabel& label, const Line& line, const Own& own, int move)
{
    int indent = own.indent;
    QMargins margins = own.margins;
    if (move != 0 && line.side == Side::Centre)
        margins += move > 0 ? QMargins(2 * move, 0, 0, 0) : QMargins(0, 0, -2 * move, 0);
    else if (move != 0)
        indent = int(std::lround(line.in)) + (line.side == Side::Left ? move : -move);
    if (label.indent() != indent)
        label.setIndent(indent);
    if (label.contentsMargins() != margins)
        label.setContentsMargins(margins);
}

} // namespace

ReadableLabels::ReadableLabels(GradientPanel& panel) : QObject(nullptr), panel_(panel) {}

ReadableLabels::~ReadableLabels() = default;

void ReadableLabels::KeepInPlace(QLabel& label)
{
    label.setProperty(InPlace, true);
}

bool ReadableLabels::KeptInPlace(const QLabel& label)
{
    return label.property(InPlace).toBool();
}

void ReadableLabels::refresh()
{
    for (QLabel* label : panel_.findChildren<QLabel*>())
        keep(*label);
}

bool ReadableLabels::standsOnPanel(const QLabel& label) const
{
    const QWidget* panel = label.parentWidget();
    while (panel && !qobject_cast<const GradientPanel*>(panel))
        panel = panel->parentWidget();
    // A blinking label shows the two colours its window gives it.
    return panel == &panel_ && !label.autoFillBackground() && !qobject_cast<const BlinkLabel*>(&label);
}

void ReadableLabels::keep(QLabel& label)
{
    if (!standsOnPanel(label))
        return;
    // Its moves, and those of the boxes it lies in, bring it back here;
    // installing again keeps one filter.
    for (QWidget* w = &label; w != &panel_; w = w->parentWidget())
        w->installEventFilter(this);

    label.setProperty(ChosenFor, label.text());
    const QPointF at = label.mapTo(&panel_, QPoint(0, 0));
    const Own own = OwnPlacement(label);
    std::vector<TextOnGradient::Cut> cuts;
    if (const std::optional<Line> line = LineOf(label, own)) {
        if (panel_.direction() == GradientPanel::Direction::Vertical) {
            cuts = TextOnGradient::Ends(at.y() + line->top, at.y() + line->top + line->height);
        } else {
            const qreal left = at.x() + line->left;
            cuts = TextOnGradient::Cuts(label.text(), label.font(), left);
            const auto [least, most] = MoveRange(label, *line);
            const int move = TextOnGradient::Nudge(panel_.pixels(), left, left + line->width, cuts, least,
                                                   most, 3 * label.fontMetrics().height());
            Place(label, *line, own, move);
            cuts = TextOnGradient::Moved(cuts, move);
        }
    }
    const QBrush brush = panel_.textBrush(QRectF(at, label.size()), at, cuts);
    if (label.palette().brush(QPalette::WindowText) == brush)
        return;
    QPalette palette = label.palette();
    palette.setBrush(QPalette::WindowText, brush);
    label.setPalette(palette);
}

bool ReadableLabels::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A new text repaints the label, often without moving it.
    if (type == QEvent::Paint)
        if (auto* label = qobject_cast<QLabel*>(watched);
            label && label->text() != label->property(ChosenFor))
            keep(*label);
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
        if (auto* label = qobject_cast<QLabel*>(watched))
            keep(*label);
        else if (watched->isWidgetType())
            for (QLabel* inside : watched->findChildren<QLabel*>())
                keep(*inside);
    }
    return QObject::eventFilter(watched, event);
}
