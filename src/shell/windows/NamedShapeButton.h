#pragma once

#include <QString>

class QWidget;
class ShapeButton;

// A tool window's shape button with its name, caption and hint (shown as
// tooltip and in the status bar), at the size the windows are laid out for.
ShapeButton* NamedShapeButton(QWidget* parent, const char* name, const QString& caption,
                              const QString& hint = {});
