// The main of a fuzz target outside the fuzzing build: feeds the target each
// file named, and each file of each folder named, once, as libFuzzer does when
// it is given files to run rather than a corpus to grow. The tests run every
// target over its seeds this way, so a target that no longer builds, or that
// crashes, aborts or throws on a seed, fails them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdint>
#include <cstdio>

#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

QStringList InputsNamedBy(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files, QDir::Name))
        files << file.filePath();
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    // Before the application, which may take arguments of its own out of argv.
    QStringList inputs;
    for (int i = 1; i < argc; ++i)
        inputs << InputsNamedBy(QString::fromLocal8Bit(argv[i]));
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no input files found\n");
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const QString& path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // Said first, so that a crash names the input it came on.
        std::printf("%s\n", qPrintable(path));
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(inputs.size()));
    FuzzFolder().remove();
    return 0;
}
