// A WAV recording whose program is killed (SIGKILL) leaves a recording the next start keeps: a
// child process (this test program again, running the child case below) records on the
// simulated wave input and is killed at a chosen moment — after a block and its header reached
// the disk, after a block's sound but before its header, in the middle of a block's sound —
// then the parent does what the next start does and checks the file, in every format.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WavCheck.h"
#include "WavRecorderFixture.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/RecordingState.h"
#include "recording/WavFileIo.h"
#include "recording/WavRiffWriter.h"
#include "recording/WaveFormat.h"
#include "sim/SimClock.h"

namespace recording_test {
namespace {

// Where the child stops and waits to be killed.
enum class Moment { AfterBlock, BeforeHeader, InSound };

const char* MomentName(Moment moment) {
  switch (moment) {
    case Moment::AfterBlock: return "after";
    case Moment::BeforeHeader: return "header";
    case Moment::InSound: return "sound";
  }
  return "";
}

// --- The child ----------------------------------------------------------------------------------

[[noreturn]] void WaitToBeKilled() {
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) ::pause();
}

// Stops the child in the middle of the chosen block's write or before its header is written.
class StoppingWavFiles : public WavFileIo {
public:
  StoppingWavFiles(Moment moment, int block) : moment_(moment), block_(block) {
    WavFileSeam = this;
  }
  ~StoppingWavFiles() override { WavFileSeam = nullptr; }

  int block = 0;  // the block being appended

  ssize_t write(int fd, const void* data, size_t size) override {
    if (moment_ == Moment::InSound && block == block_ && fd == TempWaveFile && size > 1) {
      WavFileIo::write(fd, data, size / 2);
      WaitToBeKilled();
    }
    return WavFileIo::write(fd, data, size);
  }
  ssize_t pwrite(int fd, const void* data, size_t size, off_t at) override {
    if (moment_ == Moment::BeforeHeader && block == block_) WaitToBeKilled();
    return WavFileIo::pwrite(fd, data, size, at);
  }

private:
  Moment moment_;
  int block_;
};

std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Run only as the child of the cases below (the environment says what to record).
TEST(WavKillChild, DISABLED_RecordsUntilKilled) {
  const char* folder = std::getenv("VYX_WAV_CHILD_FOLDER");
  if (!folder) GTEST_SKIP() << "runs as a child process only";
  const auto moment = Moment(std::atoi(std::getenv("VYX_WAV_CHILD_MOMENT")));
  const int killedIn = std::atoi(std::getenv("VYX_WAV_CHILD_BLOCK"));
  const bool bare = std::getenv("VYX_WAV_CHILD_BARE")[0] == '1';
  ResetRecordingState();
  platform::SimWaveInControl::Reset();
  platform::SimWaveInControl::current().realTimePacing = false;
  SavedWavFormat = FromHex(std::getenv("VYX_WAV_CHILD_FORMAT"));
  SavedWavFormat.resize(MaxWavFormatSize);
  WavFileName = std::string(folder) + "take.wav";
  TempWaveFileName = std::string(folder) + "tempwave.tmp";
  StoppingWavFiles files(moment, killedIn);
  ASSERT_TRUE(StartWavRecording(nullptr, 1, -1, bare, [&](const uint8_t* data, uint32_t size) {
    ++files.block;
    ASSERT_TRUE(AppendWavBlock(data, size));
    // What reached the disk with this block, for the parent to compare.
    std::printf("block %d %u %u\n", files.block, WavByteCount, WavSamplesHeld);
    std::fflush(stdout);
    if (moment == Moment::AfterBlock && files.block == killedIn) WaitToBeKilled();
  }));
  for (;;) {
    sim::Clock().advance(1000);
    platform::PumpSimWaveIn();
  }
}

// --- The parent ---------------------------------------------------------------------------------

struct Reached {
  uint32_t bytes = 0;
  uint32_t samples = 0;
};

class WavKillTest : public WavRecorderTest {
protected:
  // Runs the child until it waits at `moment` of block `block` and returns what its last whole
  // block had brought to the disk.
  Reached recordInChild(const std::vector<uint8_t>& format, bool bare, Moment moment, int block) {
    QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(format.data()),
                                                 qsizetype(format.size()))
                                          .toHex());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("GTEST_TOTAL_SHARDS");  // the child runs its one case, whatever the shard
    env.remove("GTEST_SHARD_INDEX");
    env.insert("VYX_WAV_CHILD_FOLDER", QString::fromStdString(folder.path()));
    env.insert("VYX_WAV_CHILD_FORMAT", hex);
    env.insert("VYX_WAV_CHILD_BARE", bare ? "1" : "0");
    env.insert("VYX_WAV_CHILD_MOMENT", QString::number(int(moment)));
    env.insert("VYX_WAV_CHILD_BLOCK", QString::number(block));
    child.setProcessEnvironment(env);
    child.start(QString::fromStdString(selfPath()),
                {"--gtest_filter=WavKillChild.DISABLED_RecordsUntilKilled",
                 "--gtest_also_run_disabled_tests"});
    EXPECT_TRUE(child.waitForStarted());
    Reached reached;
    bool ready = false;
    // A guard against a child that never gets there, not a measurement.
    while (!ready && child.waitForReadyRead(60000)) {
      while (child.canReadLine()) {
        const std::string line = child.readLine().trimmed().toStdString();
        int n = 0;
        if (std::sscanf(line.c_str(), "block %d %u %u", &n, &reached.bytes, &reached.samples) == 3)
          continue;
        if (line == "ready") ready = true;
      }
    }
    EXPECT_TRUE(ready) << child.readAllStandardError().toStdString();
    return reached;
  }

  void killChild() {
    child.kill();  // SIGKILL: no handler, no destructor, no flush runs
    child.waitForFinished();
  }

  // Runs the child until it waits at `moment` of block `block`, kills it, and returns what its
  // last whole block had brought to the disk.
  Reached recordAndKill(const std::vector<uint8_t>& format, bool bare, Moment moment, int block) {
    const Reached reached = recordInChild(format, bare, moment, block);
    killChild();
    return reached;
  }

  // Where the next start keeps the recording: a numbered name after the WAV file's, which no
  // later recording writes.
  std::string keptPath() const { return folder.file("take1.wav"); }

  static std::string selfPath() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
  }

  QProcess child;
};

TEST_F(WavKillTest, TheNextStartKeepsTheRecordingAsFarAsItsLastWholeBlock) {
  for (const RecordedFormat& recorded : RecordedFormats()) {
    std::vector<uint8_t> format = recorded.block;
    format.resize(MaxWavFormatSize);
    for (const Moment moment : {Moment::AfterBlock, Moment::BeforeHeader, Moment::InSound}) {
      const std::string what = recorded.name + ", killed " + MomentName(moment);
      const Reached reached = recordAndKill(format, false, moment, 3);
      ASSERT_GT(reached.bytes, 0u) << what;
      // The next start.
      boxes.clear();
      const std::string kept = RecoverLeftoverWav();
      EXPECT_EQ(kept, keptPath()) << what;
      ASSERT_EQ(boxes.shown().size(), 1u) << what;
      EXPECT_EQ(boxes.shown()[0].text, "A WAV recording that did not end was found in " +
                                           tempPath() + " and kept as " + keptPath() + ".");
      EXPECT_FALSE(FileBytes(tempPath()).size()) << what;
      const int64_t samples = CheckCompleteWav(keptPath(), format, what);
      EXPECT_EQ(samples, int64_t(reached.samples)) << what;
      EXPECT_EQ(FileBytes(keptPath()).size(),
                WavHeaderSize(MaxWavFormatSize) + reached.bytes + reached.bytes % 2)
          << what;
      std::remove(keptPath().c_str());
    }
  }
}

TEST_F(WavKillTest, ARecordingWithoutHeaderIsKeptAsItIs) {
  for (const std::vector<uint8_t>& format :
       {WaveFormatBlock(DefaultWaveFormat(), kWaveFormatFieldsSize),
        OfferedWavFormat(kWaveFormatMpegLayer3, 44100, 2, 16000)}) {
    if (format.empty()) continue;
    const Reached reached = recordAndKill(format, true, Moment::AfterBlock, 2);
    EXPECT_EQ(RecoverLeftoverWav(), keptPath());
    EXPECT_EQ(FileBytes(keptPath()).size(), reached.bytes);
    if (ReadWaveFormat(format).formatTag == kWaveFormatMpegLayer3) {
      const WavProbe probe = ProbeWav(keptPath());
      EXPECT_EQ(probe.container, "mp3");
      EXPECT_FALSE(probe.decodeFailed);
      EXPECT_EQ(probe.decodedSamples, int64_t(reached.samples));
    }
    std::remove(keptPath().c_str());
  }
}

// Another copy of the program records in the same folder while the child's recording runs: the
// child's temporary file is no leftover and is left whole; once the child is killed, the next
// start keeps it.
TEST_F(WavKillTest, ARunningRecordingsTemporaryFileIsLeftToItAndKeptWhenItIsKilled) {
  std::vector<uint8_t> format = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  const Reached reached = recordInChild(format, false, Moment::AfterBlock, 2);
  const std::vector<uint8_t> childsSoFar = FileBytes(tempPath());
  ASSERT_GT(childsSoFar.size(), reached.bytes);

  EXPECT_EQ(RecoverLeftoverWav(), "");
  ASSERT_TRUE(start());
  EXPECT_EQ(TempWaveFileName, folder.file("tempwave1.tmp"));
  advance(1000);
  ASSERT_TRUE(StopWavRecording(nullptr, false));
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(CheckCompleteWav(wavPath(), format, "this copy's recording"), 44100);
  EXPECT_EQ(FileBytes(tempPath()), childsSoFar);

  killChild();
  EXPECT_EQ(RecoverLeftoverWav(), keptPath());
  EXPECT_EQ(CheckCompleteWav(keptPath(), format, "the child's recording"),
            int64_t(reached.samples));
}

}  // namespace
}  // namespace recording_test
