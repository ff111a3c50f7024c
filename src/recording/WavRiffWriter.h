// The RIFF/WAVE file the WAV recorder writes: "fmt " (the whole current format block), "fact"
// (the sample frames the file holds) and "data" (the sound), each chunk padded to an even size.
// The header comes first and is written again as the sound grows, so that the file is a valid
// WAV file at every moment of a recording (WavTempFile.h). The reader is in WavRiffReader.h.
#pragma once

#include <cstdint>
#include <vector>

// Bytes before the sound for a format block of `formatSize` bytes.
uint32_t WavHeaderSize(uint32_t formatSize);

// The header for `format` with `dataBytes` bytes of sound holding `samples` sample frames. The
// RIFF size counts the pad byte after odd data only when `padded`: the pad is written when the
// file is finished, and until then the RIFF chunk ends with the file.
std::vector<uint8_t> WavFileHeader(const std::vector<uint8_t>& format, uint32_t dataBytes,
                                   uint32_t samples, bool padded);

// The most sound bytes a WAV file with a format block of `formatSize` bytes can hold: every
// RIFF size is 32 bits.
uint64_t MaxWavDataBytes(uint32_t formatSize);

// The sample frames in `bytes` bytes of sound in `format`, for formats whose units are of one
// size: PCM, A-law and mu-law by their block alignment, IMA ADPCM by whole blocks. 0 for
// others (MPEG layer-3 frames vary in size) and for an invalid block.
uint32_t WavSampleCount(uint32_t bytes, const std::vector<uint8_t>& format);

// The length of the unit a file of `format` keeps whole (a sample frame, an ADPCM block); 1 for
// formats without one.
uint32_t WavUnitBytes(const std::vector<uint8_t>& format);
