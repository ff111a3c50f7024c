// Two copies of the program recording WAV files in one folder: a recording holds its temporary
// file, so the other copy's start neither takes it for a killed run's leftover nor writes into
// it, but records under the next free name; once the holder is gone its file is kept as any
// leftover. The other copy stands here as a file this test opens and holds as a copy does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FaultyWavFiles.h"
#include "WavCheck.h"
#include "WavRecorderFixture.h"
#include "recording/FileNumbering.h"
#include "recording/RecordingState.h"
#include "recording/WaveFormat.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;

// A temporary file that another copy of the program is recording into.
class HeldElsewhere {
public:
  HeldElsewhere(const std::string& path, const std::string& sound)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_EQ(::write(fd_, sound.data(), sound.size()), ssize_t(sound.size()));
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~HeldElsewhere() { release(); }
  HeldElsewhere(const HeldElsewhere&) = delete;
  HeldElsewhere& operator=(const HeldElsewhere&) = delete;

  // The copy ends, however: the system lets go of its file.
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

private:
  int fd_;
};

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The other copy's stop lands on `target` at the last moment: just before this copy's rename onto
// that name, after every look this copy took at it.
class OtherCopyStopsFirst : public FaultyWavFiles {
public:
  std::string target;
  std::string sound = "the other copy's recording";

  int rename(const std::string& from, const std::string& to, bool replace) override {
    if (to == target && !landed_) {
      landed_ = true;
      std::ofstream(target) << sound;
    }
    return FaultyWavFiles::rename(from, to, replace);
  }

private:
  bool landed_ = false;
};

class WavTwoCopiesTest : public WavRecorderTest {
protected:
  std::string held(const std::string& name) const { return Text(FileBytes(folder.file(name))); }
};

TEST_F(WavTwoCopiesTest, ASecondCopyRecordsBesideTheFirstsTemporaryFileAndLeavesItWhole) {
  const std::string theirs = "the first copy's sound so far";
  HeldElsewhere first(tempPath(), theirs);

  // The second copy's start finds no leftover: the held file's recording runs.
  EXPECT_EQ(RecoverLeftoverWav(), "");
  EXPECT_TRUE(boxes.shown().empty());

  ASSERT_TRUE(start());
  EXPECT_EQ(TempWaveFileName, folder.file("tempwave1.tmp"));
  advance(1000);
  EXPECT_EQ(held("tempwave.tmp"), theirs);
  ASSERT_TRUE(StopWavRecording(nullptr, false));
  EXPECT_TRUE(boxes.shown().empty());
  const std::vector<uint8_t> pcm = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  EXPECT_EQ(CheckCompleteWav(wavPath(), pcm, "the second copy's recording"), 44100);
  EXPECT_FALSE(fs::exists(folder.file("tempwave1.tmp")));
  EXPECT_EQ(held("tempwave.tmp"), theirs);

  // The first copy is killed: the next start keeps its recording.
  first.release();
  EXPECT_EQ(RecoverLeftoverWav(), folder.file("take1.wav"));
  EXPECT_EQ(held("take1.wav"), theirs);
  EXPECT_FALSE(fs::exists(tempPath()));
}

TEST_F(WavTwoCopiesTest, TheStartKeepsEveryNumberedLeftoverAndLeavesHeldAndOtherFilesAlone) {
  HeldElsewhere running(folder.file("tempwave.tmp"), "running");
  HeldElsewhere alsoRunning(folder.file("tempwave3.tmp"), "also running");
  struct Leftover {
    const char* name;
    const char* sound;
  };
  const Leftover leftovers[] = {{"tempwave1.tmp", "killed first"}, {"tempwave12.tmp", "killed later"}};
  for (const Leftover& left : leftovers) folder.write(left.name, left.sound);
  // Not a recording's temporary file.
  for (const char* other : {"tempwave01.tmp", "tempwavex.tmp", "tempwave.tmp.bak", "tempwave2.wav"})
    folder.write(other, "something else");

  EXPECT_EQ(RecoverLeftoverWav(), folder.file("take1.wav"));
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, "A WAV recording that did not end was found in " +
                                       folder.file("tempwave1.tmp") + " and kept as " +
                                       folder.file("take1.wav") + ".");
  EXPECT_EQ(boxes.shown()[1].text, "A WAV recording that did not end was found in " +
                                       folder.file("tempwave12.tmp") + " and kept as " +
                                       folder.file("take2.wav") + ".");
  EXPECT_EQ(held("take1.wav"), "killed first");
  EXPECT_EQ(held("take2.wav"), "killed later");
  EXPECT_EQ(held("tempwave.tmp"), "running");
  EXPECT_EQ(held("tempwave3.tmp"), "also running");
  for (const char* other : {"tempwave01.tmp", "tempwavex.tmp", "tempwave.tmp.bak", "tempwave2.wav"})
    EXPECT_EQ(held(other), "something else") << other;

  // A recording started now takes the first name nobody holds.
  ASSERT_TRUE(start());
  EXPECT_EQ(TempWaveFileName, folder.file("tempwave1.tmp"));
  ASSERT_TRUE(StopWavRecording(nullptr, false));
}

// Two copies record under one name, and the other copy stops first: its file is left whole and
// this copy's recording takes the next free name, on every way the stop puts the recording in
// place and on every kind of file system (NFS and FUSE ones cannot rename without replacing, and
// some have no hard links either); a file that was there at the start the user chose to replace.
TEST_F(WavTwoCopiesTest, AStopWritesOverNoFileThatAppearedDuringTheRecording) {
  struct FileSystem {
    const char* what;
    bool noReplace;  // renames without replacing
    bool links;
  };
  const FileSystem fileSystems[] = {
      {"a local disk", true, true},
      {"without rename2", false, true},
      {"without rename2 and links", false, false},
  };
  struct Case {
    const char* what;
    bool otherDisk;   // the name chosen while recording lies on another file system
    bool startBare;   // the recording started without a RIFF header
    bool stopBare;    // and stops without one
    bool thereAtStart;
  };
  const Case cases[] = {
      {"moved onto the name", false, false, false, false},
      {"moved onto the name without a header", false, true, true, false},
      {"copied, a header added", false, true, false, false},
      {"copied, the header left out", false, false, true, false},
      {"copied to another disk", true, false, false, false},
      {"there at the start", false, false, false, true},
  };
  const std::vector<uint8_t> pcm = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  for (const FileSystem& fileSystem : fileSystems) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on " + fileSystem.what);
      ResetRecordingState();
      fs::remove_all(folder.file("usb"));
      for (const char* name : {"take.wav", "take1.wav"}) fs::remove(folder.file(name));
      boxes.clear();
      blocks.clear();
      OtherCopyStopsFirst disks;
      if (!fileSystem.noReplace) {
        disks.withoutNoReplace(folder.file("usb"), fileSystem.links);
        disks.withoutNoReplace(folder.path(), fileSystem.links);
      }
      WavFileName = "take.wav";
      if (c.thereAtStart) std::ofstream(folder.file("take.wav")) << "an older recording";
      ASSERT_TRUE(start(1, c.startBare));
      if (c.otherDisk) {
        fs::create_directory(folder.file("usb"));
        disks.ownFileSystem(folder.file("usb"));
        WavFileName = folder.file("usb/take.wav");
        NoteWavFileName();  // chosen while recording; nothing has that name yet
      }
      const std::string target = ResolveWavFileName(WavFileName);
      const std::string numbered = GetFileBaseName(target) + "1.wav";
      disks.target = target;
      advance(1000);
      std::string recordedIn;
      EXPECT_TRUE(StopWavRecording(nullptr, c.stopBare, nullptr,
                                   [&](const std::string& file) { recordedIn = file; }));
      const std::string ours = c.thereAtStart ? target : numbered;
      EXPECT_EQ(recordedIn, ours);
      if (c.stopBare)
        EXPECT_TRUE(FileBytes(ours) == blocks) << ours << " does not hold the blocks";
      else
        EXPECT_EQ(CheckCompleteWav(ours, pcm, c.what), 44100);
      EXPECT_FALSE(fs::exists(target + ".part"));
      EXPECT_FALSE(fs::exists(TempWaveFileName));
      if (c.thereAtStart) {
        EXPECT_FALSE(fs::exists(numbered));
        EXPECT_TRUE(boxes.shown().empty());
        continue;
      }
      EXPECT_TRUE(Text(FileBytes(target)) == disks.sound) << target << " is not left whole";
      ASSERT_EQ(boxes.shown().size(), 1u);
      EXPECT_EQ(boxes.shown()[0].text, target + " appeared during the recording and is left as it "
                                                "is.\nThe recording is saved as " + numbered + ".");
    }
  }
}

// A file that was there at the start is the one file the stop may replace, and only while the
// name still holds it: another copy that recorded under the same name and stopped first put its
// recording there (a rename, so another file), and that recording is left whole.
TEST_F(WavTwoCopiesTest, AFileThereAtTheStartIsReplacedOnlyWhileTheNameStillHoldsIt) {
  WavFileName = "take.wav";
  const std::string target = ResolveWavFileName(WavFileName);
  const std::string numbered = GetFileBaseName(target) + "1.wav";
  std::ofstream(target) << "an older recording";
  ASSERT_TRUE(start(1, false));
  std::ofstream(folder.file("other.tmp")) << "the other copy's recording";
  fs::rename(folder.file("other.tmp"), target);
  advance(1000);
  std::string recordedIn;
  EXPECT_TRUE(StopWavRecording(nullptr, false, nullptr,
                               [&](const std::string& file) { recordedIn = file; }));
  EXPECT_EQ(recordedIn, numbered);
  EXPECT_EQ(Text(FileBytes(target)), "the other copy's recording");
  EXPECT_EQ(CheckCompleteWav(numbered, WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize),
                             "numbered"),
            44100);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, target + " appeared during the recording and is left as it "
                                            "is.\nThe recording is saved as " + numbered + ".");
}

}  // namespace
}  // namespace recording_test
