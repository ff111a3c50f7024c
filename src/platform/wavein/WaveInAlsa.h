// The real wave input: an ALSA capture stream read on a thread of its own; filled blocks go to
// the main thread through queued calls.
#pragma once

#include <memory>
#include <vector>

#include "platform/wavein/WaveIn.h"

namespace platform {

std::unique_ptr<WaveIn> CreateAlsaWaveIn();

// The answers of WaveInputDevices::queryFormats for ALSA's device `deviceId`: the device is
// opened once without blocking and asked about each format the way a recording opens it
// (interleaved, the rate resampled where the device needs it), and closed again.
std::vector<int> QueryAlsaWaveInFormats(int deviceId, const std::vector<WaveInFormat>& formats);

}  // namespace platform
