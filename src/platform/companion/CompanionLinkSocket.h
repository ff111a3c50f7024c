// The real backend of companion messages: a local (AF_UNIX) stream connection to the socket named
// after the window, carrying one record (see CompanionLink.h). The socket lives where QLocalServer
// puts one of that name: the name itself when it is an absolute path, else the name in the
// temporary folder. No listening socket means no window: nothing is sent. Blocking only for short
// limits, so it needs no event loop and works on any thread.
#pragma once

#include <string>

#include "platform/companion/CompanionLink.h"

namespace platform {

CompanionLink& SocketCompanionLink();

// Where the socket of a window of that name lives.
std::string CompanionSocketPath(const std::string& name);

}  // namespace platform
