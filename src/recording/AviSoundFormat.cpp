#include "recording/AviSoundFormat.h"

#include "recording/WaveFormat.h"

namespace capt {

bool ParseAviAudioFormat(const std::vector<uint8_t>& block, platform::AviAudioFormat* format) {
  if (!DescribedWaveFormat(block)) return false;
  const WaveFormatFields f = ReadWaveFormat(block);
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.formatTag == kWaveFormatPcm) {
    if (f.bitsPerSample % 8 != 0 || f.bitsPerSample < 8 || f.bitsPerSample > 32 ||
        f.samplesPerSec < 8000 || f.samplesPerSec > 96000 ||
        f.blockAlign != f.channels * f.bitsPerSample / 8)
      return false;
  }
  // A compressed stream is made from 16-bit PCM of its rate and channels.
  const int bits = f.formatTag == kWaveFormatPcm ? f.bitsPerSample : 16;
  *format = {f.channels, int(f.samplesPerSec), bits, block};
  return true;
}

std::vector<uint8_t> AviAudioFormatBlock(const platform::AviAudioFormat& format) {
  return format.streamBlock();
}

}  // namespace capt
