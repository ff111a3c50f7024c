#include "platform/capture/AbortButtons.h"

#include "platform/mouse/MouseButtons.h"

namespace platform {

AbortButtons::AbortButtons(bool left, bool right, std::function<void()> pressed)
    : left_(left), right_(right), pressed_(std::move(pressed)) {
  MouseButtons& buttons = MouseButtons::current();
  if ((!left_ && !right_) || !buttons.available()) return;
  leftWasDown_ = left_ && buttons.down(MouseButton::Left);
  rightWasDown_ = right_ && buttons.down(MouseButton::Right);
  timer_.callOnTimeout([this] { poll(); });
  timer_.start(kPollMs);
}

void AbortButtons::poll() {
  MouseButtons& buttons = MouseButtons::current();
  const bool leftDown = left_ && buttons.down(MouseButton::Left);
  const bool rightDown = right_ && buttons.down(MouseButton::Right);
  const bool pressed = (leftDown && !leftWasDown_) || (rightDown && !rightWasDown_);
  leftWasDown_ = leftDown;
  rightWasDown_ = rightDown;
  if (pressed && pressed_) pressed_();
}

}  // namespace platform
