#include "recording/WavRiffReader.h"

#include <cstring>

#include "recording/WaveFormat.h"

namespace {

uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(b[at + size_t(i)]) << (8 * i);
  return v;
}

bool isRiffWave(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

}  // namespace

std::optional<RiffWave> ReadRiffWave(const std::vector<uint8_t>& bytes) {
  if (!isRiffWave(bytes)) return std::nullopt;
  const uint64_t end = 8 + uint64_t(get32(bytes, 4));
  if (end > bytes.size()) return std::nullopt;
  RiffWave wave;
  bool haveFormat = false, haveData = false;
  uint64_t at = 12;
  while (at + 8 <= end) {
    const uint8_t* id = bytes.data() + at;
    const uint64_t size = get32(bytes, size_t(at + 4));
    const uint64_t body = at + 8;
    if (body + size > end) return std::nullopt;
    auto first = bytes.begin() + std::ptrdiff_t(body);
    auto last = first + std::ptrdiff_t(size);
    if (std::memcmp(id, "fmt ", 4) == 0) {
      wave.format.assign(first, last);
      haveFormat = true;
    } else if (std::memcmp(id, "fact", 4) == 0 && size >= 4) {
      wave.factSamples = get32(bytes, size_t(body));
    } else if (std::memcmp(id, "data", 4) == 0) {
      wave.data.assign(first, last);
      haveData = true;
    }
    at = body + size + (size % 2);
  }
  if (!haveFormat || !haveData || !ValidWaveFormatBlock(wave.format)) return std::nullopt;
  return wave;
}

std::optional<RiffWaveLayout> ReadRiffWaveLayout(const std::vector<uint8_t>& head) {
  if (!isRiffWave(head)) return std::nullopt;
  RiffWaveLayout layout;
  bool haveFormat = false;
  uint64_t at = 12;
  while (at + 8 <= head.size()) {
    const uint8_t* id = head.data() + at;
    const uint64_t size = get32(head, size_t(at + 4));
    const uint64_t body = at + 8;
    if (std::memcmp(id, "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;
      layout.dataOffset = body;
      layout.dataSize = uint32_t(size);
      return layout;
    }
    if (body + size > head.size()) return std::nullopt;
    auto first = head.begin() + std::ptrdiff_t(body);
    if (std::memcmp(id, "fmt ", 4) == 0) {
      layout.format.assign(first, first + std::ptrdiff_t(size));
      haveFormat = ValidWaveFormatBlock(layout.format);
    } else if (std::memcmp(id, "fact", 4) == 0 && size >= 4) {
      layout.factSamples = get32(head, size_t(body));
      layout.factOffset = body;
    }
    at = body + size + (size % 2);
  }
  return std::nullopt;
}
