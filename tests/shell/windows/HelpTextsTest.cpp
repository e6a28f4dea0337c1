/*
 * Checks the help texts: one item's full text line by line, the parts built from the
 * installation's paths, and how many help-menu items have any text. HelpPaths gives fixed paths so
 * the expected strings can name them exactly.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "shell/FixedPaths.h"
#include "shell/windows/HelpTexts.h"

namespace {

// Builds paths with an empty second folder for ProgramFiles. As the HelpLogo check shows, the logo
// folder is then the program folder itself.
FixedPaths HelpPaths()
{
    FixedPaths p;
    p.ProgramFolder = "/opt/quillora/";
    p.Files = ProgramFiles(p.ProgramFolder, QString());
    p.ProgName = "Quillora";
    return p;
}

QStringList HelpLines(const char* item)
{
    // Splits on CR LF, the break the texts use, so each element is one line and each empty element
    // is a blank line between paragraphs.
    return HelpTexts::Text(item, HelpPaths()).split("\r\n");
}

TEST(HelpTextsTable, TheFormulasAreQuotedInFullAfterTheHeading)
{
    EXPECT_EQ(HelpLines("HelpFormulas"), (QStringList{
                                             "FORMULAS :",
                                             "",
                                             "Annuities and loan formula used :-",
                                             "",
                                             "Borrowing : Payment = P * (R / (1 - (1 + R) ^ -n))",
                                             "",
                                             "Investing : Amount = P * ((1 + R) ^ n)",
                                             "",
                                             "Annuity - Rising : FV = PMT * (((1 + R) ^ n - 1) / R)",
                                             "",
                                             "Annuity - Sinking : PMT = FV * (R / ((1 + R) ^ n - 1))",
                                         }));
}

TEST(HelpTextsTable, TheComputedPartsNameThisInstallation)
{
    const QString beginners = HelpTexts::Text("HelpBeginners", HelpPaths());
    EXPECT_TRUE(beginners.contains("Manuals (Rtf files) are found in the folder /opt/quillora/Letters"));
    EXPECT_TRUE(beginners.contains("Records in Key Fields (Primary Indexes) must be unique. "));

    const QStringList logo = HelpLines("HelpLogo");
    // This instruction line is fixed text; only the line after the note is built from the paths.
    const qsizetype at = logo.indexOf(
        "Name it \"Logo.JPG\" and put it in the \\Program Files\\Quillora  directory,  replacing the existing  "
        "Logo.JPG  file.");
    // On failure the whole text is printed, so the lines it really has can be seen.
    ASSERT_GE(at, 0) << logo.join("\n").toStdString();
    EXPECT_EQ(logo.mid(at + 1),
              (QStringList{" (You may wish to just move the original file so as not to lose it.)",
                           "On this computer that folder is /opt/quillora/"}));
    EXPECT_TRUE(HelpTexts::Text("HelpRepairFaults", HelpPaths()).contains("/opt/quillora/Repair folder."));
    const QString splash = HelpTexts::Text("SplashScreen1", HelpPaths());
    EXPECT_TRUE(splash.contains("/opt/quillora/Quillora"));
    EXPECT_TRUE(splash.contains("/opt/quillora/ Letters."));

    // Installed for every user, the logo goes into the owner's own folder.
    FixedPaths installed = HelpPaths();
    // Given a per-user data folder, the logo line names that folder instead of the program folder.
    installed.Files = ProgramFiles(installed.ProgramFolder, "/home/ann/.local/share/Quillora/");
    EXPECT_TRUE(HelpTexts::Text("HelpLogo", installed)
                    .endsWith("On this computer that folder is /home/ann/.local/share/Quillora/"));
}

TEST(HelpTextsTable, ItemsWithoutATextGiveNone)
{
    int withText = 0;
    // Counts the items whose text is not empty. The other nine of the 33, such as HelpKeyFields,
    // give an empty text.
    for (const HelpTexts::Item& item : HelpTexts::HelpMenu())
        withText += HelpTexts::Text(item.name, HelpPaths()).isEmpty() ? 0 : 1;
    EXPECT_EQ(HelpTexts::HelpMenu().size(), 33u);
    EXPECT_EQ(withText, 24);
    EXPECT_TRUE(HelpTexts::Text("HelpKeyFields", HelpPaths()).isEmpty());
    // An unknown name also gives an empty text rather than failing.
    EXPECT_TRUE(HelpTexts::Text("NoSuchItem", HelpPaths()).isEmpty());
}

} // namespace
