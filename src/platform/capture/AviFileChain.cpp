#include "platform/capture/AviFileChain.h"

#include <algorithm>

namespace platform {

AviFileChain::AviFileChain(Setup setup) : setup_(std::move(setup)) {
  if (setup_.withAudio && !ReadSoundStream(setup_.audio.streamBlock(), &sound_))
    setup_.withAudio = false;
  frameBytes_ = std::max(1, setup_.audio.blockAlign());
  if (setup_.audio.compressed())
    flushReserve_ = std::max<uint64_t>(sound_.blockAlign, sound_.avgBytesPerSec / 4);
}

AviFileChain::~AviFileChain() {
  if (writer_.isOpen()) writer_.close();
}

uint64_t AviSampleAt(int64_t slot, uint32_t microSecPerFrame, int samplesPerSec) {
  const unsigned __int128 t = static_cast<unsigned __int128>(uint64_t(std::max<int64_t>(0, slot))) *
                              microSecPerFrame * uint64_t(std::max(0, samplesPerSec));
  return uint64_t((t + 500000) / 1000000);
}

uint64_t AviFileChain::sampleAt(int64_t slot) const {
  return AviSampleAt(slot, setup_.video.microSecPerFrame, setup_.audio.samplesPerSec);
}

uint64_t AviFileChain::audioBytesFor(uint64_t samples) const {
  if (!setup_.audio.compressed()) return samples * sound_.blockAlign;
  const uint64_t rate = std::max<uint64_t>(1, sound_.samplesPerSec);
  return (samples * sound_.avgBytesPerSec + rate - 1) / rate + sound_.blockAlign;
}

uint64_t AviFileChain::audioNeeded() const { return sampleAt(nextSlot_); }

bool AviFileChain::open(const std::string& path) {
  if (failed_) return false;
  if (writer_.isOpen() && !closeFile()) return false;
  std::string why;
  std::unique_ptr<AviFile> file = OpenAviFile(path, &why);
  if (!file) return fail("Cannot create " + path + ": " + why);
  const std::vector<uint8_t> block =
      setup_.withAudio ? setup_.audio.streamBlock() : std::vector<uint8_t>();
  writer_.setAudioMaster(setup_.audioMaster && setup_.withAudio);
  if (!writer_.open(std::move(file), setup_.video, block, setup_.info))
    return fail("Cannot create " + path + ": " + writer_.error());
  firstSlot_ = refreshedAt_ = audioSlot_ = nextSlot_;
  ++files_;
  lastFile_ = path;
  if (setup_.withAudio && setup_.audio.compressed()) {
    encoder_ = setup_.encoders ? setup_.encoders(block, &why) : nullptr;
    if (!encoder_) return fail("Cannot compress the sound: " + why);
    // A decoder plays the codec's start-up delay before the first sample: that much of the
    // file's sound is left out, so that what follows stays in time with the pictures.
    encoderSkip_ = encoder_->delay();
    encoderFed_ = 0;
  }
  // Sound the last file could not take (it came too late) belongs to no file.
  skipTo_ = sampleAt(firstSlot_);
  skipArrived();
  return true;
}

void AviFileChain::skipArrived() {
  if (pcmBase_ >= skipTo_) return;
  const uint64_t drop = std::min<uint64_t>(skipTo_ - pcmBase_, pcm_.size() / size_t(frameBytes_));
  pcm_.erase(pcm_.begin(), pcm_.begin() + std::ptrdiff_t(drop * uint64_t(frameBytes_)));
  pcmBase_ += drop;
  audioTo_ = std::max(audioTo_, pcmBase_);
}

AviFileChain::Place AviFileChain::place(int64_t slot, size_t bytes) const {
  const bool first = nextSlot_ == firstSlot_;
  if (setup_.timeLimitFrames && slot >= int64_t(setup_.timeLimitFrames)) return Place::TimeUp;
  uint64_t chunks = uint64_t(slot - nextSlot_) + 1;  // the empty slots and the frame
  uint64_t data = bytes;
  if (setup_.withAudio) {
    // Chunks ending on frame boundaries up to this frame's end, and at the file's end a partial
    // one and the encoder's last bytes.
    chunks += uint64_t(slot + 1 - audioSlot_) + 2;
    const uint64_t due = sampleAt(slot + 1);
    data += audioBytesFor(due > audioTo_ ? due - audioTo_ : 0) + flushReserve_;
  }
  if (setup_.indexLimit && writer_.indexEntries() + chunks > setup_.indexLimit)
    return Place::IndexFull;
  const uint64_t limit =
      setup_.splitBytes ? std::min(setup_.splitBytes, kAviLargestFile) : kAviLargestFile;
  if (!first && writer_.finishedSizeWith(chunks, data) > limit) return Place::FileFull;
  return Place::Fits;
}

bool AviFileChain::writeFrame(int64_t slot, const uint8_t* data, size_t bytes) {
  if (failed_ || !writer_.isOpen() || slot < nextSlot_ || !fillTo(slot)) return false;
  if (!writer_.writeVideo(data, bytes)) return fail(writer_.error());
  ++nextSlot_;
  return wrote();
}

bool AviFileChain::fillTo(int64_t slot) {
  if (failed_ || !writer_.isOpen()) return false;
  if (slot <= nextSlot_) return true;
  for (; nextSlot_ < slot; ++nextSlot_)
    if (!writer_.writeVideo(nullptr, 0)) return fail(writer_.error());
  return wrote();
}

// A file that starts with empty slots shows no picture while its sound plays; at the end of the
// file before, they hold its last picture a little longer.
bool AviFileChain::fillGapBefore(int64_t slot) {
  int64_t end = slot;
  while (end > nextSlot_ && place(end - 1, 0) != Place::Fits) --end;
  return fillTo(end);
}

int64_t AviFileChain::timeLimitSlot() const {
  return setup_.timeLimitFrames ? int64_t(setup_.timeLimitFrames) : -1;
}

// After slots were written: the sound that is due, and the header now and then.
bool AviFileChain::wrote() { return writeDueAudio(); }

// The header on disk is brought up to date every refreshFrames slots. Its video length is that
// of the frames the sound written so far covers (the sound arrives a little after the frames),
// so that both streams of a killed capture's file end together; the frames written after it
// are in the file all the same.
bool AviFileChain::refreshWhenDue() {
  if (nextSlot_ - refreshedAt_ < int64_t(std::max<uint32_t>(1, setup_.refreshFrames))) return true;
  refreshedAt_ = nextSlot_;
  const int64_t covered = setup_.withAudio ? std::min(audioSlot_, nextSlot_) : nextSlot_;
  return writer_.refresh(uint32_t(covered - firstSlot_)) || fail(writer_.error());
}

void AviFileChain::addAudio(const uint8_t* pcm, size_t bytes) {
  if (!setup_.withAudio) return;
  pcm_.insert(pcm_.end(), pcm, pcm + (bytes - bytes % size_t(frameBytes_)));
  skipArrived();
}

bool AviFileChain::writeDueAudio() {
  if (failed_ || !writer_.isOpen()) return !failed_;
  if (setup_.withAudio) {
    // The last frame boundary the arrived sound reaches, at most the file's end.
    const uint64_t arrived = audioArrived();
    const double perSlot =
        double(setup_.video.microSecPerFrame) * setup_.audio.samplesPerSec / 1e6;
    int64_t k = std::min<int64_t>(nextSlot_, int64_t(double(arrived) / perSlot) + 1);
    while (k > audioSlot_ && sampleAt(k) > arrived) --k;
    if (k > audioSlot_) {
      audioSlot_ = k;
      if (!writeAudioTo(sampleAt(k))) return false;
    }
  }
  return refreshWhenDue();
}

bool AviFileChain::writeAudioTo(uint64_t sample) {
  if (sample <= audioTo_) return true;
  const uint64_t count = sample - audioTo_;
  const size_t bytes = size_t(count) * size_t(frameBytes_);
  const bool ok = encoder_ ? encodeAudio(count)
                           : (writer_.writeAudio(pcm_.data(), bytes) || fail(writer_.error()));
  pcm_.erase(pcm_.begin(), pcm_.begin() + std::ptrdiff_t(bytes));
  pcmBase_ += count;
  audioTo_ = sample;
  return ok;
}

// The first `count` arrived samples through the file's encoder, less those its delay stands for.
bool AviFileChain::encodeAudio(uint64_t count) {
  const uint64_t skip = std::min(encoderSkip_, count);
  encoderSkip_ -= skip;
  const auto* pcm = reinterpret_cast<const int16_t*>(pcm_.data() + skip * uint64_t(frameBytes_));
  encoderFed_ += count - skip;
  if (!encoder_->encode(pcm, size_t(count - skip), encoded_))
    return fail("Cannot compress the sound: " + encoder_->error());
  if (encoded_.bytes.empty()) return true;
  const bool written =
      writer_.writeAudio(encoded_.bytes.data(), encoded_.bytes.size(), encoded_.samples);
  encoded_.clear();
  return written || fail(writer_.error());
}

bool AviFileChain::closeFile() {
  if (!writer_.isOpen()) return !failed_;
  if (setup_.withAudio && !failed_) {
    writeAudioTo(std::min(audioNeeded(), audioArrived()));
    if (encoder_ && !failed_ && keepsLastBlock()) {
      if (!encoder_->flush(encoded_)) {
        fail("Cannot compress the sound: " + encoder_->error());
      } else if (!encoded_.bytes.empty() &&
                 !writer_.writeAudio(encoded_.bytes.data(), encoded_.bytes.size(),
                                     encoded_.samples)) {
        fail(writer_.error());
      }
      encoded_.clear();
    }
  }
  encoder_.reset();
  audioSlot_ = nextSlot_;
  // Finished from what reached a full disk is finished, yet the capture has lost its end.
  const bool finished = writer_.close();
  if (!finished || writer_.failed()) fail(writer_.error());
  // Counted after closing: a file finished from what reached a full disk may have lost its end.
  finishedFrames_ += writer_.frames();
  finishedEmpties_ += writer_.emptyFrames();
  finishedSamples_ += writer_.audioSamples();
  lastFileSlots_ = writer_.frames();
  return finished;
}

// A codec of fixed blocks (IMA ADPCM: about a twentieth of a second) pads its last block with
// silence: that block is kept when the file's sound fills at least half of it, else left out, so
// that the sound ends within half a block of the pictures. A codec with a start-up delay keeps its
// last bytes, which hold the end of the sound.
bool AviFileChain::keepsLastBlock() const {
  if (encoder_->delay() > 0 || sound_.avgBytesPerSec == 0) return true;
  const uint64_t perBlock = (uint64_t(sound_.blockAlign) * sound_.samplesPerSec +
                             sound_.avgBytesPerSec / 2) / sound_.avgBytesPerSec;
  const uint64_t held = perBlock > 1 ? encoderFed_ % perBlock : 0;
  return held == 0 || held * 2 >= perBlock;
}

bool AviFileChain::fail(const std::string& text) {
  if (!failed_) error_ = text;
  failed_ = true;
  return false;
}

}  // namespace platform
