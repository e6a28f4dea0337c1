/*
 * Applies a ColourScheme to groups of widgets: panels get a gradient from colour 1 to colour 2,
 * shape buttons get the reverse, and fields take colour 3 as a plain background. The scheme is
 * held by reference, so it must outlive the painter object.
 */
#include "shell/windows/ToolWindowColours.h"

#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "platform/ui/widgets/WidgetBackground.h"
#include "shell/settings/ColourScheme.h"

void ToolWindowColours::PaintPanels(std::initializer_list<GradientPanel*> panels) const
{
    for (GradientPanel* panel : panels) {
        panel->setStartColor(scheme_.Grad1());
        panel->setEndColor(scheme_.Grad2());
    }
}

void ToolWindowColours::PaintButtons(std::initializer_list<ShapeButton*> buttons) const
{
    for (ShapeButton* button : buttons) {
        button->setStartColor(scheme_.Grad2());
        button->setEndColor(scheme_.Grad1());
    }
}

void ToolWindowColours::PaintFields(std::initializer_list<QWidget*> fields) const
{
    for (QWidget* field : fields)
        SetBackgroundColour(*field, scheme_.Grad3());
}
