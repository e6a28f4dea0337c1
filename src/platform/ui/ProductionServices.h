#pragma once

#include <memory>

#include "common/Services.h"

// The Services of a real run: the system clock, Qt dialogs, the desktop's
// shell and clipboard, the operating system's network state and the user's folders.
std::unique_ptr<Services> MakeProductionServices();
