/*
 * Fills a combo box with a "Custom..." item at index 0 and then the sixteen standard colours, each
 * item holding its QColor as item data. Both setSelected from code and chooseItem from the
 * activated signal go through standardIndex: a colour equal in RGB to a standard item selects that
 * item, and any other is stored in the custom item. shown_ records the last selection, so a
 * cancelled colour chooser can put it back.
 */
#include "platform/ui/widgets/ColorBox.h"

#include <QPixmap>

#include "common/Dialogs.h"

namespace {

struct StandardColour {
    const char* name;
    QRgb rgb;
};

const StandardColour kStandard[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

ColorBox::ColorBox(Dialogs& dialogs, QWidget* parent) : QComboBox(parent), dialogs_(dialogs)
{
    // The custom item holds black until setCustom replaces its colour and swatch.
    addItem(Swatch(Qt::black), QStringLiteral("Custom..."), QColor(Qt::black));
    for (const StandardColour& c : kStandard) {
        const QColor colour(c.rgb);
        addItem(Swatch(colour), QString::fromLatin1(c.name), colour);
    }
    // Black matches the standard Black item at index 1, so the box starts there rather than on the
    // custom item.
    setSelected(Qt::black);
    connect(this, &QComboBox::activated, this, &ColorBox::chooseItem);
}

QColor ColorBox::selected() const
{
    return itemData(currentIndex()).value<QColor>();
}

int ColorBox::standardIndex(const QColor& colour) const
{
    // Compared by RGB alone, so alpha is ignored; the search starts after the custom item, so a
    // colour held there never counts as standard.
    const QRgb rgb = colour.toRgb().rgb();
    for (int i = CustomIndex + 1; i < count(); ++i)
        if (itemData(i).value<QColor>().rgb() == rgb)
            return i;
    return -1;
}

void ColorBox::setCustom(const QColor& colour)
{
    setItemData(CustomIndex, colour.toRgb());
    setItemIcon(CustomIndex, Swatch(colour));
}

void ColorBox::setSelected(const QColor& colour)
{
    int index = standardIndex(colour);
    if (index < 0) {
        setCustom(colour);
        index = CustomIndex;
    }
    setCurrentIndex(index);
    shown_ = index;
}

void ColorBox::chooseItem(int index)
{
    if (index == CustomIndex) {
        // The chooser opens on the colour shown before this pick.
        QColor colour = itemData(shown_).value<QColor>();
        if (!dialogs_.ChooseColour(colour)) {
            setCurrentIndex(shown_);
            return;
        }
        // A chosen colour equal to a standard one selects that item rather than the custom one.
        setSelected(colour);
    } else {
        setCurrentIndex(index);
        shown_ = index;
    }
    emit colourChosen();
}
