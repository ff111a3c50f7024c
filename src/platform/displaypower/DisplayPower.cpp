#include "platform/displaypower/DisplayPower.h"

#include "platform/displaypower/DisplayPowerSim.h"
#include "platform/displaypower/DisplayPowerX11.h"
#include "platform/environment/Environment.h"

namespace platform {

DisplayPower& DisplayPower::current() {
  if (MachineSimulated()) return SimDisplayPower();
  return X11DisplayPower();
}

}  // namespace platform
