#include "platform/mouse/SyntheticMouse.h"

#include "platform/environment/Environment.h"
#include "platform/mouse/SyntheticMouseSim.h"
#include "platform/mouse/SyntheticMouseXTest.h"

namespace platform {

SyntheticMouse& SyntheticMouse::current() {
  if (MachineSimulated()) return SimSyntheticMouse();
  return XTestSyntheticMouse();
}

}  // namespace platform
