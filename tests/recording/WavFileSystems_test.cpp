// WAV recordings on file systems that cannot rename without replacing (NFS, and FUSE ones without
// rename2: sshfs, ntfs-3g, bindfs), some of them without hard links either: the stop puts the
// recording under its name, the next start keeps a killed run's recording, and no file that has
// the name, or takes it at the last moment, is written over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
#include "recording/WavFileIo.h"
#include "recording/WaveFormat.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;

struct FileSystem {
  const char* what;
  bool links;
};

const FileSystem kWithoutRename2[] = {{"without rename2", true},
                                      {"without rename2 and links", false}};

std::string Text(const std::string& path) {
  const std::vector<uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Runs `taken` once, right after the first exclusive create (the stop's placeholder for the
// name): another program removes the placeholder and puts its own file under that name.
class PlaceholderTaken : public FaultyWavFiles {
public:
  std::function<void(const std::string&)> taken;

  int open(const std::string& path, int flags, mode_t mode) override {
    const int fd = FaultyWavFiles::open(path, flags, mode);
    if (fd >= 0 && (flags & O_EXCL) && taken) std::exchange(taken, nullptr)(path);
    return fd;
  }
};

class WavFileSystemsTest : public WavRecorderTest {};

// The rename itself, on each kind of file system: to a free name, to a name that has a file, and
// (where the name is held by a placeholder) to a name another program takes meanwhile.
TEST_F(WavFileSystemsTest, ARenameWithoutReplacingNeverWritesOverAFile) {
  struct Case {
    const char* what;
    bool there;        // the name has a file before the rename
    bool takenMidway;  // another file takes the name from the placeholder
  };
  const Case cases[] = {
      {"a free name", false, false},
      {"a name with a file", true, false},
      {"a name taken from the placeholder", false, true},
  };
  const FileSystem fileSystems[] = {{"a local disk", true}, kWithoutRename2[0], kWithoutRename2[1]};
  const std::string from = folder.file("from");
  const std::string to = folder.file("to");
  for (const FileSystem& fileSystem : fileSystems) {
    for (const Case& c : cases) {
      // Only a stop that holds the name with a placeholder has a moment when it can be taken.
      if (c.takenMidway && fileSystem.links) continue;
      SCOPED_TRACE(std::string(c.what) + " on " + fileSystem.what);
      fs::remove(to);
      folder.write("from", "ours");
      if (c.there) folder.write("to", "theirs");
      PlaceholderTaken disk;
      if (&fileSystem != &fileSystems[0]) disk.withoutNoReplace(folder.path(), fileSystem.links);
      if (c.takenMidway)
        disk.taken = [](const std::string& name) {
          fs::remove(name);
          std::ofstream(name) << "theirs";
        };

      errno = 0;
      const int result = RenameWithoutReplacing(disk, from, to);
      const int error = errno;
      if (c.there || c.takenMidway) {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(error, EEXIST);
        EXPECT_EQ(Text(to), "theirs");
        EXPECT_EQ(Text(from), "ours");
      } else {
        EXPECT_EQ(result, 0) << std::strerror(error);
        EXPECT_EQ(Text(to), "ours");
        EXPECT_FALSE(fs::exists(from));
      }
    }
  }
}

// Record one second and stop as the user does; then the next start after a killed recording.
TEST_F(WavFileSystemsTest, TheStopSavesAndTheStartKeepsALeftoverRecording) {
  const std::vector<uint8_t> pcm = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  for (const FileSystem& fileSystem : kWithoutRename2) {
    SCOPED_TRACE(fileSystem.what);
    ResetRecordingState();
    for (const char* name : {"take.wav", "take1.wav"}) fs::remove(folder.file(name));
    boxes.clear();
    FaultyWavFiles disk;
    disk.withoutNoReplace(folder.path(), fileSystem.links);
    WavFileName = "take.wav";
    TempWaveFileName = WavTempFileNameFor(WavFileName);

    ASSERT_TRUE(start());
    advance(1000);
    ASSERT_TRUE(StopWavRecording(nullptr, false));
    EXPECT_TRUE(boxes.shown().empty()) << FirstLine(boxes.shown()[0].text);
    EXPECT_EQ(CheckCompleteWav(wavPath(), pcm, fileSystem.what), 44100);
    EXPECT_FALSE(fs::exists(tempPath()));

    // A run killed while recording left its temporary file: kept under the next name, and the
    // next recording's temporary file is a fresh one.
    folder.write("tempwave.tmp", "a killed run's sound");
    EXPECT_EQ(RecoverLeftoverWav(), folder.file("take1.wav"));
    EXPECT_EQ(Text(folder.file("take1.wav")), "a killed run's sound");
    EXPECT_FALSE(fs::exists(tempPath()));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "A WAV recording that did not end was found in " +
                                         tempPath() + " and kept as " + folder.file("take1.wav") +
                                         ".");
  }
}

// A stop that linked the recording to its name and was killed before it removed the temporary
// name: the recording is in place, and the next start only removes the temporary name instead of
// keeping a second copy of it.
TEST_F(WavFileSystemsTest, AStopKilledBetweenItsLinkAndItsUnlinkIsFinishedAtTheNextStart) {
  folder.write("take.wav", "the whole recording");
  ASSERT_EQ(::link(wavPath().c_str(), tempPath().c_str()), 0);

  EXPECT_EQ(RecoverLeftoverWav(), "");
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_FALSE(fs::exists(tempPath()));
  EXPECT_FALSE(fs::exists(folder.file("take1.wav")));
  EXPECT_EQ(Text(wavPath()), "the whole recording");
}

// The same cut on the way to another disk leaves the copy linked to the WAV file. The next copy
// there does not write into it: a WAV file the user chose to replace stays as it was when that
// copy fails (here the disk is full).
TEST_F(WavFileSystemsTest, AKilledCopysLeftoverThatIsTheWavFileIsNotWrittenInto) {
  const std::string usb = folder.file("usb");
  ASSERT_TRUE(fs::create_directory(usb));
  folder.write("usb/take.wav", "the older recording");
  ASSERT_EQ(::link((usb + "/take.wav").c_str(), (usb + "/take.wav.part").c_str()), 0);
  FaultyWavFiles disks;
  disks.ownFileSystem(usb);
  disks.withoutNoReplace(usb, true);
  disks.limit(usb, 1000);

  ASSERT_TRUE(start());
  WavFileName = usb + "/take.wav";
  NoteWavFileName();  // chosen while recording: the user replaces that file
  advance(1000);
  std::string keptIn;
  EXPECT_FALSE(StopWavRecording(nullptr, false, nullptr,
                                [&](const std::string& file) { keptIn = file; }));
  EXPECT_EQ(Text(usb + "/take.wav"), "the older recording");
  EXPECT_FALSE(fs::exists(usb + "/take.wav.part"));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(FirstLine(boxes.shown()[0].text), "Error writing wave data");
  const std::vector<uint8_t> pcm = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  EXPECT_EQ(CheckCompleteWav(keptIn, pcm, "the kept recording"), 44100);
}

}  // namespace
}  // namespace recording_test
