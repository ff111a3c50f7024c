// The simulated machine's one reset: every part, the devices and the platform's simulated
// backends alike, is put back as it was made, in an order that leaves nothing behind.
#include "sim/SimMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/clipboard/ClipboardSim.h"
#include "platform/displaymode/DisplayMode.h"
#include "platform/hotkey/GlobalHotKeySim.h"
#include "platform/screen/ScreenDepth.h"
#include "platform/wavein/WaveInSim.h"
#include "sim/Bt848Card.h"
#include "sim/EventLog.h"
#include "sim/SimClock.h"
#include "sim/SimDesktop.h"
#include "sim/SimDisplay.h"
#include "sim/SimMixer.h"
#include "sim/SimPointer.h"
#include "sim/SimProcesses.h"
#include "sim/SimRegistry.h"
#include "sim/SimSystem.h"
#include "sim/SimSystemLog.h"
#include "sim/SimVideoDevices.h"

namespace {

constexpr sim::SimScreenMode kMadeMode{1024, 768, 60};

class SimMachineTest : public ::testing::Test {
protected:
  void SetUp() override { sim::ResetMachine(); }
  void TearDown() override { sim::ResetMachine(); }
};

TEST_F(SimMachineTest, EveryPartIsPutBackAsItWasMade) {
  struct Part {
    const char* name;
    std::function<void()> change;
    std::function<bool()> asMade;
  };
  const Part parts[] = {
      {"card", [] { sim::Card().setDeviceId(sim::Bt848Card::kNoDevice); },
       [] { return sim::Card().deviceId() != sim::Bt848Card::kNoDevice; }},
      {"clock", [] { sim::Clock().advance(5000); }, [] { return sim::Clock().monotonicMs() == 0; }},
      {"desktop", [] { sim::Desktop().setModes({{640, 480, 60}}); },
       [] { return sim::Desktop().currentMode() == kMadeMode; }},
      {"display", [] { sim::Display().setMonitorPower(false); },
       [] { return sim::Display().powerRequests().empty(); }},
      {"mixer", [] { sim::Mixer().setDevicePresent(false); },
       [] { return sim::Mixer().devicePresent(); }},
      {"pointer", [] { sim::Pointer().moveTo({10, 20}); },
       [] { return sim::Pointer().events().empty(); }},
      {"processes", [] { sim::Processes().install("calc"); },
       [] { return !sim::Processes().installed("calc"); }},
      {"registry", [] { sim::Registry().createKey("Software\\Vyx"); },
       [] { return !sim::Registry().keyExists("Software\\Vyx"); }},
      {"system", [] { sim::System().setCompanionRunning(true); },
       [] { return !sim::System().lockHeld(sim::SimSystem::kCompanionLockName); }},
      {"video devices", [] { sim::VideoDevices().setDeviceCount(3); },
       [] { return sim::VideoDevices().devices().size() == 1; }},
      {"card log", [] { sim::Log().add({sim::Event::Kind::Sleep, 1}); },
       [] { return sim::Log().events().empty(); }},
      {"system log", [] { sim::SystemLog().add({}); },
       [] { return sim::SystemLog().events().empty(); }},
      {"clipboard", [] { platform::SimClipboard().open(); },
       [] { return !platform::SimClipboard().isOpen(); }},
      {"screen depth", [] { platform::SimScreenDepth().setBitsPerPixel(8); },
       [] { return platform::SimScreenDepth().bitsPerPixel() == 32; }},
      {"hot key", [] { platform::SimGlobalHotKey().setHeldElsewhere(0, 'A'); },
       [] { return platform::SimGlobalHotKey().grab(0, 'A'); }},
      {"wave input", [] { platform::SimWaveInControl::current().deviceCount = 3; },
       [] { return platform::SimWaveInControl::current().deviceCount == 1; }},
  };
  for (const Part& part : parts) part.change();
  sim::ResetMachine();
  for (const Part& part : parts) EXPECT_TRUE(part.asMade()) << part.name;
}

// Putting the display mode back sets the desktop's mode, and records it; ending a process that
// still runs records its end. The reset leaves neither a changed desktop nor a record behind.
TEST_F(SimMachineTest, BackendsGoFirstAndRecordsLast) {
  sim::Desktop().setModes({{800, 600, 60}, {640, 480, 60}});
  ASSERT_TRUE(platform::DisplayMode::current().setMode({640, 480, 60}));
  sim::Processes().install("calc");
  sim::Processes().start("calc", "calc", {});

  sim::ResetMachine();

  EXPECT_FALSE(platform::DisplayMode::current().modeChanged());
  EXPECT_EQ(sim::Desktop().currentMode(), kMadeMode);
  EXPECT_TRUE(sim::Processes().processes().empty());
  EXPECT_TRUE(sim::SystemLog().events().empty());
}

}  // namespace
