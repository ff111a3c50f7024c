// The files of one capture, one after another, on the capture's time line. Frame slot n of the
// capture is shown at n frame times, and sound sample s at s / rate seconds; a file covers the
// slots [first, next) and exactly the sound of those slots, so that its sound and pictures start
// and end together and nothing is lost or shifted where one file ends and the next begins.
//
// Before a frame goes in, place() works out whether the file, finished with that frame, the sound
// that belongs to it and the index, stays within the split size (and the AVI's own limit); when
// it would not, the file ends before the frame and the next one starts with it. A file always
// takes its first frame, however large. Frames the card did not deliver just before a file
// ends are left empty at the end of that file where they fit, so that the next file starts with a
// picture. Sound is written up to the end of the last frame, in chunks that end on frame
// boundaries, and a compressed format gets an encoder per file. The time limit counts the whole
// capture, whichever file it falls in.
//
// Not thread-safe: the capture's writer thread drives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/capture/AviAudioEncoder.h"
#include "platform/capture/AviWriter.h"

namespace platform {

// The capture sample at which frame slot `slot` begins.
uint64_t AviSampleAt(int64_t slot, uint32_t microSecPerFrame, int samplesPerSec);

class AviFileChain {
public:
  struct Setup {
    AviVideoFormat video;
    bool withAudio = false;
    AviAudioFormat audio;
    AviAudioEncoderFactory encoders;  // for a compressed sound stream
    uint64_t splitBytes = 0;          // 0: only the AVI's own limit
    uint32_t indexLimit = 0;          // index entries a file may hold; 0: no limit
    uint32_t timeLimitFrames = 0;     // frame slots the capture may hold; 0: no limit
    bool audioMaster = false;
    std::string info;                 // the INFO list's text
    uint32_t refreshFrames = 50;      // the header is brought up to date this often
  };

  enum class Place {
    Fits,      // write the frame
    FileFull,  // end the file before this frame and go on in the next one
    IndexFull, // the file's index is full: the capture ends before this frame
    TimeUp,    // the capture holds its time limit: it ends before this frame
  };

  explicit AviFileChain(Setup setup);
  ~AviFileChain();

  // Starts the next file at the first slot not yet written. False with error() set.
  bool open(const std::string& path);
  bool fileOpen() const { return writer_.isOpen(); }

  Place place(int64_t slot, size_t bytes) const;
  // Writes frame `slot` (after the last written one; the slots between are left empty), then the
  // sound that is due.
  bool writeFrame(int64_t slot, const uint8_t* data, size_t bytes);
  // Leaves the slots up to `slot` (not included) empty, as frames the card did not deliver.
  bool fillTo(int64_t slot);
  // Frame `slot` does not fit in the open file: the empty slots before it that still fit are
  // left empty in it, so that the next file begins with that frame.
  bool fillGapBefore(int64_t slot);
  // The slot at which the capture holds its time limit; -1 without a limit.
  int64_t timeLimitSlot() const;
  // The capture's sound, in order from its first sample on (whole sample frames of the PCM).
  void addAudio(const uint8_t* pcm, size_t bytes);
  // Writes the sound the open file can take now.
  bool writeDueAudio();
  // The sample the open file's sound must reach to cover its frames, and what has arrived.
  uint64_t audioNeeded() const;
  uint64_t audioArrived() const { return pcmBase_ + pcm_.size() / size_t(frameBytes_); }
  // Finishes the open file: its sound up to its last frame's end as far as it arrived, the
  // encoder's last bytes, the index and header. False when it could not be finished.
  bool closeFile();

  bool failed() const { return failed_; }
  std::string error() const { return error_; }
  // The open file's writer (its size and counts).
  const AviWriter& writer() const { return writer_; }
  uint64_t fileFirstSlot() const { return firstSlot_; }
  // Over all files: frame slots in them, the empty ones among them, and the sample frames their
  // sound decodes to (of a compressed format: whole packets, padding and the codec's delay
  // included).
  uint64_t frameSlots() const { return finishedFrames_ + (fileOpen() ? writer_.frames() : 0); }
  uint64_t emptySlots() const {
    return finishedEmpties_ + (fileOpen() ? writer_.emptyFrames() : 0);
  }
  uint64_t samplesWritten() const {
    return finishedSamples_ + (fileOpen() ? writer_.audioSamples() : 0);
  }
  // The files opened so far, the last of them (the open one, or the last finished), and the
  // frame slots that file holds.
  int files() const { return files_; }
  const std::string& lastFile() const { return lastFile_; }
  uint64_t lastFileSlots() const { return fileOpen() ? writer_.frames() : lastFileSlots_; }

private:
  uint64_t sampleAt(int64_t slot) const;
  uint64_t audioBytesFor(uint64_t samples) const;
  bool wrote();
  bool refreshWhenDue();
  bool writeAudioTo(uint64_t sample);
  bool encodeAudio(uint64_t count);
  bool keepsLastBlock() const;
  void skipArrived();
  bool fail(const std::string& text);

  Setup setup_;
  AviSoundStream sound_;
  int frameBytes_ = 1;      // bytes of a PCM sample frame
  uint64_t flushReserve_ = 0;
  AviWriter writer_;
  std::unique_ptr<AviAudioEncoder> encoder_;
  AviEncodedAudio encoded_;
  int64_t firstSlot_ = 0;
  int64_t nextSlot_ = 0;
  int64_t refreshedAt_ = 0;
  int64_t audioSlot_ = 0;        // the frame boundary the open file's sound reaches
  uint64_t finishedFrames_ = 0;  // in the files already finished
  uint64_t finishedEmpties_ = 0;
  uint64_t finishedSamples_ = 0;
  std::vector<uint8_t> pcm_;     // arrived, not yet written
  uint64_t pcmBase_ = 0;         // the capture sample pcm_ starts at
  uint64_t audioTo_ = 0;         // the capture sample the files' sound reaches
  uint64_t skipTo_ = 0;          // sound before this sample belongs to no file
  uint64_t encoderSkip_ = 0;     // samples of the file's start the codec's delay stands for
  uint64_t encoderFed_ = 0;      // samples handed to the file's encoder
  bool failed_ = false;
  std::string error_;
  int files_ = 0;
  std::string lastFile_;
  uint64_t lastFileSlots_ = 0;
};

}  // namespace platform
