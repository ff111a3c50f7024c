#include "platform/driver/InstallableDriver.h"

#include "platform/environment/Environment.h"
#include "platform/driver/InstallableDriverNone.h"
#include "platform/driver/InstallableDriverSim.h"

namespace platform {

InstallableDriverBackend& InstallableDriverBackend::current() {
  if (MachineSimulated()) return SimInstallableDriverBackend();
  return NoInstallableDriverBackend();
}

}  // namespace platform
