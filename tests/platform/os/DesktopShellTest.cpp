#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/os/DesktopShell.h"
#include "platform/os/FindCalculator.h"

namespace {

QString MakeFile(const QString& path, bool executable)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        p |= QFile::ExeOwner;
    f.setPermissions(p);
    return path;
}

// Tests move into a temporary folder to show that relative names are not
// looked up there; the folder goes, so the process must move back.
class InFolder {
public:
    explicit InFolder(const QString& folder) : before_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};

} // namespace

TEST(DesktopShell, StartsOnlyAnExecutableGivenByItsAbsolutePath)
{
    QTemporaryDir dir;
    MakeFile(dir.filePath("Novolift"), true); // there, but not by an absolute path
    const QString plain = MakeFile(dir.filePath("Notes.Txt"), false);
    DesktopShell shell;
    const InFolder here(dir.path());

    EXPECT_FALSE(shell.startProgram("Novolift", {}));
    EXPECT_FALSE(shell.startProgram("./Novolift", {}));
    EXPECT_FALSE(shell.startProgram("true", {})); // no PATH search
    EXPECT_FALSE(shell.startProgram(dir.filePath("Missing"), {}));
    EXPECT_FALSE(shell.startProgram(plain, {}));
    EXPECT_FALSE(shell.startProgram(dir.path(), {}));
    // A real start, of a program that ends at once and touches nothing.
    if (QFile::exists("/bin/true")) {
        EXPECT_TRUE(shell.startProgram("/bin/true", {"ignored"}));
    }
}

TEST(DesktopShell, HandsOnAddressesAndExistingFilesOnly)
{
    QTemporaryDir dir;
    const QString doc = MakeFile(dir.filePath("Manual.pdf"), false);
    const InFolder here(dir.path());

    const struct {
        QString given;
        QUrl expected;
    } cases[] = {
        {"http://example.com/a?b=1", QUrl("http://example.com/a?b=1")},
        {"HTTPS://example.com/", QUrl("HTTPS://example.com/")},
        {"mailto:jo@example.com", QUrl("mailto:jo@example.com")},
        {doc, QUrl::fromLocalFile(doc)},
        {"Manual.pdf", QUrl::fromLocalFile(doc)}, // relative to the current folder
        {dir.filePath("Missing.pdf"), QUrl()},
        {"", QUrl()},
        // Other schemes would start whatever handler the desktop has for them.
        {"javascript:alert(1)", QUrl()},
        {"file:///etc/passwd", QUrl()},
        {"smb://server/share", QUrl()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopShell::DocumentUrl(c.given), c.expected) << c.given.toStdString();
}

TEST(FindCalculator, TakesTheFirstInstalledCalculatorInOrderOfPreference)
{
    QTemporaryDir a, b;
    EXPECT_EQ(FindCalculator({a.path(), b.path()}), "");

    MakeFile(a.filePath("kcalc"), false); // not executable: not a program
    MakeFile(b.filePath("xcalc"), true);
    EXPECT_EQ(FindCalculator({a.path(), b.path()}), b.filePath("xcalc"));

    MakeFile(b.filePath("gnome-calculator"), true);
    EXPECT_EQ(FindCalculator({a.path(), b.path()}), b.filePath("gnome-calculator"));
}
