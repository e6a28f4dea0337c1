#include "platform/report/export/ExportFile.h"

#include <QDateTime>

#include "platform/report/ReportError.h"

// A write-only device over the file: a writer that ignores a failed write
// (the PDF writer does) still leaves the failure for commit() to report.
class ExportFile::Device : public QIODevice {
public:
    explicit Device(AtomicFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (file_.append(data, qsizetype(size)))
            return size;
        setErrorString(file_.error());
        return -1;
    }

private:
    AtomicFile& file_;
};

ExportFile::ExportFile(const QString& path) : path_(path), file_(path)
{
    // What an export killed before its end left beside the file goes once
    // the same file is exported again: no start-up looks in the folders the
    // user exports to.
    AtomicFile::removeLeftovers(path, QDateTime::currentDateTime());
    if (!file_.open())
        throw ReportError(QStringLiteral("Cannot create file \"%1\": %2").arg(path, file_.error()));
}

ExportFile::~ExportFile() = default;

QIODevice& ExportFile::device()
{
    if (!device_)
        device_ = std::make_unique<Device>(file_);
    return *device_;
}

void ExportFile::fail() const
{
    throw ReportError(QStringLiteral("Cannot write file \"%1\": %2").arg(path_, file_.error()));
}

void ExportFile::write(const QByteArray& bytes)
{
    if (!file_.append(bytes))
        fail();
}

void ExportFile::commit()
{
    if (!file_.commit())
        fail();
}
