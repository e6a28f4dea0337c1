/*
 * Swaps a shape button between the silver-to-grey busy look and the scheme gradient read from the
 * settings.
 */
#include "records/pagekit/BusyLook.h"

#include "common/ColorText.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/settings/ProgramSettings.h"

namespace {
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGrey(0x80, 0x80, 0x80);

// A text that does not convert falls back to the given default: clBlue for Grad1 and clLime for
// Grad2.
QColor Grad1(const ProgramSettings& s)
{
    return QColorOf(s.Grad1Str, "clBlue");
}

QColor Grad2(const ProgramSettings& s)
{
    return QColorOf(s.Grad2Str, "clLime");
}
} // namespace

void BusyLook::Toggle(ShapeButton& button, const ProgramSettings& settings)
{
    // Each end is tested on its own. A start of exactly silver becomes Grad2 and any other start
    // becomes silver; the end does the same with grey and Grad1.
    button.setStartColor(button.startColor() == kSilver ? Grad2(settings) : kSilver);
    button.setEndColor(button.endColor() == kGrey ? Grad1(settings) : kGrey);
}

void BusyLook::Restore(ShapeButton& button, const ProgramSettings& settings)
{
    button.setStartColor(Grad2(settings));
    button.setEndColor(Grad1(settings));
}
