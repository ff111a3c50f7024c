// The program's start on the simulated machine: the checks before any window, the card probe,
// the windows and what a user sees after the start: the TV window connected and showing the
// start channel's station with its name on the OSD.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "ProgramFixture.h"
#include "controls/Exgrad.h"
#include "controls/Rxslider.h"
#include "core/CBT848.h"
#include "core/Channels.h"
#include "core/HardwareTables.h"
#include "core/SystemUtils.h"
#include "core/Settings.h"
#include "gui/Timer.h"
#include "platform/mixer/Mixer.h"
#include "platform/lock/NamedLock.h"
#include "platform/ScopedEnv.h"
#include "recording/Capt.h"
#include "settings/Custom.h"
#include "sim/Bt848Card.h"
#include "sim/EventLog.h"
#include "sim/SimDesktop.h"
#include "sim/SimMixer.h"
#include "sim/SimPicture.h"
#include "sim/SimRegistry.h"
#include "sim/SimSystem.h"
#include "sim/SimSystemLog.h"
#include "sim/SimVideoDevices.h"
#include "support/qt/EventWait.h"
#include "viewer/Clist.h"
#include "viewer/OsdWindow.h"
#include "viewer/Range.h"
#include "viewer/Remote.h"
#include "viewer/Schu.h"
#include "viewer/Startup.h"
#include "viewer/TvScreen.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/ViewerState.h"
#include "viewer/Vyxu.h"

namespace viewer_test {
namespace {

using sim::SystemEvent;

// Records the widgets in the order they come into being.
class CreationLog : public QObject {
public:
  CreationLog() { qApp->installEventFilter(this); }
  ~CreationLog() override { qApp->removeEventFilter(this); }
  // The positions of the given windows in the order of creation (-1 when never seen).
  int position(const QWidget* w) const { return int(created_.indexOf(w)); }

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Create) created_.append(object);
    return false;
  }

private:
  QList<const QObject*> created_;
};

int pciLookups() { return int(sim::Log().only(sim::Event::Kind::PciLookup).size()); }

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, CreatesTheSevenWindowsInTheirOrder) {
  writeChannels({kOneStation});
  CreationLog log;
  ASSERT_EQ(start(), 0);
  const QWidget* forms[] = {Form1, Form2, Form3, Form4, Form6, Form7, Form8};
  for (size_t i = 0; i < std::size(forms); ++i) {
    ASSERT_NE(forms[i], nullptr) << "window " << i;
    ASSERT_GE(log.position(forms[i]), 0) << "window " << i;
    if (i > 0) {
      EXPECT_LT(log.position(forms[i - 1]), log.position(forms[i])) << "window " << i;
    }
  }
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(boxes_->shown().empty());
}

bool hiddenWindowsExist() { return Form2 && Form3 && Form4 && Form6 && Form7 && Form8; }

// The program's own start: the picture is announced once, every window exists afterwards, in
// the same order.
// Each window shows one caption bar: the window manager's, or its own inside the window (the
// borderless panel's). Never both, one over the other, and never none. The scheduler, capture
// and channel-list windows keep caption bars of their own outside the window (their handlers
// serve the stored layout): the window manager's title bar stands in for them.
TEST_F(StartupTest, EveryWindowShowsOneCaptionBar) {
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  const std::pair<QWidget*, QWidget*> windowsAndOwnCaptions[] = {
      {Form1, Form1->Gradient1}, {Form2, Form2->Panel1}, {Form3, Form3->Panel7},
      {Form4, nullptr},          {Form6, Form6->Panel3}, {Form7, nullptr}};
  for (auto [window, caption] : windowsAndOwnCaptions) {
    SCOPED_TRACE(window->objectName().toStdString());
    const Qt::WindowFlags flags = window->windowFlags();
    const bool managersBar = !flags.testFlag(Qt::FramelessWindowHint) &&
                             (!flags.testFlag(Qt::CustomizeWindowHint) ||
                              flags.testFlag(Qt::WindowTitleHint));
    const bool ownBar = caption && caption->isVisibleTo(window) &&
                        QRect(caption->mapTo(window, QPoint()), caption->size())
                            .intersects(window->rect());
    EXPECT_NE(managersBar, ownBar) << "the window manager's: " << managersBar
                                   << ", its own: " << ownBar;
  }
}

TEST_F(StartupTest, PictureFirstStartAnnouncesThePictureAndBuildsEveryWindow) {
  writeChannels({kOneStation});
  CreationLog log;
  int notices = 0;
  TvFirstFramePainted = [&] { ++notices; };
  ASSERT_EQ(viewer::StartProgramPictureFirst(), 0);
  started_ = true;
  ASSERT_TRUE(hiddenWindowsExist());
  const QWidget* forms[] = {Form1, Form2, Form3, Form4, Form6, Form7, Form8};
  for (size_t i = 1; i < std::size(forms); ++i)
    EXPECT_LT(log.position(forms[i - 1]), log.position(forms[i])) << "window " << i;
  // Announced during the wait, or later when a timer ended it first.
  test_support::RunUntil([&] { return notices > 0; });
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(TvFirstFramePainted, nullptr);
}

// A timer due while the start waits for the picture finds every window built.
TEST_F(StartupTest, ATimerDueBeforeThePictureFindsEveryWindow) {
  writeChannels({kOneStation});
  gui::TTimer early;
  early.SetInterval(1);
  int ticks = 0;
  bool windowsSeen = false;
  early.SetOnTimer([&](gui::TTimer* t) {
    ++ticks;
    windowsSeen = hiddenWindowsExist();
    t->SetEnabled(false);
  });
  ASSERT_EQ(viewer::StartProgramPictureFirst(), 0);
  started_ = true;
  test_support::RunUntil([&] { return ticks > 0; });
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(windowsSeen);
}

// A test's own reset closes what a started program left open and clears every subsystem.
TEST_F(StartupTest, ProgramStateResetClosesTheWindowsAndClearsTheState) {
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  QPointer<QWidget> tvOwner = TvParentWindow;
  ASSERT_FALSE(tvOwner.isNull());
  SoundMuted = true;
  ExitAlarmFired = true;
  viewer::ResetProgramState();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form3, nullptr);
  EXPECT_EQ(Form7, nullptr);
  EXPECT_TRUE(tvOwner.isNull()) << "the TV window's owner is destroyed with the TV window";
  EXPECT_EQ(TvScreenWindow, nullptr);
  EXPECT_EQ(CardDevice, nullptr);
  EXPECT_EQ(NumOfChannels, 0);
  EXPECT_FALSE(SoundMuted);
  EXPECT_FALSE(ExitAlarmFired);
  EXPECT_EQ(RunningMutex, nullptr);
}

TEST_F(StartupTest, StartWithoutThePanelLeavesItHidden) {
  writeSetting("HideCP", "1");
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(TvScreenWindow->isVisible());
}

TEST_F(StartupTest, TvWindowIsConnectedAndShowsTheStartChannelWithItsName) {
  // The OSD timer runs on the wall clock: a start slower than the default delay (a busy machine,
  // the sanitizers) would clear the name before it is looked at.
  writeSetting("OSDDelay", "600000", "OSD");
  writeChannels({kOneStation, kFiveStation}, 1);
  ASSERT_EQ(start(), 0);

  ASSERT_TRUE(TvScreenWindow);
  EXPECT_EQ(TvScreenWindow->windowTitle(), "TV Screen");
  EXPECT_TRUE(TvScreenWindow->isVisible());
  // Connected, overlay on (every frame), the preview rate set for later.
  EXPECT_EQ(sim::VideoDevices().captureEvents(),
            (std::vector<sim::SimCaptureEvent>{{sim::SimCaptureEvent::Kind::Open, 0},
                                               {sim::SimCaptureEvent::Kind::Stream, 0, 0}}));
  EXPECT_TRUE(TvScreenWindow->overlay());
  EXPECT_EQ(TvScreenWindow->previewRate(), 66);
  EXPECT_EQ(TvWindow, static_cast<TvWindowHandle*>(TvScreenWindow.data()));

  // The tuner sits on the start channel's station.
  ASSERT_NE(sim::Card().tunedStation(), nullptr);
  EXPECT_EQ(sim::Card().tunedStation()->name, "Sim Five");
  EXPECT_EQ(CurChannel, 1);
  EXPECT_EQ(TitleText, "The Vyx98 - Sim Five (2)");
  // The taskbar shows that title once the start is over, as after a channel change, not the
  // caption with the version that the settings dialog gave the panel while it was made.
  EXPECT_EQ(Form1->windowTitle().toStdString(), "The Vyx98 - Sim Five (2)");

  // The OSD shows the name until OSDDelay has passed.
  ASSERT_TRUE(OsdChannelWindow);
  EXPECT_EQ(OsdChannelWindow->text(), "Sim Five");
  EXPECT_EQ(OsdChannelWindow->geometry(), QRect(15, 5, 200, 200));
  EXPECT_TRUE(Form1->Timer6.Enabled());
  EXPECT_EQ(Form1->Timer6.Interval(), Settings.OSDDelay);
  Form1->Timer6.OnTimer()(&Form1->Timer6);
  EXPECT_EQ(OsdChannelWindow->text(), "");
  EXPECT_FALSE(Form1->Timer6.Enabled());
}

// A panel stored partly off the desktop's right and bottom edges comes back whole, unrolled or
// rolled up, as the TV window does (rolled up, where unrolling it keeps it whole).
TEST_F(StartupTest, APanelStoredPartlyOffTheDesktopComesBackWhole) {
  for (const std::string unrolled : {"1", "0"}) {
    ASSERT_TRUE(sim::Desktop().setMode(800, 600, 60));
    folder_.write("settings.ini", "[Common]\nCBposX=795\nCBposY=590\nCBState=" + unrolled + "\n");
    writeChannels({kOneStation});
    ASSERT_EQ(start(), 0);
    const QRect panel = Form1->frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(panel))
        << "CBState " << unrolled << ": " << panel.x() << "," << panel.y() << " "
        << panel.width() << "x" << panel.height();
    EXPECT_EQ(panel.right(), 799) << "CBState " << unrolled << ": as near as it can be";
    TearDown();
    SetUp();
  }
}

// With a taskbar along the bottom of an 800 x 600 desktop, a TV window stored larger than the
// desktop and a panel stored past its edges both start in the room above the taskbar, where the
// taskbar and its tray icon stay in reach.
TEST_F(StartupTest, WindowsStartClearOfTheTaskbar) {
  ASSERT_TRUE(sim::Desktop().setMode(800, 600, 60));
  sim::Desktop().setWorkArea({0, 0, 800, 570});
  folder_.write("settings.ini",
                "[Common]\nTVposX=0\nTVposY=0\nTVsizeX=1000\nTVsizeY=750\nCBposX=1184\n"
                "CBposY=918\n");
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  const QRect room(0, 0, 800, 570);
  ASSERT_TRUE(TvScreenWindow);
  EXPECT_EQ(TvScreenWindow->geometry(), QRect(0, 0, 760, 570));
  const QRect panel = Form1->frameGeometry();
  EXPECT_TRUE(room.contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width()
                                    << "x" << panel.height();
}

TEST_F(StartupTest, GrabbedFrameIsTheStationsPicture) {
  writeChannels({kFiveStation});
  ASSERT_EQ(start(), 0);
  const QImage frame = TvScreenWindow->grabFrame();
  ASSERT_FALSE(frame.isNull());

  const sim::PictureState state = sim::SimPicture::describe(sim::Card());
  EXPECT_EQ(state.content, sim::PictureState::Content::Pattern);
  EXPECT_EQ(state.label, "Sim Five");
  ASSERT_EQ(frame.size(), QSize(state.width, state.height));
  std::vector<uint32_t> expected(size_t(state.width * state.height));
  sim::SimPicture().render(state, 0, expected.data());
  // Everything above the strip where the marker moves is the same in every frame.
  const int rows = state.height - sim::SimPicture::kMarkerHeight;
  int differing = 0;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < state.width; ++x)
      if ((frame.pixel(x, y) | 0xFF000000) != expected[size_t(y * state.width + x)]) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(StartupTest, WithoutWaveInputTheProgramStopsBeforeAnything) {
  sim::System().setWaveInputPresent(false);
  EXPECT_NE(start(), 0);
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text,
            "Waveform-audio input devices is not present in the system!\nApplication terminated.");
  EXPECT_EQ(boxes_->shown()[0].caption, "Fatal error!");
  EXPECT_EQ(boxes_->shown()[0].flags, platform::kMbOk | platform::kMbIconStop);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(pciLookups(), 0);
  EXPECT_TRUE(sim::SystemLog().only(SystemEvent::Kind::LockCreate).empty());
}

TEST_F(StartupTest, CardMissingTwiceStopsWithoutAWindow) {
  sim::Card().failNextOpens(2);
  EXPECT_NE(start(), 0);
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text, "Fatal Error - BT8X8 not found");
  EXPECT_EQ(boxes_->shown()[0].caption, "Error loading driver");
  EXPECT_EQ(boxes_->shown()[0].flags, platform::kMbOk | platform::kMbIconStop);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_FALSE(TvScreenWindow);
}

// A program folder that does not exist yet is made at the start, the folders above it too, and
// the shut-down stores the settings and the channel list in it; a relative name stays the
// folder it named at the start, though the program then works from the program folder.
struct MissingFolder {
  const char* name;
  const char* home;  // VYX_HOME, relative to the test's folder; null: the made folder's full path
  const char* made;  // below the test's folder
};

class MissingProgramFolderTest : public ProgramTest,
                                 public ::testing::WithParamInterface<MissingFolder> {};

TEST_P(MissingProgramFolderTest, IsMadeAndKeepsWhatTheProgramStores) {
  const std::string made = folder_.path() + GetParam().made;
  ASSERT_EQ(chdir(folder_.path().c_str()), 0);
  ScopedEnv home("VYX_HOME", GetParam().home ? GetParam().home : made.c_str());
  ASSERT_EQ(start(), 0);
  EXPECT_TRUE(boxes_->shown().empty());
  EXPECT_TRUE(std::filesystem::is_directory(made));
  EXPECT_EQ(bye(), 0);
  EXPECT_TRUE(boxes_->shown().empty()) << "every file saved";
  EXPECT_TRUE(std::filesystem::exists(made + "settings.ini"));
  EXPECT_TRUE(std::filesystem::exists(made + "channels.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Startup, MissingProgramFolderTest,
    ::testing::Values(MissingFolder{"FullPath", nullptr, "new/home/"},
                      MissingFolder{"RelativePath", "relative/home", "relative/home/"}),
    [](const ::testing::TestParamInfo<MissingFolder>& info) { return info.param.name; });

// A program folder that cannot be made (a file stands on its way) stops the start with a box
// naming the folder and the reason, before any window and before the card is looked for.
TEST_F(StartupTest, AProgramFolderThatCannotBeMadeStopsTheStartWithItsReason) {
  folder_.write("file", "x");
  const std::string home = folder_.path() + "file/home";
  ScopedEnv env("VYX_HOME", home.c_str());
  EXPECT_EQ(start(), viewer::kFatalStartExitCode);
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text, "The program folder cannot be created:\n" + home +
                                          "/\nNot a directory.\nApplication terminated.");
  EXPECT_EQ(boxes_->shown()[0].caption, "Fatal error!");
  EXPECT_EQ(boxes_->shown()[0].flags, platform::kMbOk | platform::kMbIconStop);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(pciLookups(), 0);
}

TEST_F(StartupTest, CardFailingOnceIsAcceptedAndTheProbeLetsItGo) {
  writeChannels({kOneStation});
  sim::Card().failNextOpens(1);
  ASSERT_EQ(start(), 0);
  EXPECT_TRUE(boxes_->shown().empty());
  ASSERT_NE(Form1, nullptr);
  // Probe: a failed and a good mapping, the latter let go; then the panel's own open.
  EXPECT_EQ(sim::Card().mapCount(), 2);
  EXPECT_EQ(sim::Card().unmapCount(), 1);
  EXPECT_TRUE(sim::Card().mapped());
}

TEST_F(StartupTest, CardLostAfterTheProbeEndsThePanelsStartWithExitCode1) {
  writeChannels({kOneStation});
  sim::Card().failNextOpens(1);  // the panel's own open, without a probe before it
  int code = -1;
  try {
    new TForm1;
  } catch (const viewer::ProcessExited& e) {
    code = e.exitCode;
  }
  Form1 = nullptr;  // the panel did not come into being
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(TvScreenWindow) << "ended before the TV window";
  EXPECT_TRUE(boxes_->shown().empty());
}

TEST_F(StartupTest, ProbeDrivesTheTunerRowOfTheSettings) {
  // Tuner row 9 answers at 0xC0; the simulated tuner is moved there, so only a probe with the
  // configured row finds it.
  writeSetting("Tuner", "9");
  writeChannels({kOneStation});
  sim::Card().tuner().setAddress(0xC0);
  ASSERT_EQ(start(), 0);
  for (const sim::Event& e : sim::Log().only(sim::Event::Kind::I2cWrite))
    EXPECT_EQ(e.a & 0xFE, 0xC0u) << sim::ToString(e);
}

TEST_F(StartupTest, CompanionHearsTheProcessIdBeforeTheProbe) {
  sim::System().setCompanionRunning(true);
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  const auto posts = sim::SystemLog().only(SystemEvent::Kind::CompanionPost);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "VyxRemoteControl");
  EXPECT_EQ(posts[0].a, 0x470);
  EXPECT_EQ(posts[0].b, getpid());
  EXPECT_EQ(posts[0].c, 0);
  EXPECT_EQ(posts[0].machineLogPosition, 0u) << "before the card is looked for";
}

TEST_F(StartupTest, ASecondCopyIsNotRefusedAtTheRunningLock) {
  sim::System().setHeldElsewhere(kRunningLockName, true);
  writeChannels({kOneStation});
  EXPECT_EQ(start(), 0);
  EXPECT_NE(Form1, nullptr);
  EXPECT_FALSE(CreateRunningMutex(kRunningLockName));
}

TEST_F(StartupTest, WithoutTvWindowNothingIsConnectedAndLr25IsStillAddressed) {
  writeSetting("TvWindowPresent", "0");
  writeChannels({kOneStation});
  sim::System().setDriverPresent("Lr25.dll", true);
  ASSERT_EQ(start(), 0);
  EXPECT_FALSE(TvScreenWindow);
  EXPECT_FALSE(OsdChannelWindow);
  EXPECT_EQ(TvWindow, nullptr);
  const auto messages = sim::SystemLog().only(SystemEvent::Kind::DriverMessage);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].a, 0x4CF);
  EXPECT_EQ(messages[1].a, 0x4CE);
  ASSERT_EQ(messages[1].data.size(), 16u);
  // The filled block goes back with its second word set to 1.
  EXPECT_EQ(messages[1].data[0], 0xD0);
  EXPECT_EQ(std::vector<uint8_t>(messages[1].data.begin() + 4, messages[1].data.begin() + 8),
            (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(messages[1].data[8], 0xD8);
  // A channel change and the OSD's clearing run without a TV window.
  Form1->ReSet();
  Form1->Timer6.OnTimer()(&Form1->Timer6);
  Form1->Timer7.OnTimer()(&Form1->Timer7);
  Form1->Set34();
}

TEST_F(StartupTest, StartingLeavesTheMasterVolumeAsItWas) {
  using namespace platform;
  writeChannels({kOneStation});
  sim::Mixer().presetValue(kMixerDestinationSpeakers, kMixerSourceNone, kMixerControlVolume,
                           30500, 30500);
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(Form1->RxSlider9->Value(), 31) << "the slider shows the rounded thousands";
  EXPECT_EQ(StartVolume, 31);
  EXPECT_EQ(Form1->RxSlider6->Value(), 31);
  EXPECT_EQ(sim::Mixer().value(kMixerDestinationSpeakers, kMixerSourceNone, kMixerControlVolume),
            30500u);
}

TEST_F(StartupTest, SoundOffOnStartMutesTheMasterLineDuringTheStart) {
  using namespace platform;
  writeSetting("SoundOffOnStart", "1");
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  std::vector<uint32_t> masterMutes;
  for (const sim::SimMixerEvent& e : sim::Mixer().sets())
    if (e.destination == kMixerDestinationSpeakers && e.source == kMixerSourceNone &&
        e.control == kMixerControlMute)
      masterMutes.push_back(e.values.at(0));
  EXPECT_EQ(masterMutes, (std::vector<uint32_t>{1, 0}));
}

TEST_F(StartupTest, CaptureWindowRestoresTheWavFormatOrTakesPcm) {
  writeChannels({kOneStation});
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(ReadWaveFormat(SavedWavFormat), DefaultWaveFormat());
  EXPECT_EQ(DefaultWaveFormat().avgBytesPerSec, 176400u);
  viewer::CloseProgram();

  WaveFormatFields mono = DefaultWaveFormat();
  mono.channels = 1;
  mono.blockAlign = 2;
  mono.avgBytesPerSec = 88200;
  const std::vector<uint8_t> block = WaveFormatBlock(mono, MaxWavFormatSize);
  ASSERT_TRUE(WriteAppRegValue("TheVyx", "Audio Format A", block.data(), uint32_t(block.size())));
  new TForm3;
  EXPECT_EQ(ReadWaveFormat(SavedWavFormat), mono);
}

}  // namespace
}  // namespace viewer_test
