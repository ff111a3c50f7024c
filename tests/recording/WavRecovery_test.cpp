// A WAV recording whose program is killed (SIGKILL), as a user meets it: a child process (this
// test program again, running the child case below) loads the settings, makes the capture
// window, chooses the WAV file's name on the Audio tab as the name button does and starts the
// recording there; it is killed after two blocks. The parent then does what the next start does
// (the settings read, the window made) and records again: the recovered recording lies beside
// the WAV file, under a numbered name after it, and the next recording leaves it whole.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaptureFormFixture.h"
#include "WavCheck.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/RecordingState.h"
#include "recording/WavRecording.h"
#include "recording/WaveFormat.h"
#include "support/qt/EventWait.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;

class WavRecoveryTest : public CaptureFormTest {
protected:
  void SetUp() override {
    CaptureFormTest::SetUp();
    platform::SimWaveInControl::current().realTimePacing = false;
  }

  static void advance(uint64_t ms) {
    sim::Clock().advance(ms);
    platform::PumpSimWaveIn();
  }

  static std::string selfPath() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
  }

  // Runs the child in this test's program folder until it has recorded two blocks into the WAV
  // file `chosen` (none: the stored name), kills it and returns the sample frames that reached
  // the disk.
  uint32_t recordAndKill(const std::string& chosen) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("GTEST_TOTAL_SHARDS");  // the child runs its one case, whatever the shard
    env.remove("GTEST_SHARD_INDEX");
    env.insert("VYX_WAV_CHILD_HOME", QString::fromStdString(folder.path()));
    env.insert("VYX_WAV_CHILD_CHOICE", QString::fromStdString(chosen));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QString::fromStdString(selfPath()),
                {"--gtest_filter=WavRecoveryChild.DISABLED_RecordsFromTheWindowUntilKilled",
                 "--gtest_also_run_disabled_tests"});
    EXPECT_TRUE(child.waitForStarted());
    uint32_t samples = 0;
    bool ready = false;
    // A guard against a child that never gets there, not a measurement.
    while (!ready && child.waitForReadyRead(test_support::kEventBoundMs)) {
      while (child.canReadLine()) {
        const std::string line = child.readLine().trimmed().toStdString();
        if (std::sscanf(line.c_str(), "ready %u", &samples) == 1) ready = true;
      }
    }
    EXPECT_TRUE(ready) << child.readAllStandardError().toStdString();
    child.kill();  // SIGKILL: no handler, no destructor, no flush runs
    child.waitForFinished();
    return samples;
  }

  // The next start: the settings as stored, the capture window made, its start-up box.
  TForm3& startAgain() {
    ResetRecordingState();
    LoadSettings();
    TForm3& form = show();
    processEvents();
    return form;
  }
};

// Run only as the child of the cases below.
TEST(WavRecoveryChild, DISABLED_RecordsFromTheWindowUntilKilled) {
  const char* home = std::getenv("VYX_WAV_CHILD_HOME");
  if (!home) GTEST_SKIP() << "runs as a child process only";
  setenv("VYX_HOME", home, 1);
  ResetRecordingState();
  ResetCoreState();
  sim::ResetMachine();
  platform::SimWaveInControl::current().realTimePacing = false;
  platform::RecordingMessageBox boxes;
  auto tv =
      std::make_unique<platform::CaptureWindow>(std::make_unique<platform::CaptureSourceSim>());
  ASSERT_TRUE(tv->driverConnect(0));
  CaptureLinks.tvWindow = [&] { return tv.get(); };
  const std::string chosen = std::getenv("VYX_WAV_CHILD_CHOICE");
  CaptureLinks.saveFileName = [&](const std::string&, const std::string&, const std::string&,
                                  const std::string&) { return chosen; };
  LoadSettings();
  new TForm3;
  Form3->show();
  CaptureFormShown = true;
  Form3->Timer2Timer();
  if (!chosen.empty()) Form3->Button9Click();
  Form3->Button6Click();
  ASSERT_TRUE(WavRecordingRunning());
  for (int block = 0; block < 2; ++block) {
    sim::Clock().advance(1000);
    platform::PumpSimWaveIn();
  }
  ASSERT_TRUE(boxes.shown().empty()) << boxes.shown()[0].text;
  std::printf("ready %u\n", WavSamplesHeld);
  std::fflush(stdout);
  for (;;) ::pause();
}

struct Case {
  const char* what;
  const char* chosen;  // in the test's own folder; empty: the stored name, vyxsound.wav
  bool numbered;       // "Number file names" on
  std::vector<const char*> present;  // older recordings beside the WAV file
  const char* recovered;  // the name the recovery keeps
  const char* next;       // the name the next recording writes
};

TEST_F(WavRecoveryTest, TheRecoveryLiesBesideTheWavFileAndTheNextRecordingLeavesItWhole) {
  const Case cases[] = {
      {"the program folder, no numbers", "", false, {}, "vyxsound1.wav", "vyxsound.wav"},
      {"a chosen folder, no numbers", "other/news.wav", false, {"news.wav"}, "news1.wav",
       "news.wav"},
      {"a chosen folder, numbered", "numbered/news.wav", true, {"news.wav", "news1.wav"},
       "news2.wav", "news3.wav"},
  };
  const std::vector<uint8_t> pcm = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string chosen = *c.chosen ? file(c.chosen) : std::string();
    const std::string wavFolder = *c.chosen ? fs::path(chosen).parent_path().string() + "/"
                                            : folder.path();
    if (*c.chosen) fs::create_directories(wavFolder);
    for (const char* name : c.present) std::ofstream(wavFolder + name) << "older recording";
    folder.write("settings.ini", std::string("[Common]\nFileIncrementAudio=") +
                                     (c.numbered ? "1" : "0") + "\n");

    const uint32_t samples = recordAndKill(chosen);
    ASSERT_EQ(samples, 2 * 44100u);
    // The recording went beside the WAV file, on its disk.
    EXPECT_TRUE(fs::exists(wavFolder + "tempwave.tmp"));
    if (*c.chosen) {
      EXPECT_FALSE(fs::exists(folder.file("tempwave.tmp")));
    }

    boxes.clear();
    TForm3& form = startAgain();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "A WAV recording that did not end was found in " +
                                         wavFolder + "tempwave.tmp and kept as " + wavFolder +
                                         c.recovered + ".");
    EXPECT_FALSE(fs::exists(wavFolder + "tempwave.tmp"));
    EXPECT_EQ(CheckCompleteWav(wavFolder + c.recovered, pcm, "the recovered recording"),
              int64_t(samples));
    const std::vector<uint8_t> recovered = FileBytes(wavFolder + c.recovered);

    // The next recording, started and stopped from the window.
    boxes.clear();
    form.Button6Click();
    advance(1000);
    form.Button7Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(CheckCompleteWav(wavFolder + c.next, pcm, "the next recording"), 44100);
    EXPECT_EQ(FileBytes(wavFolder + c.recovered), recovered);
    // An older recording under the WAV file's own name is replaced, as asked.
    for (const char* name : c.present) {
      if (std::string(name) == c.next) continue;
      EXPECT_EQ(FileBytes(wavFolder + name).size(), 15u) << name;
    }
  }
}

}  // namespace
}  // namespace recording_test
