/*
 * Asks the two report questions in a Yes/No confirmation box and returns the answer as text.
 */
#include "reports/ReportQuestions.h"

#include "common/Dialogs.h"

const QString ReportQuestions::OmitNotesText = QStringLiteral("Omit Note Printing ?");
const QString ReportQuestions::PrintBackgroundsText = QStringLiteral("Print Report Detail Backgrounds ?");

namespace {

QString Ask(Dialogs& dialogs, const QString& text)
{
    // The text form matches the "Yes" and "No" values that AppState::OmitNotes holds.
    return dialogs.MessageDlg(text, MsgType::Confirmation, mbYesNo) == ModalResult::Yes
               ? QStringLiteral("Yes")
               : QStringLiteral("No");
}

} // namespace

QString ReportQuestions::OmitNotes(Dialogs& dialogs)
{
    return Ask(dialogs, OmitNotesText);
}

QString ReportQuestions::PrintBackgrounds(Dialogs& dialogs)
{
    return Ask(dialogs, PrintBackgroundsText);
}
