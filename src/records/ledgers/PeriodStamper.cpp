#include "records/ledgers/PeriodStamper.h"

#include <QTabWidget>

#include "common/Dialogs.h"
#include "common/PeriodStamp.h"
#include "shell/AppState.h"

PeriodStamper::PeriodStamper(AppState& state, Dialogs& dialogs, QTabWidget& pageControl, QWidget& tabExpenses,
                             QWidget& tabIncome)
    : state_(state), dialogs_(dialogs), pageControl_(pageControl), tabExpenses_(tabExpenses),
      tabIncome_(tabIncome)
{
}

void PeriodStamper::StampPeriod()
{
    QWidget* shown = pageControl_.currentWidget();
    Dataset* q = shown == &tabExpenses_ ? &state_.Expend : shown == &tabIncome_ ? &state_.Income : nullptr;
    if (!q || q->state() == DatasetState::Insert)
        return;
    const QDate date = q->FieldByName(QStringLiteral("Date")).AsDate();
    if (!date.isValid()) {
        dialogs_.MessageDlg(QStringLiteral("Enter Date"), MsgType::Information, mbOK);
        return;
    }
    const auto stamp = PeriodStamp::forDate(date, state_.settings.PeriodMonths, state_.settings.FiscalYr);
    if (!stamp)
        return;
    q->Edit();
    q->FieldByName(QStringLiteral("Period")).setAsString(stamp->period);
    q->FieldByName(QStringLiteral("Year")).setAsString(stamp->year);
    q->Post();
}
