// The machine's wave-input (sound recording) devices: whether there is any at all (the program
// will not start without one), their names for the recording window's device list, and the
// formats each records, for the format chooser.
#pragma once

#include <string>
#include <vector>

#include "platform/wavein/WaveIn.h"

namespace platform {

class WaveInputDevices {
public:
  virtual ~WaveInputDevices() = default;
  // True when at least one device can record.
  virtual bool anyPresent() = 0;
  // The devices' names, in the order the wave input numbers them (0, 1, ...).
  virtual std::vector<std::string> names() = 0;
  // The name of the default device (number -1).
  virtual std::string defaultName() = 0;
  // Asks device `deviceId` (-1: the default device) whether it records each of `formats`,
  // without recording: a WaveInError for each, kWaveInOk where it does, kWaveInBadFormat where
  // it refuses the format; an error about the device itself (none, busy) stands for them all.
  virtual std::vector<int> queryFormats(int deviceId,
                                        const std::vector<WaveInFormat>& formats) = 0;

  // The simulated machine's answer with a simulated card, else ALSA's.
  static WaveInputDevices& current();
};

}  // namespace platform
