#include "platform/displaymode/DisplayModeSim.h"

#include "sim/SimDesktop.h"
#include "sim/SimMachine.h"

namespace platform {

namespace {

class SimMode : public DisplayMode {
public:
  // The machine's reset: the desktop back in the mode it had before the program changed it.
  void reset() { restore(); }

  std::optional<ScreenMode> currentMode() override {
    sim::SimScreenMode m = sim::Desktop().currentMode();
    return ScreenMode{m.width, m.height, m.refreshHz};
  }
  bool modeChangePossible() override { return sim::Desktop().modeChangePossible(); }

protected:
  bool applyMode(const ScreenMode& m) override {
    return sim::Desktop().setMode(m.width, m.height, m.refreshHz);
  }
  bool saveOriginal() override {
    saved_ = sim::Desktop().currentMode();
    return true;
  }
  bool restoreOriginal() override {
    sim::Desktop().restore(saved_);
    return true;
  }
  void restoreInEmergency() noexcept override { sim::Desktop().restoreFromHandler(saved_); }

private:
  sim::SimScreenMode saved_;
};

}  // namespace

DisplayMode& SimDisplayMode() {
  return sim::MachinePart<SimMode, sim::ResetStage::Backend>();
}

}  // namespace platform
