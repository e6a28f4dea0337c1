#pragma once

#include <functional>

class QComboBox;
class QObject;
class QWidget;
class ShapeButton;

// How the main window hands the pages' report controls to the report
// families: the pages own the buttons and pickers, the families own the runs.
class ReportWiring {
public:
    // A click of the button runs the report.
    static void ConnectButton(ShapeButton& button, QObject& context, std::function<void()> run);

    // A report picker (an editable drop-down list whose items start reports).
    // Choosing an item runs choose with the item's index; whatever happens,
    // the focus then goes to focusAfter. Text typed into the picker starts no
    // report: Enter there only hands the focus on, also when the text is an
    // item's, which the list would otherwise take as a choice.
    static void ConnectPicker(QComboBox& picker, QWidget& focusAfter, std::function<void(int item)> choose);
};
