#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A private file in the user's cache folder that holds what a report would
// otherwise keep in memory: a long report's prepared pages, the body of an
// export before its header is known. Made with mode 0600 from the start (in a
// folder made 0700), appended to and read back at the offsets it hands out,
// locked while open and removed when closed. A run that was killed leaves its
// files behind; the next start removes them (removeLeftovers).
class PageCacheFile {
public:
    // Raises ReportError when the file cannot be made.
    explicit PageCacheFile(const QString& folder = defaultFolder());
    ~PageCacheFile();
    PageCacheFile(const PageCacheFile&) = delete;
    PageCacheFile& operator=(const PageCacheFile&) = delete;

    const QString& path() const { return path_; }
    // The bytes appended so far.
    qint64 size() const { return written_ + buffer_.size(); }

    // Appends the bytes and returns the offset of the first. Writes are
    // buffered; a write that fails (a full disk) removes the file and raises
    // ReportError, and so does every use of the file after it.
    qint64 append(const char* data, qsizetype size);
    qint64 append(const QByteArray& bytes) { return append(bytes.constData(), bytes.size()); }
    // Writes what is buffered; raises ReportError as append does.
    void flush();
    // Reads `size` bytes from `offset` into `out`; raises ReportError when
    // they cannot be read.
    void read(qint64 offset, qsizetype size, QByteArray& out);
    // Raises the ReportError of bytes that cannot be read back, naming the
    // file and the reason ("it is cut short").
    [[noreturn]] void unreadable(const QString& reason) const;

    // The program's folder in the user's cache folder (XDG_CACHE_HOME).
    static QString defaultFolder();
    // Removes the files of runs that ended without closing them: those last
    // changed before `startedAt` (the start of this run) and not open in any
    // running program. Returns how many went.
    static int removeLeftovers(const QString& folder, const QDateTime& startedAt);

private:
    // Removes the file and raises the error; later uses raise the first one.
    [[noreturn]] void failWrite(int error);
    void writeOut(const char* data, qsizetype size);

    QString folder_;
    QString path_;
    int fd_ = -1;
    QByteArray buffer_;
    qint64 written_ = 0; // bytes in the file itself
    int failure_ = 0;    // the error of the write that failed
};
