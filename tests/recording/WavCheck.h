// What every WAV file the recorder leaves must be, whatever stopped the recording: sizes that
// agree with the file (as sox reads them: the RIFF size is the file's length less 8), the format
// it was recorded in, a "fact" that counts the sample frames a decoder makes of the data, a
// duration libavformat reports as that count, and data that decodes to its end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WavProbe.h"
#include "recording/WavEncoder.h"
#include "recording/WavRiffReader.h"
#include "recording/WaveFormat.h"

namespace recording_test {

inline std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The block among `blocks` with this tag, rate, channels and (MPEG layer-3) byte rate; empty
// when there is none.
inline std::vector<uint8_t> FindWavFormat(const std::vector<std::vector<uint8_t>>& blocks,
                                          uint16_t tag, uint32_t rate, uint16_t channels,
                                          uint32_t avgBytes = 0) {
  for (const std::vector<uint8_t>& block : blocks) {
    const WaveFormatFields f = ReadWaveFormat(block);
    if (f.formatTag == tag && f.samplesPerSec == rate && f.channels == channels &&
        (avgBytes == 0 || f.avgBytesPerSec == avgBytes))
      return block;
  }
  return {};
}

// The offered format of that kind: empty when the installed codecs do not offer it.
inline std::vector<uint8_t> OfferedWavFormat(uint16_t tag, uint32_t rate, uint16_t channels,
                                             uint32_t avgBytes = 0) {
  return FindWavFormat(OfferedWavFormats(), tag, rate, channels, avgBytes);
}

// A format to record in, with its name for messages.
struct RecordedFormat {
  std::vector<uint8_t> block;
  std::string name;
};

// PCM and a format of each codec the installed libavcodec has: IMA ADPCM, A-law, mu-law, MPEG
// layer-3 (MPEG-1 and MPEG-2 rates).
inline std::vector<RecordedFormat> RecordedFormats() {
  const std::vector<uint8_t> blocks[] = {
      WaveFormatBlock(DefaultWaveFormat(), kWaveFormatFieldsSize),
      OfferedWavFormat(kWaveFormatImaAdpcm, 22050, 2),
      OfferedWavFormat(kWaveFormatALaw, 8000, 1),
      OfferedWavFormat(kWaveFormatMuLaw, 44100, 2),
      OfferedWavFormat(kWaveFormatMpegLayer3, 44100, 2, 16000),
      OfferedWavFormat(kWaveFormatMpegLayer3, 22050, 1, 4000),
  };
  std::vector<RecordedFormat> formats;
  for (const std::vector<uint8_t>& block : blocks) {
    if (block.empty()) continue;  // a codec this libavcodec lacks
    formats.push_back({block, WaveFormatTagName(ReadWaveFormat(block).formatTag) + " " +
                                  WaveFormatAttributes(block)});
  }
  return formats;
}

// Checks the file at `path` and returns the sample frames it holds (-1 when it is not valid).
inline int64_t CheckCompleteWav(const std::string& path, const std::vector<uint8_t>& format,
                                const std::string& what) {
  const std::vector<uint8_t> bytes = FileBytes(path);
  const auto wave = ReadRiffWave(bytes);
  EXPECT_TRUE(wave) << what << ": not a RIFF/WAVE file";
  if (!wave) return -1;
  const uint32_t riffSize = uint32_t(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24);
  EXPECT_EQ(uint64_t(riffSize) + 8, bytes.size()) << what;
  EXPECT_EQ(wave->format, format) << what;
  EXPECT_TRUE(wave->factSamples) << what;
  const WavProbe probe = ProbeWav(path);
  EXPECT_TRUE(probe.opened) << what;
  EXPECT_FALSE(probe.decodeFailed) << what;
  EXPECT_EQ(int64_t(wave->factSamples.value_or(0)), probe.decodedSamples) << what;
  EXPECT_EQ(probe.durationSamples, probe.decodedSamples) << what;
  return probe.decodedSamples;
}

}  // namespace recording_test
