#pragma once

struct ProgramSettings;
class ShapeButton;

// The grey look a shape button takes while its handler works, and back.
class BusyLook {
public:
    // Each gradient end swaps on its own: exactly grey becomes the scheme
    // colour, anything else becomes grey.
    static void Toggle(ShapeButton& button, const ProgramSettings& settings);
    // The scheme's normal look: Grad2Str to Grad1Str.
    static void Restore(ShapeButton& button, const ProgramSettings& settings);
};
