/*
 * Checks that each of five Loans menu commands carries its caption, opens the named calculator
 * modally over the main window and frees it on close. It also checks that a principal typed into
 * the calculators is kept in the run's settings.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "MainFormFixture.h"
#include "calculators/TBorrowDetailForm.h"
#include "calculators/TBorrowForm.h"
#include "shell/AppState.h"

namespace {

using LoansMenu = StartedMainForm;

// Each Loans command opens its calculator modally over the main window; what
// the user leaves in it is remembered by the run.
TEST_F(LoansMenu, EachCommandOpensItsCalculatorModally)
{
    const struct {
        const char* item;
        const char* caption;
        const char* window;
    } cases[] = {
        {"Borrow1", "Borrow", "BorrowForm"},
        {"BorrowDetail1", "Borrow Detail", "BorrowDetailForm"},
        {"Invest1", "Invest", "InvestForm"},
        {"RisingAnnuity1", "Rising Annuity", "AnnRForm"},
        {"SinkingAnnuity1", "Sinking Annuity", "AnnSForm"},
    };
    for (const auto& c : cases) {
        QAction* item = form->findChild<QAction*>(c.item);
        ASSERT_TRUE(item) << c.item;
        EXPECT_EQ(qobject_cast<QMenu*>(item->parent())->objectName(), "Loans1");
        EXPECT_EQ(item->text(), c.caption);
        QString opened;
        bool modal = false;
        // Zero-delay timer fires inside the calculator's modal loop, where it inspects the active
        // modal window, types a principal where there is an EdPrinc field, and closes the window
        // so trigger() returns.
        QTimer::singleShot(0, form, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window)
                return;
            opened = window->objectName();
            modal = window->isModal() && window->parent() == form;
            if (auto* principal = window->findChild<QLineEdit*>("EdPrinc"))
                principal->setText("4321");
            window->close();
        });
        item->trigger();
        EXPECT_EQ(opened, c.window);
        EXPECT_TRUE(modal) << c.item;
        EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty()) << "freed when closed";
    }
    // The principal 4321 typed in the calculators is expected in both BAmtStr and IAmtStr.
    EXPECT_EQ(form->state().settings.BAmtStr, "4321");
    EXPECT_EQ(form->state().settings.IAmtStr, "4321");
}

} // namespace
