// Compressing a capture's sound into its AVI stream's format. The platform layer has no codec of
// its own: whoever sets a compressed sound format on a capture hands over a factory of encoders
// with it (the recording window's comes from the WAV recorder's codec module).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What an encoder gives back: the codec's bytes, whole packets of it, and the sample frames a
// decoder makes of those packets (padding and the codec's delay included), which is what the
// file's sound holds.
struct AviEncodedAudio {
  std::vector<uint8_t> bytes;
  uint64_t samples = 0;

  void clear() {
    bytes.clear();
    samples = 0;
  }
};

class AviAudioEncoder {
public:
  virtual ~AviAudioEncoder() = default;
  // Compresses `frames` sample frames of interleaved 16-bit PCM, appending what the codec gives
  // back to `out` (it may hold some back). False, with error() set, when the codec fails.
  virtual bool encode(const int16_t* samples, size_t frames, AviEncodedAudio& out) = 0;
  // Compresses what is still held (the last partial block padded with silence) and ends.
  virtual bool flush(AviEncodedAudio& out) = 0;
  virtual std::string error() const = 0;
  // Sample frames a decoder gives before the first one encoded (the codec's start-up delay).
  virtual uint32_t delay() const { return 0; }
};

// An encoder into the format block `stream` (WAVEFORMATEX and its extra bytes); null with
// `error` set when the format cannot be made.
using AviAudioEncoderFactory = std::function<std::unique_ptr<AviAudioEncoder>(
    const std::vector<uint8_t>& stream, std::string* error)>;

}  // namespace platform
