// The X11 backend of a started program's window state. A program's windows carry its process id
// (_NET_WM_PID); for a bounded time after the start the window manager's client list is read
// from the event loop, and the first windows found with the id are minimized (WM_CHANGE_STATE),
// maximized (_NET_WM_STATE) or withdrawn, as a program asks for its own windows. Best effort: a
// program whose windows come from another process (one that forks and lets its parent end, or
// a document opener), a window without the id, and desktops other than X11 escape it.
#pragma once

#include "platform/programwindows/ProgramWindows.h"

namespace platform {

ProgramWindows& X11ProgramWindows();

}  // namespace platform
