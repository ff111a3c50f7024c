#include "platform/companion/CompanionWindow.h"

#include "platform/companion/CompanionWindowSim.h"
#include "platform/companion/CompanionWindowSocket.h"
#include "platform/environment/Environment.h"

namespace platform {

CompanionWindowBackend& CompanionWindowBackend::current() {
  if (MachineSimulated()) return SimCompanionWindows();
  return SocketCompanionWindows();
}

}  // namespace platform
