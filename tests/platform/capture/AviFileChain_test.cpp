// The files of one capture on its time line: each file within the split size (and the AVI's own
// 2 GB), its sound exactly the sound of its frames, carried over from one file to the next
// without a sample lost or shifted; frames missed where a file ends; the index and time limits;
// sound that comes too late for a file belongs to none.
// The sound is a ramp (sample n holds n), so that where each file's sound begins is plain.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "AviProbe.h"
#include "FullDiskFile.h"
#include "platform/capture/AviFileChain.h"

using capture_test::AviProbe;
using platform::AviFile;
using capture_test::ProbeAvi;
using platform::AviFileChain;

namespace {

constexpr int kRate = 8000;
constexpr uint32_t kFrameMicros = 40000;
constexpr size_t kFrameBytes = 64 * 3 * 48;  // a raw 64 x 48 picture

// A file that leaves a hole where it is given a picture (a block of kHole bytes or more: the
// test's pictures are black), so that a file of 2 GB takes next to no disk and no time to write.
class SparseAviFile : public AviFile {
public:
  static constexpr size_t kHole = 100000;

  explicit SparseAviFile(int fd) : fd_(fd) {}
  ~SparseAviFile() override { close(); }

  size_t append(const uint8_t* data, size_t size) override {
    const bool hole = size >= kHole;
    if (hole ? ::ftruncate(fd_, off_t(end_ + size)) != 0 : !writeAt(end_, data, size)) return 0;
    end_ += size;
    return size;
  }
  bool writeAt(uint64_t offset, const uint8_t* data, size_t size) override {
    return ::pwrite(fd_, data, size, off_t(offset)) == ssize_t(size);
  }
  bool truncate(uint64_t size) override {
    end_ = size;
    return ::ftruncate(fd_, off_t(size)) == 0;
  }
  uint64_t size() const override { return end_; }
  bool close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return true;
  }
  std::string error() const override { return "sparse file"; }

private:
  int fd_;
  uint64_t end_ = 0;
};

class AviFileChainTest : public ::testing::Test {
protected:
  static AviFileChain::Setup setup() {
    AviFileChain::Setup s;
    s.video = {64, 48, kFrameMicros, platform::AviVideoCodec::Raw, 0};
    s.withAudio = true;
    s.audio = {1, kRate, 16, {}};
    return s;
  }

  std::string file(int n) const {
    return dir.filePath(QString("part%1.avi").arg(n)).toStdString();
  }

  static uint64_t sampleAt(int64_t slot) {
    return platform::AviSampleAt(slot, kFrameMicros, kRate);
  }

  // The ramp's samples up to `sample`.
  void soundTo(AviFileChain& chain, uint64_t sample) {
    std::vector<uint8_t> bytes;
    for (; sound_ < sample; ++sound_) {
      const int16_t v = int16_t(sound_ & 0x7FFF);
      bytes.push_back(uint8_t(v));
      bytes.push_back(uint8_t(v >> 8));
    }
    chain.addAudio(bytes.data(), bytes.size());
  }

  // Writes `slot`; a full file is finished (the missing frames before `slot` that fit, then its
  // sound) and the next one opened, as the capture's writer does.
  void frame(AviFileChain& chain, int64_t slot) {
    for (;;) {
      const AviFileChain::Place place = chain.place(slot, picture.size());
      if (place == AviFileChain::Place::Fits) break;
      ASSERT_EQ(place, AviFileChain::Place::FileFull);
      ASSERT_TRUE(chain.fillGapBefore(slot));
      soundTo(chain, chain.audioNeeded());
      ASSERT_TRUE(chain.closeFile());
      starts.push_back(chain.frameSlots());
      ASSERT_TRUE(chain.open(file(int(starts.size()) - 1))) << chain.error();
    }
    ASSERT_TRUE(chain.writeFrame(slot, picture.data(), picture.size())) << chain.error();
  }

  QTemporaryDir dir;
  std::vector<uint8_t> picture = std::vector<uint8_t>(kFrameBytes, 0x80);
  uint64_t sound_ = 0;
  std::vector<uint64_t> starts = {0};  // the first slot of each file
};

TEST_F(AviFileChainTest, SplitFilesStayWithinTheirSizeAndCarryTheSoundOver) {
  AviFileChain::Setup s = setup();
  s.splitBytes = 50000;
  AviFileChain chain(s);
  ASSERT_TRUE(chain.open(file(0)));
  // Sound comes a frame late; slots 20 and 21 bring no frame.
  for (int64_t slot = 0; slot < 60; ++slot) {
    if (slot == 20 || slot == 21) continue;
    soundTo(chain, sampleAt(slot));
    frame(chain, slot);
  }
  soundTo(chain, sampleAt(61));
  ASSERT_TRUE(chain.closeFile());
  starts.push_back(chain.frameSlots());
  EXPECT_EQ(chain.frameSlots(), 60u);
  EXPECT_EQ(chain.emptySlots(), 2u);
  EXPECT_EQ(chain.samplesWritten(), sampleAt(60));
  ASSERT_GE(starts.size(), 4u);

  int frames = 0;
  for (size_t n = 0; n + 1 < starts.size(); ++n) {
    SCOPED_TRACE("file " + std::to_string(n));
    EXPECT_LE(std::filesystem::file_size(file(int(n))), 50000u);
    AviProbe probe = ProbeAvi(file(int(n)), true);
    ASSERT_TRUE(probe.opened);
    const int64_t first = int64_t(starts[n]), next = int64_t(starts[n + 1]);
    EXPECT_EQ(probe.frames, next - first);
    frames += probe.frames;
    // The file's sound is the sound of its frames, neither more nor less nor shifted.
    EXPECT_EQ(uint64_t(probe.decodedSamples), sampleAt(next) - sampleAt(first));
    ASSERT_FALSE(probe.firstChannel.empty());
    EXPECT_EQ(probe.firstChannel.front(), int16_t(sampleAt(first) & 0x7FFF));
    EXPECT_EQ(probe.firstChannel.back(), int16_t((sampleAt(next) - 1) & 0x7FFF));
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1e-9);
  }
  EXPECT_EQ(frames, 60);
}

// With no split size a file still ends before 2 GB, the AVI's own limit, and the capture goes on
// in the next file: 768 x 576 raw pictures (1.3 MB) fill one with 1600 of them.
TEST_F(AviFileChainTest, AFileEndsBeforeTwoGigabytesAndTheCaptureGoesOn) {
  struct Sparse {
    Sparse() {
      before = platform::SetAviFileOpener(
          [](const std::string& path, std::string*) -> std::unique_ptr<AviFile> {
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return fd < 0 ? nullptr : std::make_unique<SparseAviFile>(fd);
          });
    }
    ~Sparse() { platform::SetAviFileOpener(std::move(before)); }
    platform::AviFileOpener before;
  } sparse;
  AviFileChain::Setup s = setup();
  s.video.width = 768;
  s.video.height = 576;
  picture.assign(768 * 576 * 3, 0);
  AviFileChain chain(s);
  ASSERT_TRUE(chain.open(file(0)));
  int64_t slot = 0;
  for (; starts.size() < 2 || slot < int64_t(starts[1]) + 5; ++slot) {
    soundTo(chain, sampleAt(slot));
    frame(chain, slot);
    ASSERT_LT(slot, 2000);
  }
  soundTo(chain, sampleAt(slot));
  ASSERT_TRUE(chain.closeFile());

  EXPECT_LE(std::filesystem::file_size(file(0)), 0x7FFFFFFFu);
  EXPECT_GT(std::filesystem::file_size(file(0)), 0x7FFFFFFFu - 2 * picture.size());
  AviProbe first = ProbeAvi(file(0), false, false);  // the headers: 2 GB takes long to read
  ASSERT_TRUE(first.opened);
  EXPECT_EQ(first.frames, int64_t(starts[1]));
  EXPECT_NEAR(first.audioSeconds, first.videoSeconds, 1e-9);
  AviProbe second = ProbeAvi(file(1));
  EXPECT_EQ(second.frames, 5);
  EXPECT_NEAR(second.audioSeconds, second.videoSeconds, 1e-9);
}

// The card missed the last frames before a file was full: they stay empty at the end of that
// file, which holds its last picture a little longer, and the next file starts with a picture.
TEST_F(AviFileChainTest, FramesMissedWhereAFileEndsStayEmptyInItNotTheNext) {
  AviFileChain::Setup s = setup();
  s.splitBytes = 50000;
  int64_t perFile = 0;  // the pictures a file has room for
  {
    AviFileChain roomy(s);
    ASSERT_TRUE(roomy.open(file(9)));
    for (; roomy.place(perFile, kFrameBytes) == AviFileChain::Place::Fits; ++perFile) {
      soundTo(roomy, sampleAt(perFile));
      ASSERT_TRUE(roomy.writeFrame(perFile, picture.data(), picture.size()));
    }
  }
  sound_ = 0;
  AviFileChain chain(s);
  ASSERT_TRUE(chain.open(file(0)));
  // All but the last picture the file has room for; then the card misses frames until one comes
  // that the file has no room for with the missed ones before it.
  int64_t slot = 0;
  for (; slot < perFile - 1; ++slot) {
    soundTo(chain, sampleAt(slot));
    frame(chain, slot);
  }
  const int64_t pictures = slot;
  while (chain.place(slot, kFrameBytes) == AviFileChain::Place::Fits) ++slot;
  ASSERT_GT(slot, pictures) << "frames are missed";
  const int64_t next = slot;
  for (; slot < next + 3; ++slot) {
    soundTo(chain, sampleAt(slot));
    frame(chain, slot);
  }
  soundTo(chain, sampleAt(slot));
  ASSERT_TRUE(chain.closeFile());
  ASSERT_EQ(starts, (std::vector<uint64_t>{0, uint64_t(next)}));

  AviProbe first = ProbeAvi(file(0), true);
  EXPECT_EQ(first.frames, next);
  EXPECT_EQ(first.videoPackets, pictures);
  EXPECT_NEAR(first.audioSeconds, first.videoSeconds, 1e-9);
  AviProbe second = ProbeAvi(file(1), true);
  EXPECT_EQ(second.frames, 3);
  EXPECT_EQ(second.videoPackets, 3) << "the file starts with a picture";
  EXPECT_NEAR(second.audioSeconds, second.videoSeconds, 1e-9);
}

TEST_F(AviFileChainTest, TheIndexAndTimeLimitsEndTheCaptureBeforeAFrame) {
  struct Case {
    const char* what;
    uint32_t indexLimit, timeLimitFrames;
    AviFileChain::Place end;
  };
  const Case cases[] = {{"index of 41 entries", 41, 0, AviFileChain::Place::IndexFull},
                        {"ten frames", 0, 10, AviFileChain::Place::TimeUp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AviFileChain::Setup s = setup();
    s.indexLimit = c.indexLimit;
    s.timeLimitFrames = c.timeLimitFrames;
    AviFileChain chain(s);
    sound_ = 0;
    ASSERT_TRUE(chain.open(file(0)));
    int64_t slot = 0;
    AviFileChain::Place place;
    for (;;) {
      // The card delivers no frames for slots 8 to 11.
      if (slot == 8) slot = 12;
      soundTo(chain, sampleAt(slot + 1));
      if ((place = chain.place(slot, kFrameBytes)) != AviFileChain::Place::Fits) break;
      ASSERT_TRUE(chain.writeFrame(slot, picture.data(), picture.size()));
      ++slot;
      ASSERT_LT(slot, 100);
    }
    EXPECT_EQ(place, c.end);
    if (c.indexLimit) {
      EXPECT_EQ(chain.timeLimitSlot(), -1);
    } else {
      // The file holds its time exactly: the missing frames are left empty.
      ASSERT_TRUE(chain.fillTo(chain.timeLimitSlot()));
      slot = c.timeLimitFrames;
    }
    ASSERT_TRUE(chain.closeFile());
    if (c.indexLimit) {
      EXPECT_LE(chain.writer().indexEntries(), c.indexLimit);
    }
    AviProbe probe = ProbeAvi(file(0), true);
    EXPECT_EQ(probe.frames, slot);
    EXPECT_EQ(uint64_t(probe.decodedSamples), sampleAt(slot));
  }
}

// A full disk as the next file begins, its sound a frame behind the pictures as a capture's is:
// each file keeps only the frames whose sound reached it, even the last one where none did, and
// the chain's counts are what the files hold.
TEST_F(AviFileChainTest, AFullDiskAsTheNextFileBeginsLeavesEachFileWithTheSoundOfItsFrames) {
  AviFileChain::Setup s = setup();
  s.splitBytes = 50000;
  // Writes until the disk is full (or 30 frames), then finishes the last file.
  const auto capture = [&](AviFileChain& chain) {
    sound_ = 0;
    starts = {0};
    if (!chain.open(file(0))) return;
    for (int64_t slot = 0; slot < 30; ++slot) {
      soundTo(chain, sampleAt(slot));
      if (chain.place(slot, picture.size()) == AviFileChain::Place::FileFull) {
        soundTo(chain, chain.audioNeeded());
        if (!chain.closeFile()) break;
        starts.push_back(chain.frameSlots());
        if (!chain.open(file(int(starts.size()) - 1))) break;
      }
      if (!chain.writeFrame(slot, picture.data(), picture.size())) break;
    }
    chain.closeFile();
  };
  uint64_t firstFile = 0;  // the size of the first file, finished
  {
    AviFileChain roomy(s);
    capture(roomy);
    ASSERT_GE(starts.size(), 2u);
    firstFile = std::filesystem::file_size(file(0));
  }
  const uint64_t header = 2048, frameChunk = 8 + kFrameBytes, soundChunk = 8 + 2 * 320;
  struct Case {
    const char* what;
    uint64_t room;  // for the second file
  };
  const Case cases[] = {
      {"full in the first frame", header + 100},
      {"full after the first frame", header + frameChunk + 100},
      {"full in the first frame's sound", header + 2 * frameChunk + soundChunk / 2},
      {"full after the first frame's sound", header + 2 * frameChunk + soundChunk + 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const capture_test::SharedDisk disk(firstFile + c.room);
    AviFileChain chain(s);
    capture(chain);
    EXPECT_TRUE(chain.failed());
    ASSERT_EQ(starts.size(), 2u);
    uint64_t frames = 0, samples = 0;
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE("file " + std::to_string(n));
      AviProbe probe = ProbeAvi(file(n), true);
      ASSERT_TRUE(probe.opened);
      EXPECT_EQ(uint64_t(probe.decodedSamples),
                sampleAt(int64_t(starts[n]) + probe.frames) - sampleAt(int64_t(starts[n])))
          << probe.frames << " frames";
      EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1e-9);
      frames += uint64_t(probe.frames);
      samples += uint64_t(probe.decodedSamples);
    }
    EXPECT_EQ(chain.frameSlots(), frames);
    EXPECT_EQ(chain.lastFileSlots(), frames - starts[1]);
    EXPECT_EQ(chain.samplesWritten(), samples);
  }
}

// The sound input fell behind when the file had to end: the next file's sound starts at its
// own first frame, not with what the last one missed.
TEST_F(AviFileChainTest, SoundThatComesTooLateForAFileBelongsToNone) {
  AviFileChain chain(setup());
  ASSERT_TRUE(chain.open(file(0)));
  for (int64_t slot = 0; slot < 10; ++slot) {
    soundTo(chain, sampleAt(slot + 1));
    ASSERT_TRUE(chain.writeFrame(slot, picture.data(), picture.size()));
  }
  for (int64_t slot = 10; slot < 20; ++slot)
    ASSERT_TRUE(chain.writeFrame(slot, picture.data(), picture.size()));
  soundTo(chain, sampleAt(15));
  ASSERT_TRUE(chain.closeFile());
  ASSERT_TRUE(chain.open(file(1)));
  soundTo(chain, sampleAt(30));
  for (int64_t slot = 20; slot < 30; ++slot)
    ASSERT_TRUE(chain.writeFrame(slot, picture.data(), picture.size()));
  ASSERT_TRUE(chain.closeFile());

  AviProbe first = ProbeAvi(file(0), true);
  EXPECT_EQ(first.frames, 20);
  EXPECT_EQ(uint64_t(first.decodedSamples), sampleAt(15));
  AviProbe second = ProbeAvi(file(1), true);
  EXPECT_EQ(second.frames, 10);
  EXPECT_EQ(uint64_t(second.decodedSamples), sampleAt(30) - sampleAt(20));
  ASSERT_FALSE(second.firstChannel.empty());
  EXPECT_EQ(second.firstChannel.front(), int16_t(sampleAt(20)));
}

}  // namespace
