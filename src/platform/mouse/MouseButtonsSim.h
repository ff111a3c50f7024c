// The simulated backend of the mouse buttons: the simulated desktop's pointer (sim::Pointer())
// holds them; a test presses one anywhere with userButton.
#pragma once

#include "platform/mouse/MouseButtons.h"

namespace platform {

MouseButtons& SimMouseButtons();

}  // namespace platform
