#pragma once

#include <functional>

class DropDownList;
class QObject;
class QWidget;
class ShapeButton;
struct ProgramSettings;

// How the main window hands the pages' report controls to the report
// families: the pages own the buttons and pickers, the families own the runs.
class ReportWiring {
public:
    // A click of the button runs the report.
    static void ConnectButton(ShapeButton& button, QObject& context, std::function<void()> run);
    // A click of the button swaps its busy look, then runs the report.
    static void ConnectMarkedButton(ShapeButton& button, const ProgramSettings& settings,
                                    std::function<void()> run);

    // A report picker (a list whose items start reports). Picking an item
    // runs choose with the item's index; whatever happens, the focus then
    // goes to focusAfter. Text typed into the picker starts no report, also
    // when it reads as an item: Enter there only hands the focus on.
    static void ConnectPicker(DropDownList& picker, QWidget& focusAfter,
                              std::function<void(int item)> choose);
};
