#include "platform/mouse/SyntheticMouseSim.h"

#include "sim/SimMachine.h"
#include "sim/SimPointer.h"

namespace platform {

namespace {

sim::PointerAction simAction(MouseAction action) {
  switch (action) {
    case MouseAction::Down: return sim::PointerAction::Down;
    case MouseAction::Up: return sim::PointerAction::Up;
    case MouseAction::DoubleClick: return sim::PointerAction::DoubleClick;
  }
  return sim::PointerAction::Down;
}

class SimMouse : public SyntheticMouse {
public:
  CursorPoint cursorPos() override {
    const sim::PointerPos p = sim::Pointer().position();
    return {p.x, p.y};
  }
  void setCursorPos(CursorPoint p) override { sim::Pointer().moveTo({p.x, p.y}); }
  void button(MouseButton which, MouseAction action) override {
    sim::Pointer().button(SimPointerButton(which), simAction(action));
  }
  void nudge() override { sim::Pointer().nudge(); }
};

}  // namespace

SyntheticMouse& SimSyntheticMouse() {
  return sim::MachinePart<SimMouse, sim::ResetStage::Backend>();
}

sim::PointerButton SimPointerButton(MouseButton which) {
  switch (which) {
    case MouseButton::Left: return sim::PointerButton::Left;
    case MouseButton::Middle: return sim::PointerButton::Middle;
    case MouseButton::Right: return sim::PointerButton::Right;
  }
  return sim::PointerButton::Left;
}

}  // namespace platform
