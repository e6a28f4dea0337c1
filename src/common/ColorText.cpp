/*
 * Converts colours between the stored integer form, their text (an identifier from the name table,
 * or a number) and QColor. Reading text looks for a name first and only then parses a number.
 * Writing looks the value up and falls back to eight hex digits. Desktop colours carry the kSystem
 * high byte and their index in the low byte, and only TColorToQColor resolves them, through the
 * shade table.
 */
#include "common/ColorText.h"

#include "common/AppError.h"
#include "common/NumberText.h"

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t value;
};

// High byte that marks a desktop colour; the low byte is its index into kSystemShades.
constexpr std::uint32_t kSystem = 0xFF000000u;

// When two names share a value, the first one is the name written.
const NamedColor kNamedColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", kSystem | 0},
    {"clBackground", kSystem | 1},
    {"clActiveCaption", kSystem | 2},
    {"clInactiveCaption", kSystem | 3},
    {"clMenu", kSystem | 4},
    {"clWindow", kSystem | 5},
    {"clWindowFrame", kSystem | 6},
    {"clMenuText", kSystem | 7},
    {"clWindowText", kSystem | 8},
    {"clCaptionText", kSystem | 9},
    {"clActiveBorder", kSystem | 10},
    {"clInactiveBorder", kSystem | 11},
    {"clAppWorkSpace", kSystem | 12},
    {"clHighlight", kSystem | 13},
    {"clHighlightText", kSystem | 14},
    {"clBtnFace", kSystem | 15},
    {"clBtnShadow", kSystem | 16},
    {"clGrayText", kSystem | 17},
    {"clBtnText", kSystem | 18},
    {"clInactiveCaptionText", kSystem | 19},
    {"clBtnHighlight", kSystem | 20},
    {"cl3DDkShadow", kSystem | 21},
    {"cl3DLight", kSystem | 22},
    {"clInfoText", kSystem | 23},
    {"clInfoBk", kSystem | 24},
};

// The shades of the desktop colours above, by index, as 0xRRGGBB.
const std::uint32_t kSystemShades[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

// Bounds the desktop index that TColorToQColor accepts.
constexpr int kSystemShadeCount = int(sizeof kSystemShades / sizeof kSystemShades[0]);

} // namespace

QString ColorToString(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    // Linear search in table order, so 0x000000 gives "clBlack". A value absent from the table,
    // such as 0x00336699, gives "$00336699"; toUpper only changes the hex letters.
    for (const NamedColor& named : kNamedColors)
        if (named.value == bits)
            return QLatin1String(named.name);
    return QStringLiteral("$%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}

TColor StringToColor(const QString& text)
{
    // Names win over numbers, and the comparison ignores case, so "CLBTNFACE" reads as clBtnFace.
    // Anything else goes to TryStrToInt, and its failure becomes ConvertError.
    for (const NamedColor& named : kNamedColors)
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return static_cast<TColor>(named.value);
    int value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError(QStringLiteral("'%1' is not a valid color value").arg(text));
    return value;
}

QColor TColorToQColor(TColor color)
{
    auto bits = static_cast<std::uint32_t>(color);
    // Only a value whose high byte is exactly 0xFF, with an index inside the table, takes a shade,
    // stored as 0xRRGGBB; for example kSystem | 15 reads entry 15.
    if ((bits & 0xFF000000u) == kSystem && int(bits & 0xFFu) < kSystemShadeCount) {
        const std::uint32_t rgb = kSystemShades[bits & 0xFFu];
        return QColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    }
    // Plain colours keep blue in the high byte, so red is the low byte: 0x000000FF gives red 255.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor& color)
{
    // toRgb first, so a QColor held in another colour model still yields RGB channels; alpha is
    // dropped.
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(std::uint32_t(rgb.red()) | std::uint32_t(rgb.green()) << 8 |
                               std::uint32_t(rgb.blue()) << 16);
}

QString QColorText(const QColor& color)
{
    // A desktop colour that went through TColorToQColor comes back as its shade's plain value, not
    // as its identifier.
    return ColorToString(QColorToTColor(color));
}

QColor QColorOf(const QString& text, const QString& fallback)
{
    // If the fallback text does not convert either, its ConvertError reaches the caller.
    try {
        return TColorToQColor(StringToColor(text));
    } catch (const ConvertError&) {
        return TColorToQColor(StringToColor(fallback));
    }
}
