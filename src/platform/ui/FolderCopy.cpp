#include "platform/ui/FolderCopy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "common/AppError.h"
#include "common/Dialogs.h"
#include "platform/store/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// A copy done sooner shows no progress.
constexpr qint64 kProgressDelayMs = 500;

// The progress window, brought up when the copy says so.
class CopyProgress : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;
    using QProgressDialog::forceShow;
};

QString Native(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

[[noreturn]] void Fail(const fs::path& file, const std::error_code& error)
{
    throw AppError(QStringLiteral("Copying %1 failed: %2")
                       .arg(Native(file), QString::fromLocal8Bit(error.message().c_str())));
}

// Whether path is folder or lies inside it, following every link on the way
// and comparing the folders themselves, so that no second name of folder
// (a link, a mount of it elsewhere) passes for another place.
bool LeadsInto(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (error)
        return false;
    for (fs::path p = resolved;; p = p.parent_path()) {
        if (fs::equivalent(p, folder, error))
            return true;
        if (p == p.parent_path())
            return false;
    }
}

fs::path TemporaryBeside(const fs::path& target)
{
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString name = '.' + QString::fromStdString(target.filename().string()) + '.' + suffix;
    return target.parent_path() / name.toStdString();
}

// Puts what write made under a temporary name in place of target.
template <class Write> void WriteThenRename(const fs::path& source, const fs::path& target, Write write)
{
    const fs::path temporary = TemporaryBeside(target);
    std::error_code error;
    write(temporary, error);
    if (!error)
        fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Fail(source, error);
    }
}

} // namespace

FolderCopy::FolderCopy(Dialogs& dlg, QWidget* progressParent) : dlg_(dlg), progressParent_(progressParent)
{
}

FolderCopy::Answer FolderCopy::askReplace(const QString& target)
{
    if (replaceAll_)
        return Answer::Replace;
    switch (dlg_.MessageDlg(QStringLiteral("%1 is there already.\r\n\r\nReplace it?").arg(target),
                            MsgType::Confirmation, mbYes | mbYesToAll | mbNo | mbCancel)) {
    case ModalResult::Yes:
        return Answer::Replace;
    case ModalResult::YesToAll:
        replaceAll_ = true;
        return Answer::Replace;
    case ModalResult::No:
        return Answer::Skip;
    default:
        return Answer::Stop;
    }
}

bool FolderCopy::refuseLink(const std::filesystem::path& link)
{
    dlg_.MessageDlg(
        QStringLiteral("%1 is a link. The copy stops here, so that nothing is written through it.").arg(Native(link)),
        MsgType::Error, mbOK);
    return false;
}

bool FolderCopy::Run(const QString& sourceFolder, const QString& targetRoot)
{
    replaceAll_ = false;
    std::error_code error;
    const fs::path source = fs::canonical(sourceFolder.toStdString(), error);
    if (error || !fs::is_directory(source))
        throw AppError(QStringLiteral("The folder %1 is not there.").arg(QDir::toNativeSeparators(sourceFolder)));
    const fs::path root = fs::weakly_canonical(targetRoot.toStdString(), error);
    if (error)
        Fail(targetRoot.toStdString(), error);
    if (LeadsInto(root, source)) {
        dlg_.MessageDlg(QStringLiteral("%1 cannot be copied into itself (%2).").arg(Native(source), Native(root)),
                        MsgType::Error, mbOK);
        return false;
    }
    const fs::path target = root / source.filename();
    // The folder's parent, or a link to it: the copy would land on the folder itself.
    if (LeadsInto(target, source)) {
        dlg_.MessageDlg(QStringLiteral("Copying %1 into %2 would write it over itself.")
                            .arg(Native(source), QDir::toNativeSeparators(QDir::cleanPath(targetRoot))),
                        MsgType::Error, mbOK);
        return false;
    }

    std::vector<fs::directory_entry> entries;
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    if (error)
        Fail(source, error);
    // Folders before what they hold, and the same order on every run.
    std::sort(entries.begin(), entries.end());

    CopyProgress progress(QStringLiteral("Copying %1").arg(Native(source)), QStringLiteral("Cancel"), 0,
                             int(entries.size()), progressParent_);
    progress.setWindowModality(Qt::WindowModal);
    // The window is brought up below, between steps, never by its own timer:
    // that timer could fire while a question waits, put the window over the
    // question and block it there. Raised later, a question sits above it.
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    progress.setValue(0);
    QElapsedTimer running;
    running.start();
    if (fs::is_symlink(fs::symlink_status(target)))
        return refuseLink(target);
    fs::create_directories(target, error);
    if (error)
        Fail(target, error);
    int done = 0;
    for (const fs::directory_entry& entry : entries) {
        if (!progress.isVisible() && running.elapsed() >= kProgressDelayMs)
            progress.forceShow();
        progress.setValue(done++);
        if (progress.wasCanceled())
            return false;
        // Lexically: relative() would follow a link to what it names.
        const fs::path to = target / entry.path().lexically_relative(source);
        const fs::file_status status = entry.symlink_status();
        if (fs::is_directory(status)) {
            // Its files would go wherever the link leads. A link found where
            // a file goes is no such danger: the file is renamed over the link.
            if (fs::is_symlink(fs::symlink_status(to)))
                return refuseLink(to);
            fs::create_directories(to, error);
            if (error)
                Fail(to, error);
            continue;
        }
        if (!fs::is_symlink(status) && !fs::is_regular_file(status))
            continue; // sockets and pipes hold nothing to copy
        if (leaveOut_ && leaveOut_(QString::fromStdString(entry.path().string())))
            continue;
        if (fs::exists(fs::symlink_status(to))) {
            const Answer answer = askReplace(Native(to));
            if (answer == Answer::Stop)
                return false;
            if (answer == Answer::Skip)
                continue;
        }
        if (fs::is_symlink(status)) {
            const fs::path link = fs::read_symlink(entry.path(), error);
            if (error)
                Fail(entry.path(), error);
            WriteThenRename(entry.path(), to, [&link](const fs::path& t, std::error_code& e) {
                fs::create_symlink(link, t, e);
            });
        } else if (!ownCopy_ || !ownCopy_(QString::fromStdString(entry.path().string()),
                                          QString::fromStdString(to.string()))) {
            // Not copy_file: a copy it cuts short (a full disk) says only "Input/output error".
            QString reason;
            if (!AtomicFile::copy(QString::fromStdString(entry.path().string()),
                                  QString::fromStdString(to.string()), reason))
                throw AppError(QStringLiteral("Copying %1 failed: %2").arg(Native(entry.path()), reason));
        }
    }
    progress.setValue(int(entries.size()));
    return true;
}
