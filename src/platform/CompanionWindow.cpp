#include "platform/CompanionWindow.h"

#include "platform/CompanionWindowSim.h"
#include "platform/CompanionWindowSocket.h"
#include "platform/Environment.h"

namespace platform {

CompanionWindowBackend& CompanionWindowBackend::current() {
  if (MachineSimulated()) return SimCompanionWindows();
  return SocketCompanionWindows();
}

}  // namespace platform
