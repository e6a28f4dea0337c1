/*
 * Checks that the main window at 1280 by 720 shows every named button, combo box and line edit of
 * its five pages without clipping. It also checks that the diary heading fits beside its backup
 * button at two screen sizes. shownPart intersects a control's rectangle with each ancestor's up
 * to the window, so any clipping makes the shown part smaller than the control's size.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTabWidget>

#include "MainFormFixture.h"
#include "records/clients/ClientsPage.h"
#include "records/diary/DiaryPage.h"
#include "records/ledgers/ExpensesPage.h"
#include "records/ledgers/IncomePage.h"
#include "records/office/OfficePage.h"
#include "platform/ui/widgets/GradientPanel.h"

namespace {

class WindowFit : public StartedMainForm {
protected:
    // The part of the control that shows: its rectangle clipped by every
    // widget it lies in, up to the window.
    QRect shownPart(const QWidget& control) const
    {
        // Every rectangle is mapped into window coordinates before intersecting. For example, a
        // 100x20 button whose parent ends 30 pixels into it yields a 30x20 part.
        QRect part(control.mapTo(form, QPoint(0, 0)), control.size());
        for (const QWidget* w = control.parentWidget(); w && w != form; w = w->parentWidget())
            part &= QRect(w->mapTo(form, QPoint(0, 0)), w->size());
        return part & form->rect();
    }
};

TEST_F(WindowFit, EveryNamedControlOfEveryPageShowsWholeAt1280x720)
{
    // The window's minimums must allow 1280x720; otherwise the resize would stay larger and the
    // size assertion would fail.
    EXPECT_LE(form->minimumSizeHint().width(), 1280);
    EXPECT_LE(form->minimumSizeHint().height(), 720);
    EXPECT_LE(form->minimumWidth(), 1280);
    EXPECT_LE(form->minimumHeight(), 720);
    form->resize(1280, 720);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->size(), QSize(1280, 720));
    for (QWidget* page : {static_cast<QWidget*>(form->TabDiary), static_cast<QWidget*>(form->TabClients),
                          static_cast<QWidget*>(form->TabExpenses), static_cast<QWidget*>(form->TabIncome),
                          static_cast<QWidget*>(form->TabOffice)}) {
        form->PageControl->setCurrentWidget(page);
        QCoreApplication::processEvents();
        QList<QWidget*> controls;
        // Line edits inside combo boxes are left out, since they are part of the combo, and so are
        // unnamed widgets and Qt's own qt_ internals.
        for (QWidget* w : page->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                 (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()))) &&
                !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                controls << w;
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(page))
                continue; // hidden by design (a page's spare controls)
            EXPECT_EQ(shownPart(*control).size(), control->size())
                << page->objectName().toStdString() << " " << control->objectName().toStdString() << " at "
                << control->mapTo(form, QPoint(0, 0)).x() << "," << control->mapTo(form, QPoint(0, 0)).y()
                << " size " << control->width() << "x" << control->height();
        }
    }
}

TEST_F(WindowFit, TheDiaryDateHeadingShowsWholeBesideTheBackupButton)
{
    GradientPanel& head = *form->TabDiary->CalHead;
    const QWidget* backUp = head.findChild<QWidget*>("BackUpBtn");
    ASSERT_NE(backUp, nullptr);
    // The longest heading of a year: the longest weekday and month names.
    head.setCaption("Todays Date Wednesday 30 September 2026");
    for (const QSize size : {QSize(1280, 720), QSize(1366, 768)}) {
        form->resize(size);
        QCoreApplication::processEvents();
        const QRect caption = head.captionRect();
        // Strictly wider: a line that only just fits is broken by word wrapping.
        EXPECT_GT(caption.width(), QFontMetricsF(head.font()).horizontalAdvance(head.caption())) << size.width();
        // At both sizes, the caption's rectangle must stay clear of the button.
        EXPECT_FALSE(caption.intersects(backUp->geometry())) << size.width();
    }
}

} // namespace
