/*
 * Builds the Services of a real run, each part owned by the returned object, with the paths taken
 * from the current user.
 */
#include "platform/ui/ProductionServices.h"

#include "platform/os/DesktopShell.h"
#include "platform/os/NetworkState.h"
#include "platform/os/SystemClipboard.h"
#include "platform/os/UserFolders.h"
#include "platform/ui/QtDialogs.h"

std::unique_ptr<Services> MakeProductionServices()
{
    auto services = std::make_unique<Services>();
    services->paths = AppPathsForCurrentUser();
    services->dialogs = std::make_unique<QtDialogs>();
    services->clock = std::make_unique<SystemClock>();
    services->shell = std::make_unique<DesktopShell>();
    services->clipboard = std::make_unique<SystemClipboard>();
    services->connection = std::make_unique<NetworkState>();
    // Left off in a real run.
    services->snapToDefaultButton = false;
    return services;
}
