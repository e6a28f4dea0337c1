// The main of every test program. Before Qt starts, HOME and the XDG folders
// point into a fresh temporary folder, so no test reads or writes a real
// user's settings, data or registry store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/TestApplication.h"

// Known to cmake/TestSuites.cmake as the suite's skip code.
constexpr int kAllSkippedExitCode = 77;

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + "/quillora-test-XXXXXX");
    if (!home.isValid())
        return 2;
    const QByteArray root = home.path().toLocal8Bit();
    const QByteArray runtime = root + "/runtime";
    QDir().mkpath(QString::fromLocal8Bit(runtime));
    QFile::setPermissions(QString::fromLocal8Bit(runtime),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    ::testing::InitGoogleTest(&argc, argv);
    const std::unique_ptr<QApplication> app = CreateTestApplication(argc, argv);
    const int failed = RUN_ALL_TESTS();
    // CTest runs a whole suite in one process: the suite counts as skipped
    // only when nothing in it ran, never when a skip sits beside a failure.
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (failed == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
        return kAllSkippedExitCode;
    return failed;
}
