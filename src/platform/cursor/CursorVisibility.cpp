#include "platform/cursor/CursorVisibility.h"

#include "platform/cursor/CursorVisibilityQt.h"
#include "platform/cursor/CursorVisibilitySim.h"
#include "platform/environment/Environment.h"

namespace platform {

CursorVisibility& CursorVisibility::current() {
  if (MachineSimulated()) return SimCursorVisibility();
  return QtCursorVisibility();
}

}  // namespace platform
