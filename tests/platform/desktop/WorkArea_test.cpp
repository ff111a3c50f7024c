// The simulated desktop's work area: the whole screen without a taskbar, the room a taskbar
// leaves, and that room on the screen of the current mode.
#include "platform/desktop/WorkArea.h"

#include "platform/SimSystemFixture.h"
#include "sim/SimDesktop.h"

using namespace platform;

namespace {

class SimWorkAreaTest : public SimSystemFixture {};

TEST_F(SimWorkAreaTest, TheRoomFollowsTheTaskbarAndTheMode) {
  ASSERT_EQ(&WorkArea::current(), &SimWorkArea());
  struct Case {
    const char* what;
    std::optional<sim::SimRect> taskbarRoom;  // none: no taskbar
    int modeWidth, modeHeight;
    std::optional<DesktopRect> room;
  };
  const Case cases[] = {
      {"no taskbar: the whole screen", std::nullopt, 1024, 768, DesktopRect{0, 0, 1024, 768}},
      {"a taskbar at the bottom", sim::SimRect{0, 0, 1024, 738}, 1024, 768,
       DesktopRect{0, 0, 1024, 738}},
      {"a taskbar at the left", sim::SimRect{40, 0, 984, 768}, 1024, 768,
       DesktopRect{40, 0, 984, 768}},
      {"a smaller mode cuts the room", sim::SimRect{0, 0, 1024, 738}, 640, 480,
       DesktopRect{0, 0, 640, 480}},
      {"a room off the screen is none", sim::SimRect{700, 0, 300, 768}, 640, 480, std::nullopt},
  };
  for (const Case& c : cases) {
    sim::ResetMachine();
    if (c.taskbarRoom) sim::Desktop().setWorkArea(*c.taskbarRoom);
    ASSERT_TRUE(sim::Desktop().setMode(c.modeWidth, c.modeHeight, 60)) << c.what;
    EXPECT_EQ(WorkArea::current().workArea(), c.room) << c.what;
  }
  sim::ResetMachine();
  EXPECT_EQ(WorkArea::current().workArea(), (DesktopRect{0, 0, 1024, 768})) << "reset";
}

}  // namespace
