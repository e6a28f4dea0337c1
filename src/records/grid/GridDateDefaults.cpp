/*
 * Puts today's date into date fields as the user reaches them. FillToday does this for any empty
 * date and leaves the row unposted. AskPaidToday does it for a client's paid date after a yes/no
 * prompt, and posts at once.
 */
#include "records/grid/GridDateDefaults.h"

#include "common/Dialogs.h"
#include "platform/data/Dataset.h"

void GridDateDefaults::FillToday(Dataset& dataset, const QString& field, const QDate& today)
{
    // A stored value below 1, such as an empty field read as 0, counts as no date; a closed
    // dataset is left alone.
    if (!dataset.active() || dataset.FieldByName(field).AsFloat() >= 1)
        return;
    dataset.Edit();
    dataset.FieldByName(field).setAsDate(today);
}

void GridDateDefaults::AskPaidToday(Dataset& names, Dialogs& dialogs, const QDate& today)
{
    if (!names.active())
        return;
    // With both Tax and TaxExempt empty there is nothing owing, so no prompt appears.
    if (names.FieldByName(QStringLiteral("Tax")).AsString().isEmpty() &&
        names.FieldByName(QStringLiteral("TaxExempt")).AsString().isEmpty())
        return;
    if (dialogs.MessageDlg(QStringLiteral("Input Todays Date ?"), MsgType::Confirmation, mbYesNo) !=
        ModalResult::Yes)
        return;
    names.Edit();
    names.FieldByName(QStringLiteral("PaidDate")).setAsDate(today);
    names.Post();
}
