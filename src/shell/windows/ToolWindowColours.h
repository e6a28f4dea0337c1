#pragma once

#include <initializer_list>

class ColourScheme;
class GradientPanel;
class QWidget;
class ShapeButton;

// How a tool window paints itself from the colour scheme when it is created
// or shown: its gradient panels run from colour 1 to colour 2, its shape
// buttons the other way, from colour 2 to colour 1, and the fields the user
// reads or types into take colour 3.
class ToolWindowColours {
public:
    explicit ToolWindowColours(const ColourScheme& scheme) : scheme_(scheme) {}

    void PaintPanels(std::initializer_list<GradientPanel*> panels) const;
    void PaintButtons(std::initializer_list<ShapeButton*> buttons) const;
    void PaintFields(std::initializer_list<QWidget*> fields) const;

private:
    const ColourScheme& scheme_;
};
