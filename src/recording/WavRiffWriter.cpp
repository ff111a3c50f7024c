#include "recording/WavRiffWriter.h"

#include <algorithm>
#include <cstring>

#include "recording/WaveFormat.h"

namespace {

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

void putChunkHeader(std::vector<uint8_t>& b, const char* id, uint32_t size) {
  b.insert(b.end(), id, id + 4);
  put32(b, size);
}

// IMA ADPCM's samples per block: the extra field when the block has it, else from the block
// alignment (a 4-byte header per channel holding the first sample, then 4 bits a sample).
uint32_t imaSamplesPerBlock(const std::vector<uint8_t>& format, const WaveFormatFields& f) {
  if (f.extraSize >= 2 && format.size() >= 20) return uint32_t(format[18] | format[19] << 8);
  const uint32_t header = 4u * f.channels;
  return f.blockAlign < header ? 0 : (f.blockAlign - header) * 2u / f.channels + 1;
}

}  // namespace

uint32_t WavHeaderSize(uint32_t formatSize) {
  // "RIFF" and "WAVE", the "fmt " chunk (padded), the "fact" chunk, the "data" chunk's header.
  return 12 + 8 + formatSize + (formatSize % 2) + 12 + 8;
}

std::vector<uint8_t> WavFileHeader(const std::vector<uint8_t>& format, uint32_t dataBytes,
                                   uint32_t samples, bool padded) {
  const uint32_t formatSize = uint32_t(format.size());
  const uint32_t pad = padded ? dataBytes % 2 : 0;
  std::vector<uint8_t> header;
  header.reserve(WavHeaderSize(formatSize));
  putChunkHeader(header, "RIFF", WavHeaderSize(formatSize) - 8 + dataBytes + pad);
  header.insert(header.end(), {'W', 'A', 'V', 'E'});
  putChunkHeader(header, "fmt ", formatSize);
  header.insert(header.end(), format.begin(), format.end());
  if (formatSize % 2) header.push_back(0);
  putChunkHeader(header, "fact", 4);
  put32(header, samples);
  putChunkHeader(header, "data", dataBytes);
  return header;
}

uint64_t MaxWavDataBytes(uint32_t formatSize) {
  // The header and the pad byte after odd data.
  const uint64_t overhead = uint64_t(WavHeaderSize(formatSize)) - 8 + 1;
  return overhead >= 0xFFFFFFFFull ? 0 : 0xFFFFFFFFull - overhead;
}

uint32_t WavSampleCount(uint32_t bytes, const std::vector<uint8_t>& format) {
  if (!ValidWaveFormatBlock(format)) return 0;
  const WaveFormatFields f = ReadWaveFormat(format);
  switch (f.formatTag) {
    case kWaveFormatPcm:
    case kWaveFormatALaw:
    case kWaveFormatMuLaw:
      return bytes / f.blockAlign;
    case kWaveFormatImaAdpcm:
      return uint32_t(std::min<uint64_t>(
          uint64_t(bytes / f.blockAlign) * imaSamplesPerBlock(format, f), 0xFFFFFFFFu));
  }
  return 0;
}

uint32_t WavUnitBytes(const std::vector<uint8_t>& format) {
  return std::max<uint32_t>(1, ReadWaveFormat(format).blockAlign);
}
