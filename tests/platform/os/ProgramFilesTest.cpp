// The program's files an owner may change: the owner's copy first, the
// installed one as the fallback, writes into the owner's folder; and one
// program folder when it can be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/os/ProgramFiles.h"
#include "support/ReadOnlyFolder.h"

namespace {

class ProgramFilesTest : public ::testing::Test {
protected:
    ProgramFilesTest()
    {
        QDir().mkpath(installed + "Letters");
        QDir().mkpath(own + "Letters");
        for (const QString& file : {installed + "Logo.Jpg", installed + "RptInvoice.fr3",
                                    installed + "RptExp.fr3", installed + "Letters/ReadMe.Txt",
                                    own + "Logo.JPG", own + "RptInvoice.fr3", own + "Letters/Bas.Xls"})
            touch(file);
    }
    static void touch(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QTemporaryDir root;
    QString installed = root.path() + "/lib/quillora/";
    QString own = root.path() + "/home/.local/share/Quillora/";
};

TEST_F(ProgramFilesTest, TheOwnersCopyComesFirstInAnyLetterCaseAndTheInstalledOneIsTheFallback)
{
    const ProgramFiles files(installed, own);
    ASSERT_TRUE(files.separate());
    struct Case {
        const char* name;
        QString found;
    } cases[] = {
        {"RptInvoice.fr3", own + "RptInvoice.fr3"},
        {"RptExp.fr3", installed + "RptExp.fr3"},
        {"Logo.Jpg", own + "Logo.JPG"}, // named as the help tells the owner to
        {"Letters/Bas.Xls", own + "Letters/Bas.Xls"},
        {"Letters/ReadMe.Txt", installed + "Letters/ReadMe.Txt"},
        {"RptMissing.fr3", installed + "RptMissing.fr3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.find(c.name), c.found) << c.name;
        EXPECT_EQ(files.target(c.name), own + c.name) << c.name;
    }
}

TEST_F(ProgramFilesTest, AProgramFileSavesIntoTheOwnersFolderAndAnyOtherFileWhereItLies)
{
    const ProgramFiles files(installed, own);
    EXPECT_EQ(files.targetFor(installed + "RptExp.fr3"), own + "RptExp.fr3");
    EXPECT_EQ(files.targetFor(own + "RptInvoice.fr3"), own + "RptInvoice.fr3");
    EXPECT_EQ(files.targetFor(installed + "Letters/ReadMe.Txt"), own + "Letters/ReadMe.Txt");
    EXPECT_EQ(files.targetFor(root.path() + "/elsewhere/Rpt.fr3"), root.path() + "/elsewhere/Rpt.fr3");

    // A picture a template links by name: from a template of either place as
    // the program's files are found; beside any other template.
    EXPECT_EQ(files.linked(installed, "Logo.Jpg"), own + "Logo.JPG");
    EXPECT_EQ(files.linked(own, "RptExp.fr3"), installed + "RptExp.fr3");
    EXPECT_EQ(files.linked(root.path() + "/elsewhere", "Logo.Jpg"), root.path() + "/elsewhere/Logo.Jpg");

    EXPECT_TRUE(files.inInstalledFolder(installed + "NamesPix/"));
    EXPECT_TRUE(files.inInstalledFolder(installed.chopped(1)));
    EXPECT_FALSE(files.inInstalledFolder(own + "NamesPix/"));
    EXPECT_FALSE(files.inInstalledFolder(root.path() + "/lib/quillora-old/NamesPix/"));
    EXPECT_FALSE(files.inInstalledFolder(QString()));
}

TEST_F(ProgramFilesTest, OneProgramFolderKeepsEveryFileInIt)
{
    for (const ProgramFiles& files :
         {ProgramFiles(installed, QString()), ProgramFiles(installed, installed)}) {
        EXPECT_FALSE(files.separate());
        EXPECT_EQ(files.find("RptInvoice.fr3"), installed + "RptInvoice.fr3");
        EXPECT_EQ(files.find("Logo.Jpg"), installed + "Logo.Jpg");
        EXPECT_EQ(files.target("__Names.Txt"), installed + "__Names.Txt");
        EXPECT_EQ(files.targetFor(installed + "RptExp.fr3"), installed + "RptExp.fr3");
        EXPECT_EQ(files.linked(installed, "Logo.Jpg"), installed + "Logo.Jpg");
        EXPECT_FALSE(files.inInstalledFolder(installed + "NamesPix/"));
    }
}

TEST_F(ProgramFilesTest, TheOwnersFolderIsTakenOnlyWhenTheProgramFolderCannotBeWritten)
{
    EXPECT_EQ(ProgramFiles::OwnFolderOf(installed, own), installed);
    // Root gives up its power to write past the mode bits while the folder is read-only.
    const ReadOnlyFolder closed(installed);
    EXPECT_EQ(ProgramFiles::OwnFolderOf(installed, own), own);
    EXPECT_FALSE(QFile(installed + "probe").open(QIODevice::WriteOnly)) << "the folder is not read-only here";
}

} // namespace
