#pragma once

#include <QString>
#include <filesystem>
#include <functional>

class Dialogs;
class QWidget;

// Copies a folder with everything in it into another folder, showing its
// progress. It runs no shell: links are copied as links and never followed,
// and each file is written under a temporary name beside its target and then
// renamed, so a cancelled or failed copy leaves no half file. A target that is
// the folder itself or lies inside it, or where the copy would land on the
// folder (its parent, or a link leading there), is refused with a message.
// Each file that is there already is asked about (Yes, Yes to All, No, Cancel);
// a link there is replaced as a file would be. A link found where a folder is
// to go stops the copy with a message: nothing is written through it.
class FolderCopy {
public:
    // Writes a file some other way than by its bytes (an open database);
    // returns false to have it copied as any other file.
    using OwnCopy = std::function<bool(const QString& source, const QString& target)>;

    // Whether a file stays out of the copy, unasked (one that means
    // something only beside the original, as an open database's journal).
    using LeaveOut = std::function<bool(const QString& source)>;

    FolderCopy(Dialogs& dlg, QWidget* progressParent);
    void setOwnCopy(OwnCopy ownCopy) { ownCopy_ = std::move(ownCopy); }
    void setLeaveOut(LeaveOut leaveOut) { leaveOut_ = std::move(leaveOut); }

    // source is copied to targetRoot/<source's name>/. True when every file
    // was copied (or skipped at the user's word); false when the copy was
    // refused or cancelled. A file that cannot be copied raises AppError
    // naming it, and the copy stops there.
    bool Run(const QString& source, const QString& targetRoot);

private:
    enum class Answer { Replace, Skip, Stop };
    Answer askReplace(const QString& target);
    // Says the copy stops at link; false, for Run to return.
    bool refuseLink(const std::filesystem::path& link);

    Dialogs& dlg_;
    QWidget* progressParent_;
    OwnCopy ownCopy_;
    LeaveOut leaveOut_;
    bool replaceAll_ = false;
};
