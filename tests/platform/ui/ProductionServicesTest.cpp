/*
 * Checks that MakeProductionServices fills every service, uses QtDialogs for the dialogs, leaves
 * snapToDefaultButton off, and creates a data folder under the directory named by XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/ui/ProductionServices.h"
#include "platform/ui/QtDialogs.h"

TEST(ProductionServices, BuildsEveryServiceOverTheUsersFolders)
{
    const std::unique_ptr<Services> s = MakeProductionServices();
    EXPECT_NE(dynamic_cast<QtDialogs*>(s->dialogs.get()), nullptr);
    EXPECT_NE(s->clock, nullptr);
    EXPECT_NE(s->shell, nullptr);
    EXPECT_NE(s->clipboard, nullptr);
    EXPECT_NE(s->connection, nullptr);
    EXPECT_FALSE(s->snapToDefaultButton);
    EXPECT_TRUE(QFileInfo(s->paths.dataFolder).isDir());
    EXPECT_TRUE(s->paths.dataFolder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
}
