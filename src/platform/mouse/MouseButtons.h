// The mouse buttons as the whole desktop sees them: whether a button is held down now, wherever
// the pointer is (on one of the program's windows, on another program's, on the desktop).
// Windows' capture driver reads the buttons this way to let a click anywhere end a capture.
#pragma once

#include "platform/mouse/SyntheticMouse.h"

namespace platform {

class MouseButtons {
public:
  virtual ~MouseButtons() = default;

  // Whether the desktop tells the buttons' state at all; without (no X display: Wayland,
  // offscreen) down() is always false.
  virtual bool available() = 0;
  virtual bool down(MouseButton which) = 0;

  // The simulated desktop on the simulated machine, else the X server's.
  static MouseButtons& current();
};

}  // namespace platform
