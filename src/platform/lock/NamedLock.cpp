#include "platform/lock/NamedLock.h"

#include "platform/environment/Environment.h"
#include "platform/lock/NamedLockFiles.h"
#include "platform/lock/NamedLockSim.h"

namespace platform {

NamedLockBackend& NamedLockBackend::current() {
  if (MachineSimulated()) return SimNamedLockBackend();
  return FileNamedLockBackend();
}

}  // namespace platform
