/*
 * Checks that the update program file lies in the program folder, can ask the user first, then
 * runs the caller's keepWork and launches the program. Both public entries return true only when
 * the launch succeeded, so the caller ends the program only then.
 */
#include "mainform/UpdateStarter.h"

#include <QFileInfo>

#include "common/Dialogs.h"
#include "common/Shell.h"

// The path is the folder with the file name appended and no separator added, so programFolder must
// already end with one.
UpdateStarter::UpdateStarter(const QString& programFolder, Dialogs& dialogs, Shell& shell)
    : programPath_(programFolder + QStringLiteral("Novolift")), dialogs_(dialogs), shell_(shell)
{
}

bool UpdateStarter::isPresent() const
{
    const QFileInfo file(programPath_);
    if (file.isFile())
        return true;
    dialogs_.ShowMessage(QStringLiteral("You need to Download the Novolift from the WWW at ") +
                         QLatin1String(DownloadPageAddress) +
                         QStringLiteral(" and place it in this programs folder."));
    return false;
}

bool UpdateStarter::start(const std::function<void()>& keepWork) const
{
    // keepWork runs before the launch attempt, so the work is kept even when the launch then
    // fails.
    keepWork();
    if (shell_.startProgram(programPath_, {}))
        return true;
    // Quillora keeps running then, so the user is not left with neither program.
    dialogs_.ShowMessage(QStringLiteral("The update program ") + programPath_ +
                         QStringLiteral(" could not be started."));
    return false;
}

bool UpdateStarter::StartAfterQuestion(const std::function<void()>& keepWork) const
{
    if (!isPresent())
        return false;
    const ModalResult answer = dialogs_.MessageDlg(
        QStringLiteral(
            "Close and then use the Riseward program (which opens now) to download the product update?"),
        MsgType::Confirmation, mbYesNo);
    // Answering No, or a launch that fails, both give false, and keepWork does not run on No.
    return answer == ModalResult::Yes && start(keepWork);
}

bool UpdateStarter::StartAtOnce(const std::function<void()>& keepWork) const
{
    return isPresent() && start(keepWork);
}
