/*
 * Checks that repairing the stored settings texts resets each text that fails to convert to its
 * default and names it in the returned list in field order. Each text that converts is left as
 * stored, and a second repair finds nothing more to do.
 */
#include <gtest/gtest.h>

#include "shell/settings/ProgramSettings.h"
#include "shell/settings/SettingsRepair.h"

namespace {

TEST(SettingsRepair, TextsThatDoNotConvertAreNamedAndTakeTheirDefaults)
{
    ProgramSettings s;
    s.Grad1Str = "16711680";
    s.Grad2Str = "Lime";
    s.Grad3Str = "$00bbffff";
    s.Grad4Str = "";
    s.StartColStr = "CLFUCHSIA";
    s.OwnerNameColorStr = "clBlue";
    s.OwnerNameFontStyleStr = "15";
    s.OwnerNameSizeStr = "0";
    s.ServicesColorStr = "#00FF00";
    s.ServicesFontStyleStr = "bold";
    s.ServicesSizeStr = "$0C";

    // A colour name converts only with its cl prefix, in any letter case. An empty text, a #
    // colour, a style word and a size of 0 all fail.
    EXPECT_EQ(SettingsRepair::RepairRegistryTexts(s),
              QStringList(
                  {"Grad2Str", "Grad4Str", "OwnerNameSizeStr", "ServicesColorStr", "ServicesFontStyleStr"}));
    EXPECT_EQ(s.Grad2Str, "65280");
    EXPECT_EQ(s.Grad4Str, "$00FF9191");
    EXPECT_EQ(s.OwnerNameSizeStr, "14");
    EXPECT_EQ(s.ServicesColorStr, "clGreen");
    EXPECT_EQ(s.ServicesFontStyleStr, "3");
    // What converts stays as stored.
    EXPECT_EQ(s.Grad1Str, "16711680");
    EXPECT_EQ(s.Grad3Str, "$00bbffff");
    EXPECT_EQ(s.StartColStr, "CLFUCHSIA");
    EXPECT_EQ(s.OwnerNameFontStyleStr, "15");
    EXPECT_EQ(s.ServicesSizeStr, "$0C");
    EXPECT_TRUE(SettingsRepair::RepairRegistryTexts(s).isEmpty());
}

} // namespace
