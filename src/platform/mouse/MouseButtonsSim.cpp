#include "platform/mouse/MouseButtonsSim.h"

#include "sim/SimMachine.h"
#include "sim/SimPointer.h"

namespace platform {

namespace {

sim::PointerButton simButton(MouseButton which) {
  switch (which) {
    case MouseButton::Left: return sim::PointerButton::Left;
    case MouseButton::Middle: return sim::PointerButton::Middle;
    case MouseButton::Right: return sim::PointerButton::Right;
  }
  return sim::PointerButton::Left;
}

class SimButtons : public MouseButtons {
public:
  bool available() override { return true; }
  bool down(MouseButton which) override { return sim::Pointer().buttonDown(simButton(which)); }
};

}  // namespace

MouseButtons& SimMouseButtons() {
  return sim::MachinePart<SimButtons, sim::ResetStage::Backend>();
}

}  // namespace platform
