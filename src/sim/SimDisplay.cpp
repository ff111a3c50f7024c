#include "sim/SimDisplay.h"

#include "sim/SimMachine.h"

namespace sim {

void SimDisplay::setMonitorPower(bool on) {
  requests_.push_back(on);
  if (powerManagement_) monitorOn_ = on;
}

SimDisplay& Display() {
  return MachinePart<SimDisplay>();
}

}  // namespace sim
