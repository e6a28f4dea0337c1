#include "platform/ui/widgets/ReadableLabels.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <optional>

#include "platform/ui/widgets/GradientPanel.h"

namespace {

// Where the label keeps the indent it had of its own before any move, and
// the text its colours were chosen for.
constexpr char OwnIndent[] = "readableOwnIndent";
constexpr char ChosenFor[] = "readableChosenFor";

// One line of plain text as QLabel draws it, in the label's coordinates.
struct Line {
    qreal left;
    qreal width;
    bool leftAligned;
};

std::optional<Line> LineOf(const QLabel& label, int indent)
{
    const QString text = label.text();
    if (label.wordWrap() || text.contains('\n') || label.textFormat() == Qt::RichText)
        return std::nullopt;
    // QLabel's own rule: a negative indent means half an 'x' where it has a frame.
    const QFontMetricsF metrics(label.font());
    const qreal in = indent >= 0 ? indent : label.frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0;
    const QRectF inside = QRectF(label.contentsRect()).adjusted(label.margin(), 0, -label.margin(), 0);
    const qreal width = metrics.horizontalAdvance(text);
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignRight)
        return Line{inside.right() - in - width, width, false};
    if (align & Qt::AlignHCenter)
        return Line{inside.left() + (inside.width() - width) / 2, width, false};
    return Line{inside.left() + in, width, true};
}

} // namespace

ReadableLabels::ReadableLabels(GradientPanel& panel) : QObject(nullptr), panel_(panel) {}

ReadableLabels::~ReadableLabels() = default;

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
    return panel == &panel_ && !label.autoFillBackground();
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
    if (!label.property(OwnIndent).isValid())
        label.setProperty(OwnIndent, label.indent());
    const int ownIndent = label.property(OwnIndent).toInt();
    std::vector<TextOnGradient::Cut> cuts;
    if (const std::optional<Line> line = LineOf(label, ownIndent)) {
        const qreal left = at.x() + line->left;
        cuts = TextOnGradient::Cuts(label.text(), label.font(), left);
        int move = 0;
        if (line->leftAligned && panel_.direction() == GradientPanel::Direction::Horizontal) {
            // A few letters at most, and only where the label may grow.
            const int most = label.maximumWidth() < QWIDGETSIZE_MAX
                                 ? int(label.contentsRect().width() - line->left - line->width)
                                 : 3 * label.fontMetrics().height();
            move =
                TextOnGradient::Nudge(panel_.pixels(), left, left + line->width, cuts, 0, std::max(0, most));
        }
        const int indent =
            move > 0 ? int(std::lround(line->left - label.contentsRect().left() - label.margin())) + move
                     : ownIndent;
        if (label.indent() != indent)
            label.setIndent(indent);
        for (TextOnGradient::Cut& cut : cuts)
            cut.at += move;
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
        if (auto* label = qobject_cast<QLabel*>(watched); label && label->text() != label->property(ChosenFor))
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
