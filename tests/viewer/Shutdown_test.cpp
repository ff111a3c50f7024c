// The orderly shut-down: what it stores, what it restores, what it tells the companion, and the
// exit code it ends with.
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "ProgramFixture.h"
#include "controls/Curredit.h"
#include "core/CMyMixer.h"
#include "core/Channels.h"
#include "core/Settings.h"
#include "core/SystemUtils.h"
#include "platform/mixer/Mixer.h"
#include "platform/profile/Profile.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/Capt.h"
#include "recording/FaultyWavFiles.h"
#include "recording/WavFormatDialog.h"
#include "recording/WavRecording.h"
#include "recording/WaveFormat.h"
#include "settings/Custom.h"
#include "sim/Bt848Card.h"
#include "sim/SimClock.h"
#include "sim/SimDesktop.h"
#include "sim/SimMixer.h"
#include "sim/SimSystem.h"
#include "sim/SimSystemLog.h"
#include "support/RenameCounter.h"
#include "viewer/ProcessExit.h"
#include "viewer/Schu.h"
#include "viewer/Screenshot.h"
#include "viewer/Startup.h"
#include "viewer/TvScreen.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace viewer_test {
namespace {

using sim::SystemEvent;

class ShutdownTest : public ProgramTest {
protected:
  std::string stored(const std::string& file, const std::string& section,
                     const std::string& key) {
    platform::DropProfileCache();
    return platform::GetProfileString(folder_.file(file), section, key, "<missing>");
  }
  // Five seconds of a WAV recording pass, or fewer where the program ends: its exit code then,
  // else -1.
  static int recordUntilTheEnd() {
    try {
      for (int second = 0; second < 5; ++second) {
        sim::Clock().advance(1000);
        platform::PumpSimWaveIn();
      }
    } catch (const viewer::ProcessExited& e) {
      return e.exitCode;
    }
    return -1;
  }
};

TEST_F(ShutdownTest, StoresFilesTellsTheCompanionLastAndExitsWithZero) {
  sim::System().setCompanionRunning(true);
  writeChannels({kOneStation, kFiveStation, kRadioStation});
  ASSERT_EQ(start(), 0);
  CurChannel = 1;
  Form1->ReSet();
  Form1->move(200, 300);
  TvScreenWindow->setGeometry(10, 20, 400, 280);
  sim::SystemLog().clear();

  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), "2");
  EXPECT_EQ(stored("settings.ini", "Common", "CBposX"), "200");
  EXPECT_EQ(stored("settings.ini", "Common", "CBposY"), "300");
  EXPECT_EQ(stored("settings.ini", "Common", "TVposX"), "10");
  EXPECT_EQ(stored("settings.ini", "Common", "TVsizeX"), "400");
  EXPECT_EQ(stored("settings.ini", "Common", "TVsizeY"), "280") << "as the user left it";
  EXPECT_FALSE(TvScreenWindow) << "the TV window is destroyed";
  EXPECT_FALSE(CaptureDriverConnected);

  const auto events = sim::SystemLog().events();
  auto post = std::find_if(events.rbegin(), events.rend(), [](const SystemEvent& e) {
    return e.kind == SystemEvent::Kind::CompanionPost;
  });
  ASSERT_NE(post, events.rend());
  EXPECT_EQ(post->a, 0x471);
  EXPECT_EQ(post->b, 0);
  EXPECT_EQ(sim::SystemLog().only(SystemEvent::Kind::CompanionPost).size(), 1u);
  EXPECT_TRUE(sim::SystemLog().only(SystemEvent::Kind::PowerOff).empty());
}

TEST_F(ShutdownTest, WithoutTvWindowTheStoredRectangleStaysAndTheRestIsStored) {
  writeSetting("TvWindowPresent", "0");
  writeSetting("TVposX", "33");
  writeSetting("TVsizeX", "222");
  writeChannels({kOneStation, kFiveStation, kRadioStation});
  ASSERT_EQ(start(), 0);
  CurChannel = 2;
  Form1->move(150, 250);
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(stored("settings.ini", "Common", "TVposX"), "33");
  EXPECT_EQ(stored("settings.ini", "Common", "TVsizeX"), "222");
  EXPECT_EQ(stored("settings.ini", "Common", "CBposX"), "150");
  EXPECT_EQ(stored("settings.ini", "Common", "CBposY"), "250");
  EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), "3");
}

TEST_F(ShutdownTest, LeavingOnAnInputRowKeepsTheStartChannel) {
  struct Case {
    int row;
    const char* stored;
  };
  for (const Case& c : {Case{kAvRow, "2"}, Case{kSvhsRow, "2"}, Case{253, "254"}}) {
    writeChannels({kOneStation, kFiveStation}, 1);
    ASSERT_EQ(start(), 0);
    CurChannel = c.row;
    EXPECT_EQ(bye(), 0);
    EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), c.stored) << "row " << c.row;
    TearDown();
    SetUp();
  }
}

TEST_F(ShutdownTest, SoundIsLeftOnOrMutedAndTheVolumeRestored) {
  using namespace platform;
  writeSetting("RestoreVolume", "1");
  writeChannels({kOneStation});
  sim::Mixer().presetValue(kMixerDestinationSpeakers, kMixerSourceNone, kMixerControlVolume,
                           20000, 20000);
  ASSERT_EQ(start(), 0);
  MasterVol->SetValue(50000);
  Form1->CheckBox8->setChecked(false);
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(sim::Mixer().value(kMixerDestinationSpeakers, kMixerSourceNone, kMixerControlVolume),
            20000u);
  EXPECT_EQ(sim::Card().audioSource(), sim::AudioSource::Muted);
}

TEST_F(ShutdownTest, KeepSoundLeavesTheCardPlaying) {
  writeSetting("KeepSound", "1");
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  EXPECT_TRUE(Form1->CheckBox8->isChecked());
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(sim::Card().audioSource(), sim::AudioSource::Tuner);
}

TEST_F(ShutdownTest, ExitAlarmWithSwitchOffAsksForPowerOff) {
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  Form2->CheckBox13->setChecked(true);
  ExitAlarmFired = true;
  EXPECT_EQ(bye(), 0);
  const auto powerOffs = sim::SystemLog().only(SystemEvent::Kind::PowerOff);
  ASSERT_EQ(powerOffs.size(), 1u);
  // The companion's message went out before.
  const auto events = sim::SystemLog().events();
  auto at = [&](SystemEvent::Kind kind) {
    return std::find_if(events.begin(), events.end(),
                        [&](const SystemEvent& e) { return e.kind == kind; });
  };
  EXPECT_LT(at(SystemEvent::Kind::CompanionPost), at(SystemEvent::Kind::PowerOff));
}

TEST_F(ShutdownTest, FullScreenAtAnotherModeIsLeftInTheDesktopsMode) {
  writeSetting("FullScreen", "640x480");
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  SetFullScreen(1);
  ASSERT_EQ(sim::Desktop().currentMode(), (sim::SimScreenMode{640, 480, 60}));
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(sim::Desktop().currentMode(), (sim::SimScreenMode{1024, 768, 60}));
}

// The first run stores what it found; a second run that changes nothing writes no file at all.
TEST_F(ShutdownTest, AShutDownThatChangedNothingWritesNoFile) {
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  ASSERT_EQ(bye(), 0);
  TearDown();
  SetUp();

  const char* files[] = {"settings.ini", "channels.ini", "remote.ini"};
  std::vector<std::unique_ptr<testing_support::RenameCounter>> renames;
  for (const char* file : files) {
    ASSERT_TRUE(folder_.exists(file)) << file;
    renames.push_back(std::make_unique<testing_support::RenameCounter>(folder_.path()));
  }
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(bye(), 0);
  for (size_t i = 0; i < std::size(files); ++i)
    EXPECT_EQ(renames[i]->count(files[i]), 0) << files[i] << " was written";
}

// The window manager's close of the panel (Alt+F4) is the quit image: everything is stored and
// the program ends with 0, instead of a hidden panel and a program running on.
TEST_F(ShutdownTest, TheWindowManagersCloseOfThePanelQuitsInOrder) {
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  CurChannel = 1;
  Form1->move(120, 140);
  int code = -1;
  try {
    // What the window manager's close request becomes (the exit is thrown through as few of
    // Qt's frames as can be).
    QCloseEvent close;
    QCoreApplication::sendEvent(Form1, &close);
  } catch (const viewer::ProcessExited& e) {
    code = e.exitCode;
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), "2");
  EXPECT_EQ(stored("settings.ini", "Common", "CBposX"), "120");
}

// The scheduler's edits are stored when it closes; the shut-down closes an open one first.
TEST_F(ShutdownTest, AnOpenSchedulersEditsAreSaved) {
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  Form1->SpeedButton4Click();
  Form2->Timer1Timer();
  Form2->Row(3).ComboBox->setCurrentIndex(2);
  Form2->Row(3).EveryDay->setChecked(true);
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(stored("schedule.ini", "Scheduler3", "Channel"), "2");
  EXPECT_EQ(stored("schedule.ini", "Scheduler3", "EveryDay"), "1");
}

// The remote's mouse step chosen in the settings dialog is the next start's, over a remote.ini
// without a step of its own, as the demo folder has it.
TEST_F(ShutdownTest, TheMouseStepChosenInTheSettingsIsTheNextStartsStep) {
  folder_.write("remote.ini", "[Remote]\nRemoteDelay=500\n");
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  Form1->SpeedButton5Click();  // the settings
  Form7->Edit34->setText("3");
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(stored("settings.ini", "Common", "MouseStep"), "3");
  TearDown();
  SetUp();
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(Settings.MouseStep, 3);
  EXPECT_EQ(Form7->Edit34->text().toStdString(), "3");
  EXPECT_EQ(bye(), 0);
  EXPECT_EQ(stored("settings.ini", "Common", "MouseStep"), "3");
}

// The capture window stores its options and the sound formats when it closes. Every orderly end
// while it is open stores them the same way: the next start finds what the user chose.
TEST_F(ShutdownTest, EveryEndWithTheCaptureWindowOpenStoresWhatClosingItStores) {
  struct End {
    const char* what;
    std::function<void()> run;
  };
  const End ends[] = {
      {"the quit image", [] { Form1->Image13Click(); }},
      {"the tray's Exit", [] { Form1->Quit2Click(); }},
      {"the scheduler's exit alarm", [] { Form2->RxClock1Alarm(); }},
      {"the window manager's close of the panel",
       [] {
         QCloseEvent close;
         QCoreApplication::sendEvent(Form1, &close);
       }},
  };
  std::vector<uint8_t> muLaw;
  for (const std::vector<uint8_t>& block : CompressedWaveFormats())
    if (ReadWaveFormat(block).formatTag == kWaveFormatMuLaw) muLaw = block;
  ASSERT_FALSE(muLaw.empty());

  for (const End& end : ends) {
    writeChannels({kOneStation, kFiveStation});
    ASSERT_EQ(start(), 0);
    Form1->SpeedButton3Click();
    Form3->Timer2Timer();  // the show-time set-up
    ASSERT_TRUE(Form3->isVisible());
    // u-Law in the Audio tab's format dialog, "Number file names" on both tabs, the right mouse
    // button as abort key.
    SetWavFormatChooser([&](QWidget*, std::vector<uint8_t>& block) {
      block = muLaw;
      block.resize(MaxWavFormatSize, 0);
      return WavFormatChoiceResult::Ok;
    });
    Form3->Button10Click();
    SetWavFormatChooser({});
    Form3->CheckBox13->setChecked(true);
    Form3->CheckBox14->setChecked(true);
    Form3->CheckBox8->setChecked(true);

    int code = -1;
    try {
      end.run();
    } catch (const viewer::ProcessExited& e) {
      code = e.exitCode;
    }
    EXPECT_EQ(code, 0) << end.what;
    EXPECT_EQ(stored("settings.ini", "Common", "FileIncrementVideo"), "1") << end.what;
    EXPECT_EQ(stored("settings.ini", "Common", "FileIncrementAudio"), "1") << end.what;
    EXPECT_EQ(stored("settings.ini", "Common", "AbortRightMouse"), "1") << end.what;
    std::vector<uint8_t> format(MaxWavFormatSize);
    format.resize(ReadAppRegValue("TheVyx", "Audio Format A", format.data(), MaxWavFormatSize));
    EXPECT_EQ(ReadWaveFormat(format).formatTag, kWaveFormatMuLaw) << end.what;
    TearDown();
    SetUp();
  }
}

// A WAV recording whose disk fills up ends the program with exit code 1 once its box is read. The
// end is the orderly one: the session's settings, the capture window's among them, are stored as
// at every end.
TEST_F(ShutdownTest, AFailedWavWriteEndsInOrderWithExitCodeOne) {
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  platform::SimWaveInControl::current().realTimePacing = false;
  Form1->SpeedButton3Click();
  Form3->Timer2Timer();  // the show-time set-up
  ASSERT_TRUE(Form3->isVisible());
  Form3->RxCalcEdit1->SetValue(33);  // the time limit
  Form3->CheckBox14->click();        // "Number file names"
  Form3->CheckBox17->click();        // "Hide statistics"
  ASSERT_TRUE(std::filesystem::create_directory(folder_.file("rec")));
  WavFileName = folder_.file("rec/take.wav");
  recording_test::FaultyWavFiles disk;
  disk.limit(folder_.file("rec"), 300000);  // full in the second second
  Form3->Button6Click();
  ASSERT_FALSE(Form3->Button6->isEnabled()) << "recording";
  boxes_->clear();

  EXPECT_EQ(recordUntilTheEnd(), 1);
  ASSERT_FALSE(boxes_->shown().empty());
  EXPECT_EQ(boxes_->shown()[0].text.substr(0, 12), "Write error\n");
  EXPECT_EQ(stored("settings.ini", "Common", "CaptureTimeLimit"), "33");
  EXPECT_EQ(stored("settings.ini", "Common", "FileIncrementAudio"), "1");
  EXPECT_EQ(stored("settings.ini", "Common", "HideStatWindow"), "1");
  EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), "1");
  EXPECT_TRUE(std::filesystem::exists(folder_.file("rec/take.wav"))) << "the recording is kept";
}

// The ends a user or the desktop can ask for while a box is up.
struct End {
  const char* what;
  std::function<void()> run;
};
const End kEnds[] = {
    // What the termination signals' handler runs on the GUI thread.
    {"a signal", [] { Form1->BYE(); }},
    {"the window manager's close of the panel",
     [] {
       QCloseEvent close;
       QCoreApplication::sendEvent(Form1, &close);
     }},
};

// Any end while the WAV write-error box is up (a kill, Ctrl+C or the session's end, whose
// orderly shut-down runs while the box waits; the window manager's close of the panel) ends with
// exit code 1 too, the recording kept.
TEST_F(ShutdownTest, AnEndWhileTheWavWriteErrorBoxIsUpEndsWithExitCodeOne) {
  for (const End& end : kEnds) {
    SCOPED_TRACE(end.what);
    writeChannels({kOneStation, kFiveStation});
    ASSERT_EQ(start(), 0);
    platform::SimWaveInControl::current().realTimePacing = false;
    Form1->SpeedButton3Click();
    Form3->Timer2Timer();  // the show-time set-up
    std::filesystem::remove_all(folder_.file("rec"));
    ASSERT_TRUE(std::filesystem::create_directory(folder_.file("rec")));
    WavFileName = folder_.file("rec/take.wav");
    recording_test::FaultyWavFiles disk;
    disk.limit(folder_.file("rec"), 300000);  // full in the second second
    Form3->Button6Click();
    ASSERT_FALSE(Form3->Button6->isEnabled()) << "recording";
    std::string boxUp;
    const platform::MessageBoxHandler recording = platform::SetMessageBoxHandler(
        [&](const platform::MessageBoxRequest& box) {
          if (boxUp.empty()) {
            boxUp = box.text;
            end.run();
          }
          return int(platform::kIdOk);
        });

    const int code = recordUntilTheEnd();
    platform::SetMessageBoxHandler(recording);
    EXPECT_EQ(boxUp.substr(0, 12), "Write error\n");
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(std::filesystem::exists(folder_.file("rec/take.wav"))) << "the recording is kept";
    TearDown();
    SetUp();
  }
}

// A file the shut-down cannot write keeps what it held; the user is told which and why, the
// files that could be written are, and the program ends with a failure status.
// Scheduler edits whose save failed as the window closed (a full disk, a file that cannot be
// written) are saved again at the end: stored once the file can be written, and named in the
// end's box, with a failure status, while it still cannot.
TEST_F(ShutdownTest, SchedulerEditsWhoseSaveFailedAreSavedAgainAtTheEnd) {
  for (const bool mended : {false, true}) {
    SCOPED_TRACE(mended ? "writable again at the end" : "still not writable");
    writeChannels({kOneStation, kFiveStation});
    ASSERT_EQ(start(), 0);
    folder_.write("schedule.ini", "[Scheduler1]\r\nHour=0\r\n");
    ASSERT_EQ(chmod(folder_.file("schedule.ini").c_str(), 0444), 0);
    Form1->SpeedButton4Click();
    Form2->Timer1Timer();
    Form2->Row(3).EveryDay->setChecked(true);
    Form2->SpeedButton1Click();
    EXPECT_EQ(stored("schedule.ini", "Scheduler3", "EveryDay"), "<missing>");
    if (mended) {
      ASSERT_EQ(chmod(folder_.file("schedule.ini").c_str(), 0644), 0);
    }
    boxes_->clear();

    EXPECT_EQ(bye(), mended ? 0 : 1);
    EXPECT_EQ(stored("schedule.ini", "Scheduler3", "EveryDay"), mended ? "1" : "<missing>");
    const bool told = !boxes_->shown().empty() &&
                      boxes_->shown()[0].text.find(folder_.file("schedule.ini") + ": ") !=
                          std::string::npos;
    EXPECT_EQ(told, !mended);
    TearDown();
    SetUp();
  }
}

TEST_F(ShutdownTest, AFileThatCannotBeSavedIsToldAndKeepsItsContents) {
  writeSetting("CBposX", "11");
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  const std::string before = folder_.read("settings.ini");
  ASSERT_EQ(chmod(folder_.file("settings.ini").c_str(), 0444), 0);
  CurChannel = 1;
  Form1->move(210, 230);
  boxes_->clear();

  EXPECT_EQ(bye(), 1) << "the end's status says it too";
  EXPECT_EQ(folder_.read("settings.ini"), before);
  EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), "2");
  ASSERT_EQ(boxes_->shown().size(), 1u);
  const platform::MessageBoxRequest& box = boxes_->shown()[0];
  EXPECT_NE(box.text.find(folder_.file("settings.ini") + ": " + std::strerror(EACCES)),
            std::string::npos)
      << box.text;
  EXPECT_EQ(box.text.find("channels.ini"), std::string::npos) << box.text;
  EXPECT_EQ(box.caption, "Error");
}

// An end asked for while the end's own box is up (a signal, the panel's close) is the end under
// way: the files are not saved twice and the user reads one box.
TEST_F(ShutdownTest, AnEndAskedForWhileTheEndsBoxIsUpRunsNoSecondShutDown) {
  for (const End& end : kEnds) {
    SCOPED_TRACE(end.what);
    writeSetting("CBposX", "11");
    writeChannels({kOneStation, kFiveStation});
    ASSERT_EQ(start(), 0);
    ASSERT_EQ(chmod(folder_.file("settings.ini").c_str(), 0444), 0);
    int boxes = 0;
    const platform::MessageBoxHandler recording = platform::SetMessageBoxHandler(
        [&](const platform::MessageBoxRequest&) {
          if (++boxes == 1) end.run();
          return int(platform::kIdOk);
        });
    const int code = bye();
    platform::SetMessageBoxHandler(recording);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(code, 1);
    TearDown();
    SetUp();
  }
}

// A channels.ini larger than any the program writes is not read: the program starts with the
// one default channel, leaves the file as it is at the end, and says why it was not saved.
TEST_F(ShutdownTest, AChannelListTooLargeToReadIsToldAndLeftAsItIs) {
  writeChannels({kOneStation, kFiveStation});
  std::filesystem::resize_file(folder_.file("channels.ini"), platform::kProfileFileMax + 1);
  const std::string before = folder_.read("channels.ini");
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(NumOfChannels, 1);
  boxes_->clear();

  EXPECT_EQ(bye(), 1) << "a file not saved ends the program with status 1";
  EXPECT_TRUE(folder_.read("channels.ini") == before) << "the file was written";
  ASSERT_EQ(boxes_->shown().size(), 1u);
  const std::string& text = boxes_->shown()[0].text;
  EXPECT_NE(text.find(folder_.file("channels.ini") + ": File too large"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("settings.ini"), std::string::npos) << text;
}

// The screenshot switch's run has nobody to answer a box: what could not be saved is on standard
// error only, and the run ends with a failure status, instead of waiting for ever.
TEST_F(ShutdownTest, WithoutAUserAFileThatCannotBeSavedEndsTheRunWithAFailureStatus) {
  writeChannels({kOneStation, kFiveStation});
  ASSERT_EQ(start(), 0);
  std::filesystem::remove(folder_.file("settings.ini"));
  ASSERT_TRUE(std::filesystem::create_directory(folder_.file("settings.ini")));
  CurChannel = 1;
  UnattendedRun = true;
  boxes_->clear();
  EXPECT_EQ(bye(), kUnattendedFailureExitCode);
  EXPECT_TRUE(boxes_->shown().empty());
  EXPECT_EQ(stored("channels.ini", "Common", "CurrentChannel"), "2") << "the rest is saved";
}

// In a run without a user every box is told on standard error; one that only informs fails
// nothing: a start whose only box says that a recording left by a killed run was kept ends with
// status 0.
TEST_F(ShutdownTest, WithoutAUserARecoveredRecordingAloneEndsTheRunWithStatusZero) {
  writeChannels({kOneStation});
  writeSetting("WavFilename", folder_.file("news.wav"));
  folder_.write("tempwave.tmp", "sound of a killed run");
  setenv("VYX_SCREENSHOT", folder_.file("shot.png").c_str(), 1);
  BeginUnattendedRunFromEnvironment();
  unsetenv("VYX_SCREENSHOT");
  ASSERT_EQ(start(), 0);
  processEvents();
  EXPECT_TRUE(folder_.exists("news1.wav")) << "the recording was kept";
  EXPECT_EQ(bye(), 0);
  EXPECT_TRUE(boxes_->shown().empty()) << "the box went to standard error";
  platform::SetMessageBoxHandler({});
}

// Every box but an information reports a failure, or asks what nobody can answer: it fails the
// run.
TEST_F(ShutdownTest, WithoutAUserEveryBoxButAnInformationFailsTheRun) {
  struct Case {
    unsigned flags;
    bool fails;
  } cases[] = {
      {platform::kMbOk | platform::kMbIconInformation, false},
      {platform::kMbOk | platform::kMbIconInformation | platform::kMbSystemModal, false},
      {platform::kMbOk, true},
      {platform::kMbOk | platform::kMbIconStop, true},
      {platform::kMbOk | platform::kMbIconWarning, true},
      {platform::kMbYesNo | platform::kMbIconQuestion, true},
  };
  setenv("VYX_SCREENSHOT", folder_.file("shot.png").c_str(), 1);
  BeginUnattendedRunFromEnvironment();
  unsetenv("VYX_SCREENSHOT");
  for (const Case& c : cases) {
    UnansweredBoxShown = false;
    platform::ShowMessageBox("text", "caption", c.flags);
    EXPECT_EQ(UnansweredBoxShown, c.fails) << std::hex << c.flags;
  }
  EXPECT_TRUE(boxes_->shown().empty());
  platform::SetMessageBoxHandler({});
}

}  // namespace
}  // namespace viewer_test
