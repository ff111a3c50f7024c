#include "platform/mouse/MouseButtons.h"

#include "platform/environment/Environment.h"
#include "platform/mouse/MouseButtonsSim.h"
#include "platform/mouse/MouseButtonsX11.h"

namespace platform {

MouseButtons& MouseButtons::current() {
  if (MachineSimulated()) return SimMouseButtons();
  return X11MouseButtons();
}

}  // namespace platform
