#include "platform/displaypower/DisplayPowerSim.h"

#include "sim/SimDisplay.h"
#include "sim/SimMachine.h"

namespace platform {

namespace {

class SimPower : public DisplayPower {
public:
  void setMonitorPower(bool on) override { sim::Display().setMonitorPower(on); }
};

}  // namespace

DisplayPower& SimDisplayPower() {
  return sim::MachinePart<SimPower, sim::ResetStage::Backend>();
}

}  // namespace platform
