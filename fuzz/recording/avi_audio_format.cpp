// Fuzzes the capture's stored sound format ("Audio Format V"): any bytes are judged without
// fault, and an accepted block is kept byte for byte and describes a sound the capture records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/capture/AviWriter.h"
#include "recording/AviSoundFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> block(data, data + size);
  platform::AviAudioFormat format;
  if (!capt::ParseAviAudioFormat(block, &format)) return 0;
  if (format.stream != block || capt::AviAudioFormatBlock(format) != block) std::abort();
  if (format.channels < 1 || format.channels > 2 || format.samplesPerSec < 8000 ||
      format.samplesPerSec > 96000 || format.blockAlign() <= 0)
    std::abort();
  // The file's headers can be made from it.
  platform::AviSoundStream stream;
  if (!platform::ReadSoundStream(format.streamBlock(), &stream)) std::abort();
  return 0;
}
