// The desktop's work area: the part of the screen that the desktop leaves to windows, without
// the taskbars, panels and docks that reserve a strip along an edge. A window placed over such
// a strip hides the taskbar and its tray icons, and the user can no longer reach them.
#pragma once

#include <optional>

namespace platform {

struct DesktopRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const DesktopRect&) const = default;
};

class WorkArea {
public:
  virtual ~WorkArea() = default;
  // The work area in desktop coordinates; nothing when there is no screen to ask, or when the
  // desktop names no room at all.
  virtual std::optional<DesktopRect> workArea() = 0;

  // The simulated desktop on the simulated machine, else the screens Qt knows.
  static WorkArea& current();
};

// The simulated desktop's work area (sim::Desktop().workArea()).
WorkArea& SimWorkArea();
// The desktop's own (QScreen::availableVirtualGeometry: on X11 what _NET_WORKAREA leaves, the
// room the window manager keeps free of panels and docks by their struts).
WorkArea& QtWorkArea();

}  // namespace platform
