#pragma once

// Bounds on what a template may ask for, so that a damaged or hostile file
// gives a clear error instead of a cast out of range, a run that cannot end or
// a design that fills memory. The designer keeps what it writes inside them.
namespace TemplateLimits {
constexpr double kMaxMm = 2000;     // paper sides, margins, object sizes and positions
constexpr int kMaxCells = 100;      // label columns, grid cells per side
constexpr double kMaxFontPt = 1000; // a letter about 350 mm high
constexpr double kMaxLineMm = 100;  // line and frame widths
constexpr int kMaxObjects = 100000; // objects of one template, grids unfolded
// The smallest size that is not none: a paper side or a font size.
constexpr double kMinPositive = 1e-3;
} // namespace TemplateLimits
