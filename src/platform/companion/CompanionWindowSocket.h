// The real backend of companion windows: a local socket per window, watched by the event loop.
#pragma once

#include "platform/companion/CompanionWindow.h"

namespace platform {

CompanionWindowBackend& SocketCompanionWindows();

}  // namespace platform
