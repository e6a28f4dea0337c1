/*
 * Writes the Period and Year of the current row from its Date, using the PeriodMonths and FiscalYr
 * settings through PeriodStamp. The constructor only binds references, so the query, settings and
 * dialogs must outlive the stamper.
 */
#include "records/ledgers/PeriodStamper.h"

#include "common/Dialogs.h"
#include "common/PeriodStamp.h"
#include "platform/data/Dataset.h"
#include "shell/settings/ProgramSettings.h"

PeriodStamper::PeriodStamper(Dataset& rows, const ProgramSettings& settings, Dialogs& dialogs)
    : rows_(rows), settings_(settings), dialogs_(dialogs)
{
}

void PeriodStamper::StampPeriod()
{
    // A row being inserted is skipped without any message.
    if (rows_.state() == DatasetState::Insert)
        return;
    const QDate date = rows_.FieldByName(QStringLiteral("Date")).AsDate();
    if (!date.isValid()) {
        dialogs_.MessageDlg(QStringLiteral("Enter Date"), MsgType::Information, mbOK);
        return;
    }
    const auto stamp = PeriodStamp::forDate(date, settings_.PeriodMonths, settings_.FiscalYr);
    // When PeriodStamp gives no stamp, the row is not edited and nothing is shown.
    if (!stamp)
        return;
    rows_.Edit();
    rows_.FieldByName(QStringLiteral("Period")).setAsString(stamp->period);
    rows_.FieldByName(QStringLiteral("Year")).setAsString(stamp->year);
    rows_.Post();
}
