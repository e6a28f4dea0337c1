/*
 * Draws a push button as a rounded rectangle filled with a vertical gradient from the start colour
 * to the end colour, with a faint dark outline, an optional icon and a centred caption. sizeHint
 * sizes it from the font and icon, and paintEvent lays out the same pieces. Each colour setter
 * stores the colour as RGB and repaints. With the focus, a dotted frame is drawn, and Return or
 * Enter clicks the button the same way Space does.
 */
#include "platform/ui/widgets/ShapeButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/ui/widgets/LinearGradient.h"

namespace {

constexpr int padding = 6;
constexpr int iconGap = 4;

} // namespace

// Silver to grey is the design look that a button keeps until the colour
// scheme or the busy toggle paints it.
ShapeButton::ShapeButton(QWidget* parent)
    : QAbstractButton(parent), start_(0xC0, 0xC0, 0xC0), end_(0x80, 0x80, 0x80), fontColor_(Qt::black)
{
    // Strong focus lets both Tab and a mouse click give the button the focus, which keyPressEvent
    // needs before it sees any key.
    setFocusPolicy(Qt::StrongFocus);
}

void ShapeButton::setStartColor(const QColor& colour)
{
    start_ = colour.toRgb();
    update();
}

void ShapeButton::setEndColor(const QColor& colour)
{
    end_ = colour.toRgb();
    update();
}

void ShapeButton::setFontColor(const QColor& colour)
{
    fontColor_ = colour.toRgb();
    update();
}

QSize ShapeButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = 0;
    int height = metrics.height();
    if (!icon().isNull()) {
        width = iconSize().width();
        height = std::max(height, iconSize().height());
    }
    if (!text().isEmpty())
        width += (width > 0 ? iconGap : 0) + metrics.horizontalAdvance(text());
    // Four paddings across and two down. For example, with text 40 wide, no icon and a font 16
    // high, the hint is 64 by 28; a button with neither icon nor text is still 25 wide.
    return {std::max(width + 4 * padding, 25), height + 2 * padding};
}

void ShapeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline on pixel centres, so its edge is not
    // clipped at the widget border.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // For example, a 28-pixel-high button has an area 27 high and a corner radius of 6.75.
    const qreal radius = std::min(area.width(), area.height()) / 4;
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, LinearGradient(rect(), start_, end_, Qt::Vertical));
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.drawPath(shape);

    // A pressed button shows its caption one pixel down and to the right.
    QRect content = rect().adjusted(padding, padding / 2, -padding, -padding / 2);
    if (isDown())
        content.translate(1, 1);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap = icon().pixmap(size, devicePixelRatio(), mode);
        // A lone icon is centred, while an icon with text starts at the content's left and pushes
        // the text rect right by its width plus iconGap.
        const int x = text().isEmpty() ? content.center().x() - size.width() / 2 + 1 : content.left();
        painter.drawPixmap(x, content.center().y() - size.height() / 2 + 1, pixmap);
        if (!text().isEmpty())
            content.setLeft(content.left() + size.width() + iconGap);
    }
    if (!text().isEmpty()) {
        // A disabled button ignores fontColor_ and takes the palette's disabled button-text
        // colour.
        painter.setPen(isEnabled() ? fontColor_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (hasFocus()) {
        // Antialiasing is turned off so the dotted line lands on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(fontColor_, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void ShapeButton::keyPressEvent(QKeyEvent* event)
{
    // The base button answers Space only; Enter on a focused button was lost.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
