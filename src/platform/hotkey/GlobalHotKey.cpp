#include "platform/hotkey/GlobalHotKey.h"

#include "platform/environment/Environment.h"
#include "platform/hotkey/GlobalHotKeySim.h"
#include "platform/hotkey/GlobalHotKeyX11.h"

namespace platform {

GlobalHotKey& GlobalHotKey::current() {
  if (MachineSimulated()) return SimGlobalHotKey();
  return X11GlobalHotKey();
}

}  // namespace platform
