// The simulated backend of companion windows: the window exists in the simulated session
// (sim::System().openWindow), so that the program's own posts to its name arrive.
#pragma once

#include "platform/companion/CompanionWindow.h"

namespace platform {

CompanionWindowBackend& SimCompanionWindows();

}  // namespace platform
