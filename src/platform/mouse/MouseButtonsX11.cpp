#include "platform/mouse/MouseButtonsX11.h"

#include <X11/Xlib.h>

#include "platform/x11/X11ErrorTrap.h"

namespace platform {

namespace {

unsigned buttonMask(MouseButton which) {
  switch (which) {
    case MouseButton::Left: return Button1Mask;
    case MouseButton::Middle: return Button2Mask;
    case MouseButton::Right: return Button3Mask;
  }
  return Button1Mask;
}

// One connection for the program's life: a capture reads the buttons many times a second.
class X11Buttons : public MouseButtons {
public:
  ~X11Buttons() override {
    if (display_) XCloseDisplay(display_);
  }

  bool available() override { return display() != nullptr; }

  bool down(MouseButton which) override {
    Display* d = display();
    if (!d) return false;
    ScopedErrorTrap trap;
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    // The mask holds on any screen the pointer is on, whichever window is under it.
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &x, &y, &wx, &wy, &mask);
    return (mask & buttonMask(which)) != 0;
  }

private:
  // Opened at the first request and kept; null for good when there is no display then.
  Display* display() {
    if (!tried_) {
      tried_ = true;
      display_ = XOpenDisplay(nullptr);
    }
    return display_;
  }

  bool tried_ = false;
  Display* display_ = nullptr;
};

}  // namespace

MouseButtons& X11MouseButtons() {
  static X11Buttons buttons;
  return buttons;
}

std::unique_ptr<MouseButtons> MakeX11MouseButtons() { return std::make_unique<X11Buttons>(); }

}  // namespace platform
