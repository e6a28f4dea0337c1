/*
 * Tests the password generator window and its derivation rule. The window takes a file through
 * Select, an offset and a string. On OK it derives up to 80 characters from the file's bytes,
 * shows them selected and puts them on the clipboard. Too few bytes give a message instead. Derive
 * and StartOf are also checked directly with small byte strings, along with the window's help, its
 * publisher-page link and its colours.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "ToolWindowSettings.h"
#include "common/AppError.h"
#include "platform/ui/widgets/GradientPanel.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/settings/ColourScheme.h"
#include "shell/settings/ProgramSettings.h"
#include "shell/windows/MakerAddresses.h"
#include "shell/windows/PasswordGenerator.h"
#include "shell/windows/TPWform.h"
#include "support/TestServices.h"

namespace {

// Makes count bytes that step by 37 modulo 256 from seed, so Bytes(3) is 0, 37, 74. Files of
// different sizes therefore share their opening bytes.
QByteArray Bytes(int count, int seed = 0)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += char((i * 37 + seed) % 256);
    return bytes;
}

class PasswordGeneratorWindow : public ::testing::Test {
protected:
    // Every scripted answer and message queued by a test must have been used by the time the
    // fixture is destroyed.
    ~PasswordGeneratorWindow() override { services.scripted().verifyAllConsumed(); }

    QString file(const char* name, const QByteArray& bytes)
    {
        // The file goes into the temporary directory, which is removed with the fixture.
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // Chooses path through "Select", types offset and string, presses "OK".
    QString generate(TPWform& form, const QString& path, const QString& offset, const QString& modifier = {})
    {
        // The open-file answer must be queued before Select is clicked, since the click asks the
        // scripted dialogs for it.
        services.scripted().answerOpenFile(path);
        form.SelectBtn->click();
        form.EdOffset->setText(offset);
        form.EdModifier->setText(modifier);
        form.OKbtn->click();
        return form.pwdMemo->toPlainText();
    }

    QTemporaryDir dir;
    TestServices services;
    ProgramSettings settings = ToolWindowSettings();
};

TEST_F(PasswordGeneratorWindow, TheSameFileNumberAndStringGiveTheSame80Characters)
{
    TPWform form(settings, services);
    EXPECT_FALSE(form.OKbtn->isEnabled());
    const QString path = file("hundred.bin", Bytes(100));

    const QString first = generate(form, path, "0", "Key");
    EXPECT_EQ(first.size(), 80);
    // After Select, the offset label shows the file's size in bytes.
    EXPECT_EQ(form.LblOff->text(), "Offset : Size = 100");
    EXPECT_TRUE(form.OKbtn->isEnabled());
    EXPECT_EQ(services.memoryClipboard().text(), first);
    EXPECT_EQ(form.pwdMemo->toolTip(), "PassWord (now in ClipBoard)");
    EXPECT_EQ(form.pwdMemo->textCursor().selectedText(), first);
    // An offset of 100 or 5000, one that is not a number, or an empty one each gives the same
    // password as offset 0 on this 100-byte file.
    for (const char* offset : {"100", "5000", "abc", ""}) {
        // A fresh window each time, so nothing from the first run carries over.
        TPWform again(settings, services);
        EXPECT_EQ(generate(again, path, offset, "Key"), first) << offset;
    }
    EXPECT_NE(generate(form, path, "0", "Kez"), first);
    // From offset 20 the 100-byte file still has 80 bytes, enough for the full length.
    EXPECT_EQ(generate(form, path, "20", "Key").size(), 80);
    for (const QChar c : first)
        EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() <= 0xFF);
}

TEST_F(PasswordGeneratorWindow, TooFewBytesGiveTheMessageAndKeepThePassword)
{
    TPWform form(settings, services);
    form.pwdMemo->setPlainText("earlier");
    struct Case {
        const char* name;
        int size;
        const char* offset;
    };
    // Each case leaves fewer than 32 bytes from its start: 31 in all, 10 after offset 90, and a
    // negative offset, which StartOf leaves at -1.
    const Case cases[] = {{"31 bytes", 31, "0"}, {"10 bytes left", 100, "90"}, {"negative offset", 100, "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.scripted().answerOpenFile(file(c.name, Bytes(c.size)));
        form.SelectBtn->click();
        form.EdOffset->setText(c.offset);
        services.scripted().expectMessage(TPWform::InsufficientText);
        form.OKbtn->click();
        services.scripted().verifyAllConsumed();
        EXPECT_EQ(form.pwdMemo->toPlainText(), "earlier");
    }
    // Exactly 32 bytes is enough and gives a 32-character password.
    EXPECT_EQ(generate(form, file("exactly 32", Bytes(32)), "0").size(), 32);
    EXPECT_EQ(TPWform::InsufficientText,
              "Insufficient Bytes read - Please choose another file or reduce the offset");
}

TEST(PasswordGeneratorRule, EachByteKeepsSevenBitsTakesTheStringAndStaysPrintable)
{
    struct Case {
        QByteArray bytes;
        QString modifier;
        QString expected;
    };
    const Case cases[] = {
        {"\x05", "", "%"},           // below $20 takes the $20 bit
        {"\x80", "", ","},           // Windows-1252: the euro sign, U+20AC AND $7F
        {"\xC1", "", "A"},           // the high bit goes
        {"AB", "\x01", "@C"},        // one character XORs into every byte
        {"AAA", "\x01\x02", "@C@"},  // the string starts again when used up
        {"A", QString(QChar(0x20AC)), QString(QChar(0xED))}, // a string character counts by its low byte
        {"A", "A", " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasswordGenerator::Derive(c.bytes, c.modifier), c.expected) << c.bytes.toHex().toStdString();
    // However many bytes are given, the result stops at 80 characters.
    EXPECT_EQ(PasswordGenerator::Derive(Bytes(200), "").size(), 80);
    // StartOf keeps an offset below the size, gives 0 for one equal to it, and leaves a negative
    // one as it is, which the window then refuses.
    EXPECT_EQ(PasswordGenerator::StartOf(0, 100), 0);
    EXPECT_EQ(PasswordGenerator::StartOf(99, 100), 99);
    EXPECT_EQ(PasswordGenerator::StartOf(100, 100), 0);
    EXPECT_EQ(PasswordGenerator::StartOf(-1, 100), -1);
}

TEST_F(PasswordGeneratorWindow, AFileGoneBeforeOKIsAnErrorAndTheWindowKeepsNoFileOpen)
{
    TPWform form(settings, services);
    const QString path = file("soon gone", Bytes(64));
    services.scripted().answerOpenFile(path);
    form.SelectBtn->click();
    ASSERT_TRUE(QFile::remove(path)) << "no handle of ours holds it";
    // The file is read when OK is pressed, so its removal after Select surfaces there as an
    // AppError.
    EXPECT_THROW(form.OKbtnClick(), AppError);
    // An empty answer is a cancelled Select.
    services.scripted().answerOpenFile(QString());
    form.SelectBtn->click();
    EXPECT_EQ(form.EdFile->text(), path) << "Cancel keeps the last choice";
}

TEST_F(PasswordGeneratorWindow, HelpAndTheMakersPageAndTheColours)
{
    TPWform form(settings, services);
    EXPECT_EQ(form.windowTitle(), " Password Generator");
    services.scripted().expectMessage(TPWform::HelpText);
    form.HelpBtn->click();
    EXPECT_TRUE(TPWform::HelpText.startsWith("Select a File - one that will not be changed\r\n\r\n"));
    EXPECT_TRUE(TPWform::HelpText.endsWith("just so long as you remember the inputs."));

    // A click on the body panel opens the publisher page through the shell. When opening fails,
    // the error message is shown instead.
    form.BodyPanelClick();
    EXPECT_EQ(services.recordingShell().opened, QStringList{PublisherPageAddress});
    services.recordingShell().openSucceeds = false;
    services.scripted().expectError("Exception 05: Could Not Open Web Address.");
    form.BodyPanelClick();

    // The panel paints Grad1 to Grad2, and each button paints the reverse.
    const ColourScheme scheme(settings);
    EXPECT_EQ(form.BodyPanel->startColor(), scheme.Grad1());
    EXPECT_EQ(form.BodyPanel->endColor(), scheme.Grad2());
    for (ShapeButton* b : {form.SelectBtn, form.OKbtn, form.HelpBtn, form.CloseBtn}) {
        EXPECT_EQ(b->startColor(), scheme.Grad2());
        EXPECT_EQ(b->endColor(), scheme.Grad1());
    }
    EXPECT_EQ(form.EdOffset->toolTip(), "Add any Integers (Remenber Them)");
    EXPECT_TRUE(PublisherPageAddress.contains("corvane.example"));
}

} // namespace
