/*
 * Builds a shape button that carries its object name, tooltip, status hint, caption and a minimum
 * size of 75 by 25.
 */
#include "shell/windows/NamedShapeButton.h"

#include "platform/ui/widgets/ShapeButton.h"
#include "shell/windows/NamedControl.h"

ShapeButton* NamedShapeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = NamedWithStatusHint(new ShapeButton(parent), name, hint);
    button->setText(caption);
    button->setMinimumSize(75, 25);
    return button;
}
