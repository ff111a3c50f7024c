#include "platform/capture/AviWriter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {

constexpr uint32_t FourCc(const char (&text)[5]) {
  return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
         uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

constexpr uint32_t kVideoChunk = FourCc("00dc");
constexpr uint32_t kAudioChunk = FourCc("01wb");
constexpr uint32_t kHasIndex = 0x10;       // AVIF_HASINDEX
constexpr uint32_t kIsInterleaved = 0x100;  // AVIF_ISINTERLEAVED
constexpr uint32_t kKeyFrame = 0x10;       // AVIIF_KEYFRAME
// The first chunk starts on this boundary, as Windows' capture places it.
constexpr size_t kMoviAlign = 2048;
// Bytes freed beyond the index's own when chunks make room for it on a full disk.
constexpr uint64_t kIndexRoomSlack = 8192;
constexpr uint16_t kPcmTag = 1;

uint32_t Get(const std::vector<uint8_t>& b, size_t at, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < bytes && at + i < b.size(); ++i) v |= uint32_t(b[at + i]) << (8 * i);
  return v;
}

// Little-endian RIFF bytes, with lists whose sizes are filled in when they end.
class RiffBytes {
public:
  void u16(uint32_t v) { put(v, 2); }
  void u32(uint32_t v) { put(v, 4); }
  void fourcc(const char (&text)[5]) { u32(FourCc(text)); }
  void bytes(const uint8_t* data, size_t size) { out_.insert(out_.end(), data, data + size); }
  void zeros(size_t count) { out_.resize(out_.size() + count, 0); }

  // "LIST" size `type`, or a chunk's id and size; end() fills the size in and pads.
  void list(const char (&type)[5], uint32_t id = FourCc("LIST")) {
    u32(id);
    open_.push_back(out_.size());
    u32(0);
    fourcc(type);
  }
  void chunk(uint32_t id) {
    u32(id);
    open_.push_back(out_.size());
    u32(0);
  }
  // Ends the innermost list or chunk; `declared` (when not 0) is the size it states instead of
  // what it holds (the RIFF and 'movi' sizes cover chunks written after the header).
  void end(uint64_t declared = 0) {
    const size_t at = open_.back();
    open_.pop_back();
    const uint64_t held = out_.size() - at - 4;
    const uint32_t size = uint32_t(declared ? declared : held);
    for (int i = 0; i < 4; ++i) out_[at + size_t(i)] = uint8_t(size >> (8 * i));
    if (!declared && (held & 1)) zeros(1);
  }

  size_t size() const { return out_.size(); }
  std::vector<uint8_t> take() { return std::move(out_); }

private:
  void put(uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(uint8_t(v >> (8 * i)));
  }

  std::vector<uint8_t> out_;
  std::vector<size_t> open_;
};

}  // namespace

bool AviAudioFormat::compressed() const {
  return !stream.empty() && Get(stream, 0, 2) != kPcmTag;
}

std::vector<uint8_t> AviAudioFormat::streamBlock() const {
  if (!stream.empty()) return stream;
  RiffBytes b;
  b.u16(kPcmTag);
  b.u16(uint32_t(channels));
  b.u32(uint32_t(samplesPerSec));
  b.u32(uint32_t(samplesPerSec * blockAlign()));
  b.u16(uint32_t(blockAlign()));
  b.u16(uint32_t(bitsPerSample));
  b.u16(0);
  return b.take();
}

bool ReadSoundStream(const std::vector<uint8_t>& block, AviSoundStream* stream) {
  if (block.size() < 18) return false;
  AviSoundStream s;
  s.formatTag = uint16_t(Get(block, 0, 2));
  s.channels = uint16_t(Get(block, 2, 2));
  s.samplesPerSec = Get(block, 4, 4);
  s.avgBytesPerSec = Get(block, 8, 4);
  s.blockAlign = uint16_t(Get(block, 12, 2));
  s.bitsPerSample = uint16_t(Get(block, 14, 2));
  if (s.channels == 0 || s.samplesPerSec == 0 || s.avgBytesPerSec == 0 || s.blockAlign == 0)
    return false;
  *stream = s;
  return true;
}

AviWriter::~AviWriter() {
  if (file_) close();
}

bool AviWriter::open(std::unique_ptr<AviFile> file, const AviVideoFormat& video,
                     const std::vector<uint8_t>& audioBlock, const std::string& info) {
  if (file_) close();
  reset();
  if (!file) return fail("No file");
  if (video.width <= 0 || video.height <= 0 || video.width > 8192 || video.height > 8192 ||
      video.microSecPerFrame == 0 || video.microSecPerFrame > 60000000)
    return fail("Unsupported video format");
  if (!audioBlock.empty() && !ReadSoundStream(audioBlock, &sound_))
    return fail("Unsupported audio format");
  video_ = video;
  if (video.codec == AviVideoCodec::Mjpeg) {
    compression_ = FourCc("MJPG");
    imageSize_ = uint32_t(video.width * video.height * 3);
  } else {
    imageSize_ = uint32_t(((video.width * 3 + 3) & ~3) * video.height);
  }
  // The block's own bytes: 18 and its extra size (cbSize), at most what it holds.
  if (!audioBlock.empty())
    audioBlock_.assign(audioBlock.begin(),
                       audioBlock.begin() + std::ptrdiff_t(std::min<size_t>(
                                                audioBlock.size(), 18 + Get(audioBlock, 16, 2))));
  info_ = info;
  const std::vector<uint8_t> first = header(false, 0);
  headerSize_ = first.size();
  end_ = headerSize_;
  file_ = std::move(file);
  if (file_->append(first.data(), first.size()) != first.size()) {
    fail("Cannot write the file header: " + file_->error());
    file_->close();
    file_.reset();
    return false;
  }
  return true;
}

void AviWriter::videoRate(uint32_t frames, uint32_t* rate, uint32_t* scale) const {
  uint64_t micro = video_.microSecPerFrame;
  if (audioMaster_ && frames > 0 && audioBytes_ > 0)
    micro = std::max<uint64_t>(1, std::llround(audioSeconds() * 1e6 / frames));
  const uint64_t divisor = std::gcd(micro, uint64_t(1000000));
  *scale = uint32_t(micro / divisor);
  *rate = uint32_t(1000000 / divisor);
}

double AviWriter::audioSeconds() const {
  return sound_.avgBytesPerSec ? double(audioBytes_) / sound_.avgBytesPerSec : 0;
}

// `frames`: the video's length the header states.
std::vector<uint8_t> AviWriter::header(bool indexed, uint32_t frames) const {
  uint32_t rate = 0, scale = 0;
  videoRate(frames, &rate, &scale);
  const bool audio = !audioBlock_.empty();
  const uint64_t indexBytes = indexed ? 8 + 16 * uint64_t(index_.size()) : 0;
  const uint32_t perSecond =
      uint32_t(std::min<uint64_t>(0xFFFFFFFF, uint64_t(largestChunk_) * rate / scale +
                                                  sound_.avgBytesPerSec));
  RiffBytes b;
  b.list("AVI ", FourCc("RIFF"));
  b.list("hdrl");
  b.chunk(FourCc("avih"));
  b.u32(uint32_t(uint64_t(scale) * 1000000 / rate));
  b.u32(perSecond);
  b.u32(0);  // padding granularity
  b.u32((indexed ? kHasIndex : 0) | kIsInterleaved);
  b.u32(frames);
  b.u32(0);  // initial frames
  b.u32(audio ? 2 : 1);
  b.u32(largestChunk_ + 8);
  b.u32(uint32_t(video_.width));
  b.u32(uint32_t(video_.height));
  b.zeros(16);
  b.end();

  b.list("strl");
  b.chunk(FourCc("strh"));
  b.fourcc("vids");
  b.u32(compression_ ? compression_ : FourCc("DIB "));
  b.zeros(12);  // flags, priority and language, initial frames
  b.u32(scale);
  b.u32(rate);
  b.u32(0);  // start
  b.u32(frames);
  b.u32(largestChunk_);
  b.u32(0xFFFFFFFF);  // quality: the default
  b.u32(0);           // sample size: frames vary
  b.u16(0);
  b.u16(0);
  b.u16(uint32_t(video_.width));
  b.u16(uint32_t(video_.height));
  b.end();
  b.chunk(FourCc("strf"));
  b.u32(40);
  b.u32(uint32_t(video_.width));
  b.u32(uint32_t(video_.height));  // raw rows are stored bottom-up
  b.u16(1);
  b.u16(24);
  b.u32(compression_);
  b.u32(imageSize_);
  b.zeros(16);
  b.end();
  b.end();

  if (audio) {
    b.list("strl");
    b.chunk(FourCc("strh"));
    b.fourcc("auds");
    b.zeros(16);  // handler, flags, priority and language, initial frames
    b.u32(sound_.blockAlign);
    b.u32(sound_.avgBytesPerSec);
    b.u32(0);
    b.u32(uint32_t(audioBytes_ / sound_.blockAlign));
    b.u32(largestChunk_);
    b.u32(0xFFFFFFFF);
    b.u32(sound_.blockAlign);
    b.zeros(8);
    b.end();
    b.chunk(FourCc("strf"));
    b.bytes(audioBlock_.data(), audioBlock_.size());
    b.end();
    b.end();
  }
  b.end();  // hdrl

  if (!info_.empty()) {
    b.list("INFO");
    b.chunk(FourCc("ISFT"));
    b.bytes(reinterpret_cast<const uint8_t*>(info_.c_str()), info_.size() + 1);
    b.end();
    b.end();
  }

  // JUNK up to the boundary, with room for its own header and the 'movi' list's.
  const size_t movi = (b.size() + 8 + 12 + kMoviAlign - 1) / kMoviAlign * kMoviAlign;
  const uint64_t moviEnd = std::max<uint64_t>(end_, movi);
  b.chunk(FourCc("JUNK"));
  b.zeros(movi - 12 - b.size());
  b.end();
  b.list("movi");
  b.end(4 + (moviEnd - movi));
  b.end(moviEnd + indexBytes - 8);  // RIFF
  return b.take();
}

bool AviWriter::writeChunk(uint32_t ckid, uint32_t flags, const uint8_t* data, size_t size,
                           uint64_t samples) {
  if (!file_ || failed_) return false;
  if (finishedSizeWith(1, size) > kAviLargestFile) return fail("The file would pass 2 GB");
  uint8_t head[8];
  for (int i = 0; i < 4; ++i) {
    head[i] = uint8_t(ckid >> (8 * i));
    head[4 + i] = uint8_t(uint32_t(size) >> (8 * i));
  }
  const uint8_t pad = 0;
  const bool whole = file_->append(head, 8) == 8 &&
                     (size == 0 || file_->append(data, size) == size) &&
                     ((size & 1) == 0 || file_->append(&pad, 1) == 1);
  if (!whole) return fail("Cannot write to the file: " + file_->error());
  index_.push_back({ckid, flags, end_, uint32_t(size), samples});
  end_ += 8 + size + (size & 1);
  largestChunk_ = std::max(largestChunk_, uint32_t(size));
  return true;
}

bool AviWriter::writeVideo(const uint8_t* data, size_t size) {
  if (!writeChunk(kVideoChunk, size ? kKeyFrame : 0, data, size)) return false;
  ++frames_;
  if (size == 0) ++emptyFrames_;
  return true;
}

bool AviWriter::writeAudio(const uint8_t* data, size_t size, uint64_t samples) {
  if (audioBlock_.empty()) return fail("The file has no sound stream");
  size -= size % sound_.blockAlign;
  if (size == 0) return true;
  if (samples == kSamplesOfBytes)
    samples = sound_.formatTag == kPcmTag
                  ? size / sound_.blockAlign
                  : uint64_t(size) * sound_.samplesPerSec / sound_.avgBytesPerSec;
  if (!writeChunk(kAudioChunk, kKeyFrame, data, size, samples)) return false;
  audioBytes_ += size;
  audioSamples_ += samples;
  return true;
}

uint64_t AviWriter::finishedSizeWith(uint64_t chunks, uint64_t bytes) const {
  return end_ + bytes + chunks * kAviChunkOverhead + 8 + 16 * uint64_t(index_.size());
}

bool AviWriter::refresh(uint32_t frames) {
  if (!file_ || failed_) return false;
  const std::vector<uint8_t> bytes = header(false, std::min(frames, frames_));
  if (!file_->writeAt(0, bytes.data(), bytes.size()))
    return fail("Cannot write the file header: " + file_->error());
  return true;
}

// The entries in the order of the file, their offsets from the 'movi' list's type.
bool AviWriter::writeIndex() {
  RiffBytes b;
  b.chunk(FourCc("idx1"));
  const uint64_t base = headerSize_ - 4;
  for (const IndexEntry& e : index_) {
    b.u32(e.ckid);
    b.u32(e.flags);
    b.u32(uint32_t(e.offset - base));
    b.u32(e.size);
  }
  b.end();
  const std::vector<uint8_t> bytes = b.take();
  return file_->append(bytes.data(), bytes.size()) == bytes.size();
}

// Drops whole chunks from the end until at least `bytes` are freed.
void AviWriter::dropTail(uint64_t bytes) {
  const uint64_t before = end_;
  while (!index_.empty() && before - end_ < bytes) dropLast();
}

void AviWriter::dropLast() {
  const IndexEntry e = index_.back();
  index_.pop_back();
  end_ = e.offset;
  if (e.ckid == kVideoChunk) {
    --frames_;
    if (e.size == 0) --emptyFrames_;
  } else {
    audioBytes_ -= e.size;
    audioSamples_ -= e.samples;
  }
}

// The frames the sound written covers: those that end by the sound's last sample.
uint32_t AviWriter::framesCoveredBySound() const {
  const uint64_t samples =
      sound_.formatTag == kPcmTag
          ? audioBytes_ / sound_.blockAlign
          : audioBytes_ * sound_.samplesPerSec / std::max<uint32_t>(1, sound_.avgBytesPerSec);
  // Frame k ends at sample round(k x frame time x rate), as the capture places the sound.
  const unsigned __int128 perFrame =
      static_cast<unsigned __int128>(video_.microSecPerFrame) * sound_.samplesPerSec;
  if (perFrame == 0) return frames_;
  const unsigned __int128 k =
      (static_cast<unsigned __int128>(samples) * 1000000 + 499999) / perFrame;
  return uint32_t(std::min<unsigned __int128>(k, frames_));
}

// The sound of each frame is written after the frame: when a write failed, the last frames
// may have none, and the file would show pictures past the end of its sound. They go: those at
// the end with their bytes, those before the last sound chunk from the index, their chunks
// renamed JUNK so that a reader walking the chunks skips them too. A file whose first sound did
// not reach the disk keeps no frame at all.
void AviWriter::endStreamsTogether() {
  if (audioBlock_.empty()) return;
  const uint32_t covered = framesCoveredBySound();
  while (frames_ > covered && !index_.empty() && index_.back().ckid == kVideoChunk) dropLast();
  if (frames_ <= covered) return;
  static constexpr uint8_t kJunk[4] = {'J', 'U', 'N', 'K'};
  std::vector<IndexEntry> kept;
  uint32_t frame = 0;
  for (const IndexEntry& e : index_) {
    if (e.ckid == kVideoChunk && frame++ >= covered) {
      file_->writeAt(e.offset, kJunk, sizeof kJunk);
      --frames_;
      if (e.size == 0) --emptyFrames_;
      continue;
    }
    kept.push_back(e);
  }
  index_ = std::move(kept);
}

bool AviWriter::close() {
  if (!file_) return false;
  // Whatever a failed write left after the last whole chunk goes, and the frames the sound
  // written does not cover; then the index, for which chunks make room when the disk has none.
  if (failed_) endStreamsTogether();
  bool finished = file_->truncate(end_);
  while (finished && !writeIndex()) {
    fail("Cannot write the index: " + file_->error());
    const uint64_t wanted = 8 + 16 * uint64_t(index_.size());
    if (index_.empty() || !file_->truncate(end_)) {
      finished = false;
      break;
    }
    // A file system frees whole blocks: a little more than the index, so that it fits.
    dropTail(wanted + kIndexRoomSlack);
    endStreamsTogether();
    finished = file_->truncate(end_);
  }
  if (finished) {
    const std::vector<uint8_t> bytes = header(true, frames_);
    finished = file_->writeAt(0, bytes.data(), bytes.size());
  }
  if (!finished) fail("Cannot finish the file: " + file_->error());
  if (!file_->close() && finished) {
    finished = false;
    fail("Cannot close the file: " + file_->error());
  }
  file_.reset();
  return finished;
}

// The first failure's text stays: it is the one that tells what went wrong.
bool AviWriter::fail(const std::string& text) {
  if (!failed_) error_ = text;
  if (file_) failed_ = true;
  return false;
}

void AviWriter::reset() {
  video_ = {};
  compression_ = imageSize_ = 0;
  audioBlock_.clear();
  sound_ = {};
  info_.clear();
  headerSize_ = 0;
  end_ = 0;
  index_.clear();
  frames_ = emptyFrames_ = largestChunk_ = 0;
  audioBytes_ = audioSamples_ = 0;
  failed_ = false;
  error_.clear();
}

}  // namespace platform
