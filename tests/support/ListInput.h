#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

// A list used as a user uses it: given the focus, typed into, left by a click
// elsewhere, an item clicked in the open list.
namespace ListInput {

// The widget's window becomes the active one, as the one a user works in.
inline void Activate(QWidget& widget)
{
    QWidget* window = widget.window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
}

// The widget takes the focus in its active window, so that a later move of
// the focus reaches it as leaving.
inline void Focus(QWidget& widget)
{
    Activate(widget);
    widget.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(widget.hasFocus());
}

// Focuses the list and types keys over its text, as select-all and typing do.
inline void Type(QComboBox& list, const QString& keys)
{
    Focus(list);
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&list, keys);
}

inline void PressEnter(QWidget& widget)
{
    QTest::keyClick(&widget, Qt::Key_Return);
}

// A click into another control; a scroll area is clicked in its viewport.
inline void ClickOn(QWidget& widget)
{
    QWidget* target = &widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(target->width() / 2, 8));
}

// Opens the list and clicks the item with the mouse.
inline void Pick(QComboBox& list, int index)
{
    ASSERT_GE(index, 0);
    ASSERT_LT(index, list.count());
    Activate(list);
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    const QModelIndex item = list.model()->index(index, list.modelColumn(), list.rootModelIndex());
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_FALSE(view->isVisible());
}

inline void Pick(QComboBox& list, const QString& item)
{
    const int index = list.findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    Pick(list, index);
}

} // namespace ListInput
