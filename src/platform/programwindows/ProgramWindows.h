// How a started program's first windows are shown: normally, minimized, maximized or hidden, as
// the one who started it asked. The real backend finds the windows on X11 and asks the window
// manager; the simulated one records what it was asked.
#pragma once

#include <cstdint>

namespace platform {

enum class ShowCommand { kNormal, kMinimized, kMaximized, kHidden };

class ProgramWindows {
public:
  virtual ~ProgramWindows() = default;

  // The first top-level windows of process `processId` are shown as `command` once they appear.
  // It returns at once; the windows are looked for in the background for a bounded time. False
  // when this desktop offers no way to do it (no X11 display); kNormal asks nothing and is true.
  virtual bool showAs(int64_t processId, ShowCommand command) = 0;

  // The simulated machine's record on the simulated machine, else the X11 display's windows.
  static ProgramWindows& current();
};

}  // namespace platform
