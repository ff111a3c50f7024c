// The Audio page over the simulated wave input: a WAV recording started and stopped from the
// window, its numbered names and statistics, the refusal while an AVI capture runs, and the test
// mode with its level meter, clip lamps and scope.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <vector>

#include "CaptureFormFixture.h"
#include "FaultyWavFiles.h"
#include "WavCheck.h"
#include "controls/Curredit.h"
#include "controls/FBVUMeter.h"
#include "controls/Rxswitch.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/CaptState.h"
#include "recording/WavRecording.h"
#include "recording/WavRiffWriter.h"
#include "recording/WaveFormat.h"
#include "sim/SimMachine.h"
#include "sim/SimSystem.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;

class CaptAudioTest : public CaptureFormWavTest {
protected:
  static std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(CaptAudioTest, ARecordingStartedAndStoppedFromTheWindowWritesTheWavFile) {
  Settings.WavFilename = file("take.wav");
  std::ofstream(file("take.wav")) << "old";
  TForm3& form = show();
  form.CheckBox14->setChecked(true);

  form.Button6Click();
  EXPECT_FALSE(form.Button6->isEnabled());
  EXPECT_FALSE(form.Button12->isEnabled());
  EXPECT_FALSE(form.RxSwitch1->isEnabled());
  EXPECT_TRUE(form.Button7->isEnabled());
  EXPECT_EQ(form.Label32->text().toStdString(), file("take1.wav"));
  advance(1000);
  EXPECT_EQ(WavByteCount, 176400u);
  EXPECT_EQ(form.Label35->text(), "44100") << "one second of 16-bit stereo, in sample frames";

  form.Button7Click();
  EXPECT_TRUE(form.Button6->isEnabled());
  EXPECT_FALSE(form.Button7->isEnabled());
  EXPECT_TRUE(form.RxSwitch1->isEnabled());
  const std::string wav = bytesOf(file("take1.wav"));
  ASSERT_GE(wav.size(), 44u + 176400u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 4), "WAVE");
  EXPECT_EQ(bytesOf(file("take.wav")), "old");
  EXPECT_FALSE(fs::exists(TempWaveFileName)) << "the temporary file goes once written";
}

TEST_F(CaptAudioTest, AFailedWriteFinishesTheFileShowsOneBoxThenEndsTheProgram) {
  Settings.WavFilename = file("take.wav");
  TForm3& form = show();
  std::vector<int> exits;
  CaptureLinks.exitProgram = [&](int code) { exits.push_back(code); };
  FaultyWavFiles disk;
  disk.limit(dir.path().toStdString(), 300000);  // full in the second second
  form.Button6Click();
  advance(3000);
  EXPECT_EQ(exits, std::vector<int>{1});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text.substr(0, 12), "Write error\n");
  EXPECT_TRUE(form.Button6->isEnabled());
  EXPECT_FALSE(form.Button7->isEnabled());
  EXPECT_FALSE(WavRecordingRunning());
  const int64_t samples =
      CheckCompleteWav(file("take.wav"), WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize),
                       "a full disk");
  EXPECT_GT(samples, 44100);
  EXPECT_FALSE(fs::exists(TempWaveFileName));
}

TEST_F(CaptAudioTest, ARecordingAKilledProgramLeftIsKeptWhenTheWindowIsMadeAgain) {
  struct Case {
    const char* what;
    uint32_t counted;  // bytes of sound the header counts
    uint32_t held;     // bytes of sound in the file
    int64_t kept;      // sample frames kept
  };
  const Case cases[] = {
      // A kill between a block's sound and its header.
      {"the header behind the sound", 176400, 2 * 176400, 44100},
      // A machine that went down before the system wrote the last blocks it held: the header
      // went further than the sound, which ends inside a sample frame.
      {"the sound behind the header", 3 * 176400, 176400 / 2 + 3, 22050},
  };
  Settings.WavFilename = file("take.wav");
  std::ofstream(file("take.wav")) << "an older recording";
  const std::vector<uint8_t> format = WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    fs::remove(file("take1.wav"));
    std::vector<uint8_t> leftover = WavFileHeader(format, c.counted, c.counted / 4, false);
    leftover.resize(leftover.size() + c.held, 0x11);
    {
      std::ofstream out(file("tempwave.tmp"), std::ios::binary);
      out.write(reinterpret_cast<const char*>(leftover.data()), std::streamsize(leftover.size()));
    }
    make();
    EXPECT_TRUE(boxes.shown().empty()) << "not before the start-up is over";
    processEvents();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "A WAV recording that did not end was found in " +
                                         file("tempwave.tmp") + " and kept as " +
                                         file("take1.wav") + ".");
    EXPECT_EQ(bytesOf(file("take.wav")), "an older recording");
    EXPECT_EQ(CheckCompleteWav(file("take1.wav"), format, c.what), c.kept);
    EXPECT_FALSE(fs::exists(file("tempwave.tmp")));
    delete Form3;
  }
}

TEST_F(CaptAudioTest, NoWavRecordingStartsWhileAnAviCaptureRuns) {
  Settings.WavFilename = file("take.wav");
  TForm3& form = show();
  AviCaptureRunning = true;
  form.Button6Click();
  EXPECT_FALSE(WavRecordingRunning());
  EXPECT_TRUE(form.Button6->isEnabled());
  AviCaptureRunning = false;
}

// An AVI capture that starts and ends while a WAV recording runs gives the WAV recorder's start
// back only when the recording has ended too.
TEST_F(CaptAudioTest, AnAviCaptureDuringARecordingLeavesItsStartGreyed) {
  Settings.WavFilename = file("take.wav");
  Settings.AviFilename = file("clip.avi");
  TForm3& form = show();
  form.Button6Click();
  ASSERT_TRUE(WavRecordingRunning());
  form.CheckBox3->setChecked(true);
  form.RxCalcEdit1->SetValue(1);
  tv->sequence().setFrameSize({192, 144});

  form.Button8Click();

  EXPECT_TRUE(form.Button8->isEnabled());
  EXPECT_FALSE(form.Button6->isEnabled()) << "the recording still runs";
  form.Button7Click();
  EXPECT_TRUE(form.Button6->isEnabled());
}

TEST_F(CaptAudioTest, TheTestModeRecordsIntoTheMeterUntilARecordingStarts) {
  Settings.WavFilename = file("take.wav");
  TForm3& form = show();
  form.RxSwitch1->SetStateOn(true);
  ASSERT_NE(WavRecorder, nullptr);
  EXPECT_EQ(WavRecorder->SecBuffer, 0.04);

  form.Button6Click();  // the test mode goes off first
  EXPECT_FALSE(form.RxSwitch1->StateOn());
  EXPECT_TRUE(WavRecordingRunning());
  form.Button7Click();
  EXPECT_EQ(WavRecorder, nullptr);
}

TEST_F(CaptAudioTest, ALoudBlockLightsItsLampForAWhile) {
  TForm3& form = show();
  std::vector<uint8_t> block(4 * 3, 0);
  block[0] = uint8_t(16641 & 0xFF);  // left peak 16641: level 0.5
  block[1] = uint8_t(16641 >> 8);
  form.CMyWaveIn1Data2(block.data(), uint32_t(block.size()));
  EXPECT_EQ(form.Panel5->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_NE(form.Panel6->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_TRUE(form.Timer1.Enabled());
  form.Timer1Timer();
  EXPECT_NE(form.Panel5->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_FALSE(form.Timer1.Enabled());

  form.PaintBox1Click();
  EXPECT_TRUE(ScopeFrozen);
  form.PaintBox1Click();
  EXPECT_FALSE(ScopeFrozen);
}

TEST_F(CaptAudioTest, TheWindowsMeterHasItsStoredLayoutAndSpaceLeavesTheSwitchAlone) {
  TForm3& form = show();
  fbvumeter::TFBVUMeter& meter = *form.FBVUMeter1;
  EXPECT_EQ(meter.size(), QSize(35, 185));
  EXPECT_EQ(meter.M(), 60) << "61 bars";
  EXPECT_EQ(meter.levelMin(), -50);
  EXPECT_EQ(meter.BackGroundColor(), gui::clBlack);
  EXPECT_EQ(meter.ColumnEnd(1), 33);
  EXPECT_EQ(form.Panel8->text().toStdString(), "Микшер");

  form.RxSwitch1->setFocus();
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QCoreApplication::sendEvent(form.RxSwitch1, &space);
  EXPECT_FALSE(form.RxSwitch1->StateOn()) << "the space bar is no toggle key here";
}

TEST_F(CaptAudioTest, WithoutAWaveInputTheSwitchIsOnAndNothingRecords) {
  TForm3& form = show();
  sim::System().setWaveInputPresent(false);
  form.RxSwitch1->SetStateOn(true);
  EXPECT_TRUE(form.RxSwitch1->StateOn());
  EXPECT_EQ(WavRecorder, nullptr);
  sim::System().setWaveInputPresent(true);
}

}  // namespace
}  // namespace recording_test
