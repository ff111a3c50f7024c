#include "platform/programwindows/ProgramWindowsSim.h"

#include "sim/SimMachine.h"

namespace platform {

void SimProgramWindows::reset() {
  requests_.clear();
  fails_ = false;
}

bool SimProgramWindows::showAs(int64_t processId, ShowCommand command) {
  requests_.push_back({processId, command});
  return !fails_;
}

SimProgramWindows& SimProgramWindowsBackend() {
  return sim::MachinePart<SimProgramWindows, sim::ResetStage::Backend>();
}

}  // namespace platform
