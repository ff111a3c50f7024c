#include "platform/shell/Shell.h"

#include "platform/environment/Environment.h"
#include "platform/shell/ShellQt.h"
#include "platform/shell/ShellSim.h"

namespace platform {

Shell& Shell::current() {
  if (MachineSimulated()) return SimShellBackend();
  return QtShell();
}

}  // namespace platform
