#include "reports/ReportWiring.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "platform/ui/widgets/ShapeButton.h"

namespace {

// Takes Enter away from a picker's edit line: the combo box would activate the
// item whose text was typed, and typed text is never a choice.
class TypedEnterFilter : public QObject {
public:
    TypedEnterFilter(QComboBox& picker, QWidget& focusAfter) : QObject(&picker), focusAfter_(&focusAfter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (focusAfter_)
            focusAfter_->setFocus();
        return true;
    }

private:
    QPointer<QWidget> focusAfter_;
};

} // namespace

void ReportWiring::ConnectButton(ShapeButton& button, QObject& context, std::function<void()> run)
{
    QObject::connect(&button, &ShapeButton::clicked, &context, [run = std::move(run)] { run(); });
}

void ReportWiring::ConnectPicker(QComboBox& picker, QWidget& focusAfter, std::function<void(int item)> choose)
{
    auto* filter = new TypedEnterFilter(picker, focusAfter);
    // The combo box hands its key presses to its edit line directly, so both
    // are watched.
    picker.installEventFilter(filter);
    if (QLineEdit* line = picker.lineEdit())
        line->installEventFilter(filter);
    QPointer<QWidget> target(&focusAfter);
    QObject::connect(&picker, &QComboBox::activated, &focusAfter,
                     [choose = std::move(choose), target](int item) {
                         // The focus goes on also when the run failed.
                         struct FocusAfter {
                             QPointer<QWidget> widget;
                             ~FocusAfter()
                             {
                                 if (widget)
                                     widget->setFocus();
                             }
                         } focus{target};
                         if (item >= 0)
                             choose(item);
                     });
}
