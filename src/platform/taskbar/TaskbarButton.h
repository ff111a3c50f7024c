// Whether a top-level window has a button on the desktop's taskbar. On Windows an owned window
// has none; an X11 window manager and its taskbar go by the window's _NET_WM_STATE_SKIP_TASKBAR
// state instead, which Qt does not set. The wish is kept on the window itself, so that it holds
// on every platform (the offscreen one of the tests included) and comes back whenever the window
// is shown again (a new owner or a new frame takes the window off the screen, and an X11 window
// manager removes a window's states when it lets the window go).
#pragma once

class QWidget;

namespace platform {

// Takes the window off the taskbar (skip) or gives it its button again.
void SetSkipTaskbar(QWidget* window, bool skip);

// Whether the window asks to stay off the taskbar.
bool SkipsTaskbar(const QWidget* window);

}  // namespace platform
