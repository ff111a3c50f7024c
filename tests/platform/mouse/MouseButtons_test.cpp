// The mouse buttons as the desktop sees them: on the simulated machine the user's presses
// anywhere on the desktop; on X the server's pointer state, pressed here through the test
// extension when the test runs with an X display (skipped without one).
#include "platform/mouse/MouseButtons.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/SimSystemFixture.h"
#include "platform/mouse/MouseButtonsSim.h"
#include "platform/mouse/MouseButtonsX11.h"
#include "platform/mouse/SyntheticMouseXTest.h"
#include "sim/SimPointer.h"

using namespace platform;

namespace {

class SimButtons : public SimSystemFixture {};

// Each button follows the user's hand and the program's synthetic events alike.
TEST_F(SimButtons, EachButtonReadsAsTheDesktopHoldsIt) {
  MouseButtons& buttons = MouseButtons::current();
  EXPECT_EQ(&buttons, &SimMouseButtons());
  EXPECT_TRUE(buttons.available());
  const struct {
    MouseButton button;
    sim::PointerButton held;
  } cases[] = {{MouseButton::Left, sim::PointerButton::Left},
               {MouseButton::Middle, sim::PointerButton::Middle},
               {MouseButton::Right, sim::PointerButton::Right}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.button));
    sim::Pointer().userButton(c.held, true);
    for (const auto& other : cases) EXPECT_EQ(buttons.down(other.button), other.held == c.held);
    sim::Pointer().userButton(c.held, false);
    EXPECT_FALSE(buttons.down(c.button));
    SyntheticMouse::current().button(c.button, MouseAction::Down);
    EXPECT_TRUE(buttons.down(c.button));
    SyntheticMouse::current().button(c.button, MouseAction::DoubleClick);
    EXPECT_FALSE(buttons.down(c.button)) << "a double click leaves it up";
  }
}

// Without an X display no button reads as down, and the desktop says it does not tell.
TEST(MouseButtonsX11, WithoutADisplayNothingIsDown) {
  std::optional<std::string> display;
  if (const char* d = std::getenv("DISPLAY")) display = d;
  unsetenv("DISPLAY");
  auto buttons = MakeX11MouseButtons();
  EXPECT_FALSE(buttons->available());
  EXPECT_FALSE(buttons->down(MouseButton::Right));
  if (display) setenv("DISPLAY", display->c_str(), 1);
}

// A button pressed through the X server reads as down wherever the pointer is.
TEST(MouseButtonsX11, AButtonPressedOnTheServerReadsAsDown) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  auto buttons = MakeX11MouseButtons();
  auto mouse = MakeXTestSyntheticMouse();
  if (!buttons->available()) GTEST_SKIP() << "the X display cannot be opened";
  mouse->setCursorPos({0, 0});
  EXPECT_FALSE(buttons->down(MouseButton::Right));
  mouse->button(MouseButton::Right, MouseAction::Down);
  const bool down = buttons->down(MouseButton::Right);
  mouse->button(MouseButton::Right, MouseAction::Up);
  EXPECT_TRUE(down);
  EXPECT_FALSE(buttons->down(MouseButton::Left));
  EXPECT_FALSE(buttons->down(MouseButton::Right));
}

}  // namespace
