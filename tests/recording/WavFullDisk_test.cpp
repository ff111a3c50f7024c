// WAV recordings on disks that fill up, in every format the codecs offer, with and without a RIFF
// header: the temporary file's disk full while recording, the WAV file on another file system
// that fills while the recording is copied there, or that has room. Whatever happens, one box
// says what and where the recording is, and the file it names is complete.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FaultyWavFiles.h"
#include "WavCheck.h"
#include "WavRecorderFixture.h"
#include "recording/RecordingState.h"
#include "recording/WavRiffWriter.h"
#include "recording/WaveFormat.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;

// The disks, and a look at the files at one moment of a copy to another disk: halfway, where a
// killed program would leave them.
class DisksSeenInTheCopy : public FaultyWavFiles {
public:
  std::function<void()> halfway;
  uint64_t copySize = 0;

  ssize_t write(int fd, const void* data, size_t size) override {
    const ssize_t n = FaultyWavFiles::write(fd, data, size);
    if (fd != TempWaveFile && n > 0 && halfway) {
      copied_ += uint64_t(n);
      if (copied_ >= copySize / 2) std::exchange(halfway, nullptr)();
    }
    return n;
  }

private:
  uint64_t copied_ = 0;
};

class WavFullDiskTest : public WavRecorderTest {
protected:
  void SetUp() override {
    WavRecorderTest::SetUp();
    ::mkdir(otherDisk().c_str(), 0755);
  }

  // A folder that stands for another file system.
  std::string otherDisk() const { return folder.file("usb"); }

  // Starts a recording in `format`, in a fresh state.
  void startIn(const RecordedFormat& format, bool noRiffHeader) {
    ResetRecordingState();
    WavFileSeam = &disks;  // the reset let go of it
    boxes.clear();
    blocks.clear();
    stoppedByWriter = false;
    SavedWavFormat = format.block;
    SavedWavFormat.resize(MaxWavFormatSize);
    WavFileName = "take.wav";
    TempWaveFileName = tempPath();
    ASSERT_TRUE(start(1, noRiffHeader)) << format.name;
  }

  // The file at `path` holds a whole recording of at least `seconds`.
  void expectRecording(const std::string& path, bool noRiffHeader, double seconds,
                       const std::string& what) {
    const WaveFormatFields f = ReadWaveFormat(SavedWavFormat);
    if (noRiffHeader) {
      // The bare blocks, as far as they reached the disk, in whole units.
      const std::vector<uint8_t> bytes = FileBytes(path);
      EXPECT_EQ(bytes.size(), WavByteCount) << what;
      EXPECT_EQ(bytes.size() % WavUnitBytes(SavedWavFormat), 0u) << what;
      if (f.formatTag == kWaveFormatMpegLayer3) {
        const WavProbe probe = ProbeWav(path);
        EXPECT_EQ(probe.container, "mp3") << what;
        EXPECT_FALSE(probe.decodeFailed) << what;
        EXPECT_GE(probe.decodedSamples, int64_t(seconds * f.samplesPerSec)) << what;
      }
      return;
    }
    const int64_t samples = CheckCompleteWav(path, SavedWavFormat, what);
    EXPECT_EQ(samples, int64_t(WavSamplesHeld)) << what;
    EXPECT_GE(samples, int64_t(seconds * f.samplesPerSec)) << what;
  }

  DisksSeenInTheCopy disks;
};

TEST_F(WavFullDiskTest, TheTemporaryFilesDiskFillsWhileRecording) {
  for (const RecordedFormat& format : RecordedFormats())
    for (const bool noRiffHeader : {false, true}) {
      const std::string what = format.name + (noRiffHeader ? ", no RIFF header" : "");
      // Room for a second and a half: the disk fills in the middle of the second block.
      const WaveFormatFields f = ReadWaveFormat(format.block);
      disks.limit(folder.path(), WavHeaderSize(MaxWavFormatSize) + f.avgBytesPerSec * 3 / 2);
      startIn(format, noRiffHeader);
      advance(4000);
      EXPECT_TRUE(stoppedByWriter) << what;
      EXPECT_TRUE(WavWriteFailed) << what;
      ASSERT_EQ(boxes.shown().size(), 1u) << what;
      const std::string text = boxes.shown()[0].text;
      EXPECT_EQ(FirstLine(text), "Write error") << what;
      EXPECT_EQ(boxes.shown()[0].caption, "Error") << "not the panel's caption";
      EXPECT_EQ(boxes.shown()[0].flags & 0xF0u, unsigned(platform::kMbIconStop)) << what;
      EXPECT_NE(text.find(tempPath() + ": No space left on device"), std::string::npos) << text;
      EXPECT_NE(text.find(wavPath() + " holds the "), std::string::npos) << text;
      EXPECT_FALSE(FileBytes(tempPath()).size()) << what;
      expectRecording(wavPath(), noRiffHeader, 1.0, what);
      std::remove(wavPath().c_str());  // room for the next case
    }
}

TEST_F(WavFullDiskTest, AWavFileOnAnotherFullDiskLeavesTheWholeRecordingBesideTheTemporaryFile) {
  disks.ownFileSystem(otherDisk());
  // Numbered after the WAV file's name, which no later recording writes.
  const std::string keptPath = folder.file("take1.wav");
  for (const RecordedFormat& format : RecordedFormats())
    for (const bool noRiffHeader : {false, true}) {
      const std::string what = format.name + (noRiffHeader ? ", no RIFF header" : "");
      const WaveFormatFields f = ReadWaveFormat(format.block);
      disks.limit(otherDisk(), f.avgBytesPerSec);  // half of what is recorded
      startIn(format, noRiffHeader);
      WavFileName = otherDisk() + "/take.wav";
      // The recording the new one was to replace, as the name was chosen.
      const std::string older = "older recording";
      std::ofstream(WavFileName) << older;
      NoteWavFileName();
      advance(2000);
      EXPECT_FALSE(StopWavRecording(nullptr, noRiffHeader)) << what;
      EXPECT_FALSE(WavWriteFailed) << what;
      ASSERT_EQ(boxes.shown().size(), 1u) << what;
      const std::string text = boxes.shown()[0].text;
      EXPECT_EQ(text, "Error writing wave data\n" + WavFileName +
                          ": No space left on device\nThe recording is kept in " + keptPath +
                          ".")
          << what;
      EXPECT_EQ(FileBytes(WavFileName), std::vector<uint8_t>(older.begin(), older.end()))
          << what << ": left as it was";
      EXPECT_FALSE(fs::exists(WavFileName + ".part")) << what << ": the partial copy goes";
      EXPECT_FALSE(FileBytes(tempPath()).size()) << what;
      expectRecording(keptPath, noRiffHeader, 2.0, what);
      std::remove(keptPath.c_str());
    }
}

TEST_F(WavFullDiskTest, AWavFileOnAnotherDiskWithRoomIsCopiedInTheShapeAskedForAtStop) {
  disks.ownFileSystem(otherDisk());
  for (const RecordedFormat& format : RecordedFormats())
    // A start without a header and a stop with one, and the other way round, as when the box
    // "no RIFF header" changes during the recording; and as it started.
    for (const bool startBare : {false, true})
      for (const bool stopBare : {false, true}) {
        const std::string what = format.name + (startBare ? ", started bare" : "") +
                                 (stopBare ? ", stopped bare" : "");
        startIn(format, startBare);
        WavFileName = otherDisk() + "/take.wav";
        NoteWavFileName();  // chosen while recording: the last case's file is to be replaced
        advance(1500);
        EXPECT_TRUE(StopWavRecording(nullptr, stopBare)) << what;
        EXPECT_TRUE(boxes.shown().empty()) << what;
        EXPECT_FALSE(FileBytes(tempPath()).size()) << what;
        expectRecording(WavFileName, stopBare, 1.5, what);
      }
}

TEST_F(WavFullDiskTest, AKillInTheMiddleOfTheCopyToAnotherDiskLeavesTheWavNameAsItWas) {
  disks.ownFileSystem(otherDisk());
  const RecordedFormat pcm = RecordedFormats().front();
  startIn(pcm, false);
  WavFileName = otherDisk() + "/take.wav";
  const std::string older = "older recording";
  std::ofstream(WavFileName) << older;
  NoteWavFileName();  // the user chose to replace it
  advance(2000);
  disks.copySize = FileBytes(tempPath()).size();
  bool seen = false;
  disks.halfway = [&] {
    seen = true;
    // A program killed now leaves the older file whole under the WAV file's name, and the whole
    // recording in the temporary file for the next start.
    EXPECT_EQ(FileBytes(WavFileName), std::vector<uint8_t>(older.begin(), older.end()));
    EXPECT_GT(FileBytes(WavFileName + ".part").size(), 0u);
    EXPECT_EQ(CheckCompleteWav(tempPath(), SavedWavFormat, "the temporary file"),
              int64_t(WavSamplesHeld));
  };
  EXPECT_TRUE(StopWavRecording(nullptr, false));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(boxes.shown().empty());
  expectRecording(WavFileName, false, 2.0, "the copy");
  EXPECT_FALSE(fs::exists(WavFileName + ".part"));
  EXPECT_FALSE(fs::exists(tempPath()));
}

}  // namespace
}  // namespace recording_test
