// The folder copy's progress window and its replace question, as the real
// boxes show them: which one is up, which one is above, and that the
// question's buttons take the click while the copy waits for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/ui/FolderCopy.h"
#include "platform/ui/QtDialogs.h"

namespace {

void WriteCopiedFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// What the screen held while the question waited.
struct QuestionSeen {
    bool came = false;
    bool progressUp = false;
    bool aboveProgress = false; // the question's window is the progress window's own
    bool takesInput = false;    // the question is the window that modality leaves open
    bool onScreen = false;
};

QProgressDialog* ProgressWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<QProgressDialog*>(w))
            return progress;
    return nullptr;
}

// Once a replace question is up and has waited waitMs (long enough for any
// timer to bring the progress up over it), looks at the windows and clicks
// the question's button of that caption.
void WhenQuestionUp(QuestionSeen& seen, const QString& button, int waitMs, int triesLeft = 500)
{
    QTimer::singleShot(10, [&seen, button, waitMs, triesLeft] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!question) {
            if (triesLeft > 0)
                WhenQuestionUp(seen, button, waitMs, triesLeft - 1);
            else
                ADD_FAILURE() << "no question came";
            return;
        }
        QEventLoop waiting;
        QTimer::singleShot(waitMs, &waiting, &QEventLoop::quit);
        waiting.exec();
        seen.came = true;
        QProgressDialog* progress = ProgressWindow();
        seen.progressUp = progress && progress->isVisible();
        seen.aboveProgress =
            progress && question->windowHandle()->transientParent() == progress->windowHandle();
        seen.takesInput = QGuiApplication::modalWindow() == question->windowHandle();
        seen.onScreen = question->screen()->availableGeometry().contains(question->frameGeometry());
        for (QAbstractButton* b : question->buttons())
            if (b->text().remove('&') == button && b->isVisible() && b->isEnabled())
                b->click();
    });
}

class FolderCopyWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(source);
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            WriteCopiedFile(source + '/' + name, QByteArray("new ") + name);
        QDir().mkpath(target + "/Src");
        main.resize(800, 600);
        main.show();
    }

    QTemporaryDir dir;
    const QString source = dir.filePath("Src");
    const QString target = dir.filePath("T");
    QWidget main;
    QtDialogs dialogs;
};

TEST_F(FolderCopyWindows, AQuestionAtTheStartKeepsTheProgressWindowDownWhileItWaits)
{
    WriteCopiedFile(target + "/Src/a.txt", "old");
    QuestionSeen seen;
    WhenQuestionUp(seen, "Yes", 900);

    FolderCopy copy(dialogs, &main);
    EXPECT_TRUE(copy.Run(source, target));

    ASSERT_TRUE(seen.came);
    EXPECT_FALSE(seen.progressUp);
    EXPECT_TRUE(seen.takesInput);
    EXPECT_TRUE(seen.onScreen);
    QFile a(target + "/Src/a.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "new a.txt");
}

TEST_F(FolderCopyWindows, AQuestionWhileTheProgressIsUpSitsAboveItAndItsCancelStopsTheCopy)
{
    WriteCopiedFile(target + "/Src/b.txt", "old");
    FolderCopy copy(dialogs, &main);
    // The first file takes long enough for the progress window to come up.
    copy.setOwnCopy([](const QString& from, const QString&) {
        if (from.endsWith("a.txt"))
            QThread::msleep(700);
        return false;
    });
    QuestionSeen seen;
    WhenQuestionUp(seen, "Cancel", 100);

    EXPECT_FALSE(copy.Run(source, target));

    ASSERT_TRUE(seen.came);
    EXPECT_TRUE(seen.progressUp);
    EXPECT_TRUE(seen.aboveProgress);
    EXPECT_TRUE(seen.takesInput);
    EXPECT_TRUE(seen.onScreen);
    EXPECT_FALSE(QFile::exists(target + "/Src/c.txt"));
    EXPECT_EQ(ProgressWindow(), nullptr);
}

} // namespace
