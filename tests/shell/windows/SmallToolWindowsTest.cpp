/*
 * Tests the about box, the kernel release parser, the Internet connection check window and its
 * state names, and checks that four small tool windows are wide enough for their titles. Each
 * window is built from ToolWindowSettings and from TestServices, so memory, network state and
 * addresses come from the test. The about box reads a memory file the test writes, and the
 * connection window asks a stub that records each address.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ToolWindowSettings.h"
#include "platform/os/FileVersion.h"
#include "platform/os/SystemInfo.h"
#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/windows/MakerAddresses.h"
#include "shell/windows/TAboutForm.h"
#include "shell/windows/TNetConnectForm.h"
#include "shell/windows/TPWform.h"
#include "shell/windows/TPasswordDlg.h"
#include "support/TestServices.h"

namespace {

TEST(AboutBox, ShowsTheVersionTheMemoryInKilobytesAndTheSystem)
{
    // A meminfo file of the test's own, so the memory shown does not depend on the machine running
    // the test.
    QTemporaryDir dir;
    const QString memInfo = dir.filePath("meminfo");
    QFile out(memInfo);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("MemTotal:        8388608 kB\nMemFree:         1000 kB\n");
    out.close();
    // SystemInfo reads the total from this path instead of the system's memory file.
    const SystemInfo system(memInfo, {});
    const ProgramSettings settings = ToolWindowSettings();

    TAboutForm form(settings, system);
    form.show();
    // The file's 8388608 kB times 1024 gives 8589934592 bytes.
    EXPECT_EQ(system.totalPhysicalMemory(), 8589934592ull);
    // The label shows the kilobytes with thousands separators and a capital KB, not the file's
    // "kB".
    EXPECT_EQ(form.PhysMem->text(), "8,388,608 KB");
    EXPECT_EQ(form.VerLab->text(), GetVersionText());
    // The system label is the kernel name, one space, then major.minor, such as "Linux 6.1".
    EXPECT_TRUE(QRegularExpression("^\\S+ \\d+\\.\\d+$").match(form.OS->text()).hasMatch()) << form.OS->text().toStdString();
    EXPECT_EQ(form.OS->text().section(' ', 0, 0), system.kernelVersion().name);
    EXPECT_EQ(form.windowTitle(), " About this Software");
    EXPECT_EQ(form.size(), QSize(644, 523));
    const ColourScheme scheme(settings);
    EXPECT_EQ(form.CloseBtn->startColor(), scheme.Grad2());
    EXPECT_EQ(form.BodyPanel->startColor(), scheme.Grad1());
    // MemoryText takes bytes and whole kilobytes are shown. 1023 bytes is under one kilobyte and
    // gives no number, only " KB". 2048 * 1024 + 1023 bytes rounds down to "2,048 KB".
    EXPECT_EQ(TAboutForm::MemoryText(1023), " KB");
    EXPECT_EQ(TAboutForm::MemoryText(2048 * 1024 + 1023), "2,048 KB");
    form.CloseBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(KernelVersionOf, ReadsTheMajorAndMinorOfARelease)
{
    // "6.1.0-28-amd64" gives major 6 and minor 1. A release with no leading numbers, such as
    // "weird", gives 0 and 0.
    const KernelVersion v = SystemInfo::ParseKernelRelease("Linux", "6.1.0-28-amd64");
    EXPECT_EQ(v.name, "Linux");
    EXPECT_EQ(v.major, 6);
    EXPECT_EQ(v.minor, 1);
    const KernelVersion odd = SystemInfo::ParseKernelRelease("Linux", "weird");
    EXPECT_EQ(odd.major, 0);
    EXPECT_EQ(odd.minor, 0);
}

class ConnectionCheck : public ::testing::Test {
protected:
    // Every line of the answer box, top to bottom, so a whole check can be compared at once.
    QStringList lines(TNetConnectForm& form)
    {
        QStringList all;
        for (int i = 0; i < form.AnsBox->count(); ++i)
            all << form.AnsBox->item(i)->text();
        return all;
    }
    TestServices services;
    QStringList asked;
    bool answer = true;
};

TEST_F(ConnectionCheck, ConnectedChecksTheAddressAndOfflineDoesNot)
{
    // The stub records each address it is asked about and answers with `answer`, which the test
    // changes between clicks.
    TNetConnectForm form(services, [this](const QString& url) {
        asked << url;
        return answer;
    });
    EXPECT_EQ(form.windowTitle(), "Check Internet Connection");
    EXPECT_EQ(form.BtnCheck->text(), "Check  Connection");
    EXPECT_EQ(form.EditURL->currentText(), TestAddresses.first());
    EXPECT_TRUE(form.EditURL->isEditable());
    const QString rule = "==================";

    form.BtnCheck->click();
    // A connected check writes a blank line, a rule, the state, the flag name, the verdict on the
    // address, then a rule.
    EXPECT_EQ(lines(form), (QStringList{"", rule, "Connected", "INTERNET_CONNECTION_LAN", "URL is Valid", rule}));
    EXPECT_EQ(asked, QStringList{TestAddresses.first()});

    // Now the address is reported as failing, and the typed text, not a listed address, must be
    // the one asked.
    answer = false;
    form.EditURL->setEditText("http://typed.example/");
    form.BtnCheck->click();
    EXPECT_EQ(lines(form).at(4), "URL is InValid");
    EXPECT_EQ(asked.last(), "http://typed.example/");

    // Offline: the check leaves out the address line and never calls the stub.
    services.fixedConnection().set(false);
    form.BtnCheck->click();
    EXPECT_EQ(lines(form), (QStringList{"", rule, "Not Connected", "INTERNET_CONNECTION_OFFLINE", rule}));
    EXPECT_EQ(asked.size(), 2) << "no address is asked while offline";
    // The busy cursor set during a check is removed again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ConnectedStateTextOf, NamesEachFlagAndShowsAnyOtherValue)
{
    // Each single flag has a name. Two flags together (2 | 64 = 66) or no flag at all fall back to
    // "ConnectedState=" and the number.
    const std::pair<unsigned, const char*> cases[] = {
        {1, "INTERNET_CONNECTION_MODEM"},   {2, "INTERNET_CONNECTION_LAN"},
        {4, "INTERNET_CONNECTION_PROXY"},   {8, "INTERNET_CONNECTION_MODEM_BUSY"},
        {32, "INTERNET_CONNECTION_OFFLINE"}, {64, "INTERNET_CONNECTION_CONFIGURED"},
        {2 | 64, "ConnectedState=66"},       {0, "ConnectedState=0"},
    };
    for (const auto& [flags, text] : cases)
        EXPECT_EQ(TNetConnectForm::ConnectedStateText(flags), text);
}

} // namespace

TEST(SmallToolWindows, EachIsWideEnoughForItsWholeTitle)
{
    // " Password  Required" was cut in a 212-pixel window.
    ProgramSettings settings = ToolWindowSettings();
    TestServices services;
    TPasswordDlg password(settings, services.dlg());
    TPWform generator(settings, services);
    const SystemInfo system;
    TAboutForm about(settings, system);
    TNetConnectForm connection(services, [](const QString&) { return true; });
    // Each window is shown and events are processed, so its width is the laid-out one before it is
    // measured.
    for (QWidget* window : std::initializer_list<QWidget*>{&password, &generator, &about, &connection}) {
        window->show();
        QCoreApplication::processEvents();
        // The width is measured in the bold form of the window's font.
        QFont titleFont = window->font();
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        // Room for the title and for the icon and three buttons beside it.
        EXPECT_GE(window->width(), metrics.horizontalAdvance(window->windowTitle()) + 6 * metrics.height())
            << window->windowTitle().toStdString();
        window->hide();
    }
}
