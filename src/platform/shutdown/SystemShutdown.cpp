#include "platform/shutdown/SystemShutdown.h"

#include "platform/environment/Environment.h"
#include "platform/shutdown/SystemShutdownLogind.h"
#include "platform/shutdown/SystemShutdownSim.h"

namespace platform {

SystemShutdown& SystemShutdown::current() {
  if (MachineSimulated()) return SimSystemShutdown();
  return LogindSystemShutdown();
}

}  // namespace platform
