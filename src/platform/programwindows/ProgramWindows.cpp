#include "platform/programwindows/ProgramWindows.h"

#include "platform/environment/Environment.h"
#include "platform/programwindows/ProgramWindowsSim.h"
#include "platform/programwindows/ProgramWindowsX11.h"

namespace platform {

ProgramWindows& ProgramWindows::current() {
  if (MachineSimulated()) return SimProgramWindowsBackend();
  return X11ProgramWindows();
}

}  // namespace platform
