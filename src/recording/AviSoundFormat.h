// The sound format of an AVI capture as the registry value "Audio Format V" keeps it: the format
// block exactly as the capture reports it (WAVEFORMATEX and its extra bytes). The capture records
// PCM (1 or 2 channels, 8 to 32 bits, 8000 to 96000 Hz) or one of the compressed formats the WAV
// recorder describes (IMA ADPCM, A-law, mu-law, MPEG layer-3), compressing 16-bit PCM into it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/capture/AviWriter.h"

namespace capt {

// A stored block as the capture's sound format; false (and `format` left alone) for a block that
// is not one of those formats. Whether a compressed format's encoder is installed is not asked.
bool ParseAviAudioFormat(const std::vector<uint8_t>& block, platform::AviAudioFormat* format);
// The block to store: the one the format was made from, or the PCM block of its fields.
std::vector<uint8_t> AviAudioFormatBlock(const platform::AviAudioFormat& format);

}  // namespace capt
