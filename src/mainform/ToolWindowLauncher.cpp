/*
 * Tells the user that a tool window cannot open yet: NotAvailableText puts the window's title into
 * a fixed sentence, and ShowNotAvailable shows it through the stored dialogs.
 */
#include "mainform/ToolWindowLauncher.h"

#include "common/Dialogs.h"

void ToolWindowLauncher::ShowNotAvailable(const QString& windowTitle) const
{
    dialogs_.ShowMessage(NotAvailableText(windowTitle));
}

QString ToolWindowLauncher::NotAvailableText(const QString& windowTitle)
{
    return QStringLiteral("The %1 window is not available yet.").arg(windowTitle);
}
