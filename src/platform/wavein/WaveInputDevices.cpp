#include "platform/wavein/WaveInputDevices.h"

#include "platform/environment/Environment.h"
#include "platform/wavein/WaveInputDevicesAlsa.h"
#include "platform/wavein/WaveInputDevicesSim.h"

namespace platform {

WaveInputDevices& WaveInputDevices::current() {
  if (CardSimulated()) return SimWaveInputDevices();
  return AlsaWaveInputDevices();
}

}  // namespace platform
