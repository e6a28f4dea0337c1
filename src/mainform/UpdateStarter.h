#pragma once

#include <QString>
#include <functional>

class Dialogs;
class Shell;

// Starts Novolift, the update program that lies beside Quillora. It is
// started by its absolute path, never looked up in the current folder or on
// PATH, so a file of that name elsewhere cannot run in its place.
class UpdateStarter {
public:
    // The page from which users obtain the update program.
    static constexpr const char* DownloadPageAddress = "https://www.corvane.example/novolift/";

    UpdateStarter(const QString& programFolder, Dialogs& dialogs, Shell& shell);

    QString ProgramPath() const { return programPath_; }

    // File > "UpDate": asks first. True only when Novolift really started;
    // keepWork runs just before the start, once the user has agreed.
    bool StartAfterQuestion(const std::function<void()>& keepWork) const;
    // "Update": the same without the question.
    bool StartAtOnce(const std::function<void()>& keepWork) const;

private:
    bool isPresent() const;
    bool start(const std::function<void()>& keepWork) const;

    QString programPath_;
    Dialogs& dialogs_;
    Shell& shell_;
};
