// The files of one capture on its time line: each file within the split size, its sound exactly
// the sound of its frames, carried over from one file to the next without a sample lost or
// shifted; the index and time limits; sound that comes too late for a file belongs to none.
// The sound is a ramp (sample n holds n), so that where each file's sound begins is plain.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "AviProbe.h"
#include "platform/capture/AviFileChain.h"

using capture_test::AviProbe;
using capture_test::ProbeAvi;
using platform::AviFileChain;

namespace {

constexpr int kRate = 8000;
constexpr uint32_t kFrameMicros = 40000;
constexpr size_t kFrameBytes = 64 * 3 * 48;  // a raw 64 x 48 picture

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

  // Writes `slot`; a full file is finished (its sound first) and the next one opened.
  void frame(AviFileChain& chain, int64_t slot) {
    for (;;) {
      const AviFileChain::Place place = chain.place(slot, kFrameBytes);
      if (place == AviFileChain::Place::Fits) break;
      ASSERT_EQ(place, AviFileChain::Place::FileFull);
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
