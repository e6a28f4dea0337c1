/*
 * Connects report controls to callbacks. A button runs its callback on each click, the marked form
 * swaps the button's busy look first, and a picker runs its callback with the picked index and
 * then moves the focus. Each callback is moved into its lambda, so every connection owns its copy.
 */
#include "reports/ReportWiring.h"

#include <QPointer>

#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "records/pagekit/BusyLook.h"

void ReportWiring::ConnectButton(ShapeButton& button, QObject& context, std::function<void()> run)
{
    // The connection is dropped when context is destroyed as well as when the button is.
    QObject::connect(&button, &ShapeButton::clicked, &context, [run = std::move(run)] { run(); });
}

void ReportWiring::ConnectMarkedButton(ShapeButton& button, const ProgramSettings& settings,
                                       std::function<void()> run)
{
    QObject::connect(&button, &ShapeButton::clicked, &button,
                     [&button, &settings, run = std::move(run)] {
                         // The look changes before run, so it has already changed if run throws.
                         BusyLook::Toggle(button, settings);
                         run();
                     });
}

void ReportWiring::ConnectPicker(DropDownList& picker, QWidget& focusAfter,
                                 std::function<void(int item)> choose)
{
    // The QPointer becomes null if focusAfter is destroyed, so neither handler touches a deleted
    // widget.
    QPointer<QWidget> target(&focusAfter);
    QObject::connect(&picker, &DropDownList::picked, &focusAfter,
                     [choose = std::move(choose), target](int item) {
                         // The focus goes on also when the run failed.
                         struct FocusAfter {
                             QPointer<QWidget> widget;
                             // The destructor runs whenever the lambda is left, whether it returns
                             // or choose throws.
                             ~FocusAfter()
                             {
                                 if (widget)
                                     widget->setFocus();
                             }
                         } focus{target};
                         // A negative index starts no report, but the focus still moves.
                         if (item >= 0)
                             choose(item);
                     });
    // Typed text is no choice: Enter on it only hands the focus on.
    QObject::connect(&picker, &DropDownList::entered, &focusAfter, [target] {
        if (target)
            target->setFocus();
    });
}
