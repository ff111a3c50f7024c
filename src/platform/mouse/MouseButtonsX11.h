// The real backend of the mouse buttons: the X server's pointer state (XQueryPointer's button
// mask), which holds wherever the pointer is. Without an X display (Wayland without X, offscreen)
// it is not available and no button reads as down; under XWayland the X server knows the buttons
// only while the pointer is over an X window.
#pragma once

#include <memory>

#include "platform/mouse/MouseButtons.h"

namespace platform {

// The program's one backend, with its connection kept for the program's life.
MouseButtons& X11MouseButtons();
// A backend of its own, which opens its connection at its first request (tests).
std::unique_ptr<MouseButtons> MakeX11MouseButtons();

}  // namespace platform
