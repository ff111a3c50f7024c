#include "platform/cursor/CursorVisibilitySim.h"

#include "sim/SimDesktop.h"
#include "sim/SimMachine.h"

namespace platform {

namespace {

class SimCursor : public CursorVisibility {
public:
  int showCursor(bool show) override { return sim::Desktop().showCursor(show); }
};

}  // namespace

CursorVisibility& SimCursorVisibility() {
  return sim::MachinePart<SimCursor, sim::ResetStage::Backend>();
}

}  // namespace platform
