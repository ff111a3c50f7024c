// Reads RIFF/WAVE files as the WAV recorder writes them (and as other programs do).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A RIFF/WAVE file as read back.
struct RiffWave {
  std::vector<uint8_t> format;        // the "fmt " chunk
  std::optional<uint32_t> factSamples;
  std::vector<uint8_t> data;          // the "data" chunk
};

// Reads a RIFF/WAVE image: nullopt when it is not one (no RIFF/WAVE header, a chunk running past
// the end, no "fmt " or "data" chunk, an invalid format block).
std::optional<RiffWave> ReadRiffWave(const std::vector<uint8_t>& bytes);

// Where the parts of a RIFF/WAVE file lie, as its header says: what a recording left behind
// when it did not end (its sizes may be behind the sound that follows).
struct RiffWaveLayout {
  std::vector<uint8_t> format;          // the "fmt " chunk
  std::optional<uint32_t> factSamples;
  uint64_t factOffset = 0;              // where the "fact" value lies, when there is one
  uint64_t dataOffset = 0;              // the first byte of the sound
  uint32_t dataSize = 0;                // the "data" chunk's size field
};

// Reads the layout from the first bytes of a file, `head`: the chunks before "data" must lie
// inside it, and the "data" chunk's header too; the RIFF size and the data's own length are not
// looked at. nullopt when it is not a RIFF/WAVE file, the chunks before the data run past
// `head`, or there is no valid "fmt " chunk before the "data" chunk.
std::optional<RiffWaveLayout> ReadRiffWaveLayout(const std::vector<uint8_t>& head);
