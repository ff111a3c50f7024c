// A capture's sound from the machine's sound input (the default wave-input device), in blocks of
// a twentieth of a second; the capture's number of audio buffers is how many of them the device
// may fill while the GUI thread has not taken them.
#pragma once

#include <memory>

#include "platform/wavein/WaveIn.h"
#include "platform/capture/CaptureSequence.h"

namespace platform {

class CaptureAudioFeedWaveIn : public CaptureAudioFeed {
public:
  bool start(const AviAudioFormat& format, int buffers, Sink sink) override;
  void stop() override;

private:
  std::unique_ptr<WaveIn> device_;
};

}  // namespace platform
