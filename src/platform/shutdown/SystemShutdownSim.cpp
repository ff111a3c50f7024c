#include "platform/shutdown/SystemShutdownSim.h"

#include "sim/SimMachine.h"
#include "sim/SimSystem.h"

namespace platform {

namespace {

class SimShutdown : public SystemShutdown {
public:
  bool powerOff() override { return sim::System().powerOff(); }
};

}  // namespace

SystemShutdown& SimSystemShutdown() {
  return sim::MachinePart<SimShutdown, sim::ResetStage::Backend>();
}

}  // namespace platform
