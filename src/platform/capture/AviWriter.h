// Writing one AVI file (RIFF 'AVI ', as Windows' capture writes it): a video stream of raw 24-bit
// DIB frames or Motion JPEG, an optional sound stream in the format block it is given, an INFO
// list, the 'movi' list of chunks and the 'idx1' index at the end.
//
// The file stays playable whatever ends it. Chunks are written straight to the file, and
// refresh() writes the header again with the sizes, frame count and stream lengths of the chunks
// written so far: a program killed between two refreshes leaves a file that readers play up to
// the last refresh. After a failed write (a full disk) the writer takes nothing more, and close()
// finishes the file from what reached it: the last partial chunk is cut off, and the frames the
// sound written does not cover (the sound of a frame follows it; none at all when no sound
// reached the file), so that both streams end together; the index is written (when the disk has no room left for it, chunks are dropped
// from the end until it fits: they free more than their index entries take), and the header
// over its own bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/capture/AviFile.h"

namespace platform {

enum class AviVideoCodec { Raw, Mjpeg };

struct AviVideoFormat {
  int width = 0;
  int height = 0;
  uint32_t microSecPerFrame = 40000;
  AviVideoCodec codec = AviVideoCodec::Mjpeg;
  int quality = 85;  // Motion JPEG quality, 1..100
};

// The sound of a capture: the PCM the sound input records (channels, rate, 8 to 32 bits), and the
// format block of the file's sound stream (Windows' WAVEFORMATEX and its extra bytes, as the
// registry value "Audio Format V" keeps it). An empty block is PCM of the fields above; a block of
// another format tag has the PCM compressed into it, the input then being 16-bit.
struct AviAudioFormat {
  int channels = 2;
  int samplesPerSec = 44100;
  int bitsPerSample = 16;
  std::vector<uint8_t> stream = {};

  // Bytes per sample frame of the recorded PCM.
  int blockAlign() const { return channels * bitsPerSample / 8; }
  // True when the stream is not the recorded PCM itself.
  bool compressed() const;
  // The stream's block: `stream`, or the PCM block of the fields (18 bytes).
  std::vector<uint8_t> streamBlock() const;
};

// The fields of a WAVEFORMATEX block the file's headers need.
struct AviSoundStream {
  uint16_t formatTag = 1;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};
// False when the block is shorter than 18 bytes or a rate or alignment is 0.
bool ReadSoundStream(const std::vector<uint8_t>& block, AviSoundStream* stream);

// Bytes a chunk takes beyond its data: its header, its index entry and at most a pad byte.
constexpr uint64_t kAviChunkOverhead = 8 + 16 + 1;
// The largest file the writer makes: RIFF sizes and index offsets are 32-bit, and readers of
// such files count them signed.
constexpr uint64_t kAviLargestFile = 0x7FFFFFFFull;

class AviWriter {
public:
  AviWriter() = default;
  ~AviWriter();
  AviWriter(const AviWriter&) = delete;
  AviWriter& operator=(const AviWriter&) = delete;

  // Writes the header of a file with `video` and, when `audioBlock` is not empty, a sound stream
  // in that format; `info` (when not empty) goes into the INFO list as its ISFT text. False with
  // error() set when the formats are not usable or the header cannot be written.
  bool open(std::unique_ptr<AviFile> file, const AviVideoFormat& video,
            const std::vector<uint8_t>& audioBlock, const std::string& info);
  // One frame time of the video: the frame's compressed bytes (raw: the DIB rows), or none for a
  // frame left empty.
  bool writeVideo(const uint8_t* data, size_t size);
  // Sound in the stream's format, whole blocks (a partial block at the end is dropped), and the
  // sample frames a decoder makes of it: by default worked out from the bytes (exact for PCM).
  static constexpr uint64_t kSamplesOfBytes = UINT64_MAX;
  bool writeAudio(const uint8_t* data, size_t size, uint64_t samples = kSamplesOfBytes);

  // With audio master on, the video's frame time in the header is the sound's length divided by
  // the frames, so that both end together in every player.
  void setAudioMaster(bool on) { audioMaster_ = on; }
  // The header on the disk brought up to date with what was written; the video's length it
  // states is `frames` at most (the frames the sound written so far covers).
  bool refresh(uint32_t frames = UINT32_MAX);
  // Finishes the file (index and header) and closes it; after a failure, from what reached it.
  // False when the file could not be finished; error() then says why.
  bool close();

  bool isOpen() const { return file_ != nullptr; }
  bool failed() const { return failed_; }
  std::string error() const { return error_; }

  // What the finished file would measure with `chunks` more chunks of `bytes` data in all.
  uint64_t finishedSizeWith(uint64_t chunks, uint64_t bytes) const;
  uint64_t fileSize() const { return end_; }
  size_t indexEntries() const { return index_.size(); }
  uint32_t frames() const { return frames_; }
  uint32_t emptyFrames() const { return emptyFrames_; }
  uint64_t audioBytes() const { return audioBytes_; }
  // The sample frames the sound chunks in the file decode to.
  uint64_t audioSamples() const { return audioSamples_; }
  // The sound's length as a reader works it out from the header.
  double audioSeconds() const;

private:
  struct IndexEntry {
    uint32_t ckid;
    uint32_t flags;
    uint64_t offset;  // of the chunk's header, in the file
    uint32_t size;
    uint64_t samples;  // of a sound chunk: the sample frames it decodes to
  };

  bool writeChunk(uint32_t ckid, uint32_t flags, const uint8_t* data, size_t size,
                  uint64_t samples = 0);
  std::vector<uint8_t> header(bool indexed, uint32_t frames) const;
  bool writeIndex();
  void dropTail(uint64_t bytes);
  void dropLast();
  uint32_t framesCoveredBySound() const;
  void endStreamsTogether();
  bool fail(const std::string& text);
  void reset();
  void videoRate(uint32_t frames, uint32_t* rate, uint32_t* scale) const;

  std::unique_ptr<AviFile> file_;
  AviVideoFormat video_;
  uint32_t compression_ = 0;
  uint32_t imageSize_ = 0;
  std::vector<uint8_t> audioBlock_;
  AviSoundStream sound_;
  std::string info_;
  size_t headerSize_ = 0;  // where the first chunk starts
  uint64_t end_ = 0;       // the end of the last whole chunk
  std::vector<IndexEntry> index_;
  uint32_t frames_ = 0;
  uint32_t emptyFrames_ = 0;
  uint64_t audioBytes_ = 0;
  uint64_t audioSamples_ = 0;
  uint32_t largestChunk_ = 0;
  bool audioMaster_ = false;
  bool failed_ = false;
  std::string error_;
};

}  // namespace platform
