// The Office page's share of the settings file: the company name, the tax
// number and the two fonts, shown at start and handed back before the write.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/ColorText.h"
#include "common/FontStyle.h"
#include "records/office/EditFont.h"
#include "records/office/OfficePage.h"
#include "shell/settings/ProgramSettings.h"
#include "support/TestServices.h"

namespace {

// The page is built from the settings and the test services' dialogs, so member order makes both
// exist before it.
class OfficeDetail : public ::testing::Test {
protected:
    TestServices services;
    ProgramSettings settings;
    OfficePage office{settings, *services.dialogs};
};

TEST_F(OfficeDetail, TheCompanyTheTaxNumberAndBothFontsShowAndComeBack)
{
    settings.Company = "Your Company";
    settings.ABN = "51 824 753 556";
    settings.CompanyFont = {"Arial", 10, Qt::blue, fsItalic};
    settings.OthersFont = {"Arial", 10, Qt::red, 0};
    // Both calls are needed: ShowDetail fills the texts, and ShowFonts applies the company font to
    // Co and the others font to the remaining edits.
    office.ShowDetail(settings);
    office.ShowFonts(settings);

    EXPECT_EQ(office.Co->text(), "Your Company");
    EXPECT_EQ(office.ABN->text(), "51 824 753 556");
    EXPECT_EQ(office.Co->font().family(), "Arial");
    EXPECT_EQ(office.Co->font().pointSize(), 10);
    EXPECT_TRUE(office.Co->font().italic());
    EXPECT_FALSE(office.Co->font().bold());
    EXPECT_EQ(EditFont::ColourText(office.Co), "clBlue");
    for (const QLineEdit* edit : office.OtherEdits())
        EXPECT_EQ(EditFont::ColourText(edit), "clRed") << edit->objectName().toStdString();
    EXPECT_EQ(EditFont::ColourText(office.OwnerName), "clBlack"); // a font of the registry's

    office.Co->setText("Corvane Software");
    office.ABN->setText("51 824");
    QFont bold = office.CoDet->font();
    bold.setBold(true);
    bold.setPointSize(12);
    office.CoDet->setFont(bold);
    // A fresh settings object shows that StoreDetailInto writes each checked field itself, rather
    // than relying on values already present.
    ProgramSettings stored;
    office.StoreDetailInto(stored);
    EXPECT_EQ(stored.Company, "Corvane Software");
    EXPECT_EQ(stored.ABN, "51 824");
    // The company font keeps its italic style and blue from the show. The others font takes its
    // size and bold from CoDet but keeps red, so CoDet's font speaks for the group.
    EXPECT_EQ(stored.CompanyFont.style, fsItalic);
    EXPECT_EQ(QColorText(stored.CompanyFont.colour), "clBlue");
    EXPECT_EQ(stored.OthersFont.size, 12);
    EXPECT_EQ(stored.OthersFont.style, fsBold);
    EXPECT_EQ(QColorText(stored.OthersFont.colour), "clRed");
}

} // namespace
