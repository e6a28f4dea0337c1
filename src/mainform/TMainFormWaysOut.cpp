// The main window's ways out: closing the window, File > "Exit", the
// update commands that end the program, and the destruction; each keeps the
// typed texts, the settings file, the pending edits and the memo files.
#include "mainform/TMainForm.h"

#include "common/Services.h"
#include "mainform/UpdateStarter.h"
#include "platform/store/IniFile.h"
#include "platform/ui/Application.h"
#include "records/diary/DiaryPage.h"
#include "records/office/OfficePage.h"
#include "shell/AppState.h"
#include "shell/settings/IniSettings.h"
#include "shell/settings/RegistrySettings.h"

namespace {

void PostPending(Dataset& query)
{
    if (query.state() == DatasetState::Edit)
        query.Post();
    else if (query.state() == DatasetState::Insert)
        query.CheckBrowseMode(); // posts typed values, drops an untouched row
}

} // namespace

bool TMainForm::FormClose()
{
    return guarded([this] {
        writeTypedTexts();
        writeSettingsFile();
        PostPendingEdits();
        TabDiary->SaveToDo();
        TabDiary->SaveImpt();
    });
}

void TMainForm::FormDestroy()
{
    guarded([this] {
        TabOffice->StoreInto(state_->settings);
        registry_->Write(state_->settings);
    });
}

void TMainForm::PostPendingEdits()
{
    for (Dataset* query : {&state_->Diary, &state_->Expend, &state_->Income, &state_->Names})
        PostPending(*query);
}

void TMainForm::Exit1Click()
{
    if (!guarded([this] { writeTypedTexts(); }))
        return; // the refused text stays in its editor for mending
    // The program ends also when keeping something fails; the error has been shown then.
    keepEachOnItsOwn();
    TerminateApp();
}

void TMainForm::writeTypedTexts()
{
    for (Dataset* query : {&state_->Diary, &state_->Expend, &state_->Income, &state_->Names})
        if (query->active())
            query->UpdateRecord();
}

void TMainForm::writeSettingsFile()
{
    TabOffice->StoreDetailInto(state_->settings);
    IniFile ini(state_->paths.IniFileName);
    iniSettings_->SaveFontSettings(ini);
    iniSettings_->SaveIniSettings(ini, state_->TempDate1, state_->TempDate2);
}

void TMainForm::keepEachOnItsOwn()
{
    guarded([this] { writeSettingsFile(); });
    for (Dataset* query : {&state_->Diary, &state_->Expend, &state_->Income, &state_->Names})
        guarded([query] { PostPending(*query); });
    guarded([this] { TabDiary->SaveToDo(); });
    guarded([this] { TabDiary->SaveImpt(); });
}

void TMainForm::UpDate1Click()
{
    startUpdate(true);
}

void TMainForm::Update2Click()
{
    startUpdate(false);
}

void TMainForm::startUpdate(bool askFirst)
{
    const UpdateStarter starter(state_->paths.ProgramFolder, services_.dlg(), *services_.shell);
    const auto keepWork = [this] {
        writeTypedTexts();
        keepEachOnItsOwn();
    };
    if (askFirst ? starter.StartAfterQuestion(keepWork) : starter.StartAtOnce(keepWork))
        TerminateApp();
}
