#include "platform/mouse/MouseButtonsSim.h"

#include "platform/mouse/SyntheticMouseSim.h"
#include "sim/SimMachine.h"
#include "sim/SimPointer.h"

namespace platform {

namespace {

class SimButtons : public MouseButtons {
public:
  bool available() override { return true; }
  bool down(MouseButton which) override {
    return sim::Pointer().buttonDown(SimPointerButton(which));
  }
};

}  // namespace

MouseButtons& SimMouseButtons() {
  return sim::MachinePart<SimButtons, sim::ResetStage::Backend>();
}

}  // namespace platform
