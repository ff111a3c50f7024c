// The TV window around the running program: Set34, the full-screen modes, the housekeeping tick
// and the TV window's rebuilding after an external capture program.
#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QWindow>

#include <memory>
#include <thread>

#include "ProgramFixture.h"
#include "core/Channels.h"
#include "core/Settings.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/process/ProcessLauncher.h"
#include "sim/SimDesktop.h"
#include "sim/SimProcesses.h"
#include "sim/SimSystemLog.h"
#include "sim/SimVideoDevices.h"
#include "viewer/Clist.h"
#include "viewer/OsdWindow.h"
#include "viewer/TvScreen.h"
#include "viewer/TvWindowSetup.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace viewer_test {
namespace {

using sim::SimScreenMode;
using sim::SystemEvent;

class TvWindowTest : public ProgramTest {
protected:
  void startWith(const std::string& fullScreen) {
    writeSetting("FullScreen", fullScreen);
    writeChannels({kOneStation, kRadioStation});
    ASSERT_EQ(start(), 0);
  }
  static std::vector<SystemEvent> modeSets() {
    return sim::SystemLog().only(SystemEvent::Kind::ModeSet);
  }
};

TEST_F(TvWindowTest, Set34StoresTheRectangleAndForcesTheAspect) {
  startWith("NO_CHANGES");
  struct Case {
    int side;
    int height;
  };
  for (const Case& c : {Case{0, 300}, Case{1, 257}, Case{2, 225}}) {
    Settings.SideCorrelation = c.side;
    TvScreenWindow->setGeometry(30, 40, 400, 100);
    Form1->Set34();
    EXPECT_EQ(Settings.TVposX, 30);
    EXPECT_EQ(Settings.TVposY, 40);
    EXPECT_EQ(Settings.TVsizeX, 400);
    EXPECT_EQ(Settings.TVsizeY, c.height) << "side correlation " << c.side;
    EXPECT_EQ(TvScreenWindow->geometry(), QRect(30, 40, 400, c.height));
  }
}

// A size within a pixel of its aspect's height already has the aspect and is stored as it is;
// one further off is forced.
TEST_F(TvWindowTest, Set34KeepsASizeThatHasItsAspectToAPixel) {
  startWith("NO_CHANGES");
  struct Case {
    int side, width, height, stored;
  };
  const Case cases[] = {
      {0, 394, 294, 294}, {0, 394, 296, 296}, {0, 394, 293, 295}, {0, 394, 297, 295},
      {0, 400, 299, 299}, {0, 400, 301, 301}, {0, 400, 302, 300}, {1, 400, 256, 256},
      {1, 400, 259, 257}, {2, 400, 226, 226}, {2, 400, 223, 225},
  };
  for (const Case& c : cases) {
    Settings.SideCorrelation = c.side;
    TvScreenWindow->setGeometry(30, 40, c.width, c.height);
    Form1->Set34();
    const std::string where = std::to_string(c.width) + " x " + std::to_string(c.height) +
                              ", side correlation " + std::to_string(c.side);
    EXPECT_EQ(Settings.TVsizeY, c.stored) << where;
    EXPECT_EQ(TvScreenWindow->geometry(), QRect(30, 40, c.width, c.stored)) << where;
  }
}

TEST_F(TvWindowTest, FullScreenButtonCaptionsAndSizes) {
  startWith("NO_CHANGES");
  struct Case {
    int mode;
    QString caption;
    int width, height;
  };
  const Case cases[] = {{1, "320 x 240", 320, 240},
                        {2, "400 x 300", 400, 300},
                        {3, "640 x 480", 640, 480},
                        {4, "800 x 600", 800, 600},
                        {5, QString::fromUtf8("Не менять"), 1024, 768}};
  for (const Case& c : cases) {
    Settings.FullScreen = c.mode;
    ShowFullScreenMode();
    EXPECT_EQ(Form1->SpeedButton1->text(), c.caption) << "mode " << c.mode;
    EXPECT_EQ(FsWidth, c.width) << "mode " << c.mode;
    EXPECT_EQ(FsHeight, c.height) << "mode " << c.mode;
  }
  Settings.FullScreen = 0;
  ShowFullScreenMode();
  EXPECT_EQ(Form1->SpeedButton1->text(), QString::fromUtf8("Не менять")) << "0 changes nothing";
  EXPECT_EQ(FsWidth, 1024);
}

TEST_F(TvWindowTest, DesktopSizeOnlyMaximisesTheWindow) {
  startWith("NO_CHANGES");
  const QRect normal = TvScreenWindow->geometry();
  SetFullScreen(1);
  EXPECT_TRUE(FullScreenOn);
  EXPECT_TRUE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(modeSets().empty());
  SetFullScreen(0);
  EXPECT_FALSE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(TvScreenWindow->geometry(), normal) << "back as it was, its aspect untouched";
}

TEST_F(TvWindowTest, LowerResolutionChangesTheDisplayAndBack) {
  startWith("640x480");
  Form1->move(120, 130);
  SetFullScreen(1);
  EXPECT_EQ(sim::Desktop().currentMode(), (SimScreenMode{640, 480, 60}));
  EXPECT_TRUE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(TvScreenWindow->driverConnected());
  Form1->move(0, 0);
  SetFullScreen(0);
  EXPECT_EQ(sim::Desktop().currentMode(), (SimScreenMode{1024, 768, 60}));
  EXPECT_EQ(Form1->pos(), QPoint(120, 130)) << "the panel goes back";
  EXPECT_TRUE(TvScreenWindow->driverConnected());
  EXPECT_FALSE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
}

// The window's state, as the window system is asked for it, follows each switch, and the
// rectangle it comes back to stays the one it had, however often full screen is switched. (On
// X11 a rectangle set on the full-screen window ended its state in Qt's books while the window
// manager kept it full screen; the offscreen platform does not show that.)
TEST_F(TvWindowTest, FullScreenSwitchedOftenComesBackToTheSameWindow) {
  startWith("640x480");
  Form1->Set34();  // the stored rectangle with its aspect, as every switch stores it
  const QRect normal = TvScreenWindow->geometry();
  for (int choice : {3, 5}) {  // 640 x 480, the desktop's size
    Settings.FullScreen = choice;
    ShowFullScreenMode();
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE("choice " + std::to_string(choice) + ", round " + std::to_string(round));
      SetFullScreen(1);
      EXPECT_TRUE(TvScreenWindow->windowHandle()->windowStates() & Qt::WindowFullScreen);
      // What the scheduler's tick and the switch itself do while full screen is on.
      Form1->Set34();
      EXPECT_TRUE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
      SetFullScreen(0);
      EXPECT_FALSE(TvScreenWindow->windowHandle()->windowStates() & Qt::WindowFullScreen);
      EXPECT_EQ(TvScreenWindow->geometry(), normal);
      EXPECT_EQ(QRect(Settings.TVposX, Settings.TVposY, Settings.TVsizeX, Settings.TVsizeY),
                normal);
    }
  }
}

// A window the user sized off the aspect (394 x 294 is not 4:3 to the pixel) comes back from full
// screen as it was, and is stored so, whether the display changes its mode or not.
class FullScreenRoundTripTest : public TvWindowTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(FullScreenRoundTripTest, KeepsTheUsersSize) {
  startWith(GetParam());
  const QRect users(184, 22, 394, 294);
  TvScreenWindow->setGeometry(users);
  SetFullScreen(1);
  SetFullScreen(0);
  EXPECT_EQ(TvScreenWindow->geometry(), users);
  EXPECT_EQ(QRect(Settings.TVposX, Settings.TVposY, Settings.TVsizeX, Settings.TVsizeY), users);
}

INSTANTIATE_TEST_SUITE_P(Choices, FullScreenRoundTripTest,
                         ::testing::Values("640x480", "NO_CHANGES"));

TEST_F(TvWindowTest, ModeIsRestoredEvenWhenTheChoiceChangedMeanwhile) {
  startWith("640x480");
  SetFullScreen(1);
  ASSERT_EQ(sim::Desktop().currentMode(), (SimScreenMode{640, 480, 60}));
  Settings.FullScreen = 5;  // the full-screen button cycled while full screen was on
  ShowFullScreenMode();
  SetFullScreen(0);
  EXPECT_EQ(sim::Desktop().currentMode(), (SimScreenMode{1024, 768, 60}));
}

// Said on standard error and to the user in a box, once for a size, again for another size.
TEST_F(TvWindowTest, WithoutModeChangesFullScreenOnlyMaximisesAndSaysSoOnce) {
  sim::Desktop().setModeChangePossible(false);
  startWith("640x480");
  testing::internal::CaptureStderr();
  SetFullScreen(1);
  EXPECT_TRUE(modeSets().empty());
  EXPECT_TRUE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
  SetFullScreen(0);
  EXPECT_FALSE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
  SetFullScreen(1);
  SetFullScreen(0);
  const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_EQ(said.count("the display cannot change to 640 x 480"), 1) << said.toStdString();
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text,
            "The display cannot change to 640 x 480.\nFull screen keeps the desktop's resolution.");
  EXPECT_EQ(boxes_->shown()[0].caption, "Warning!");
  EXPECT_EQ(boxes_->shown()[0].flags, platform::kMbOk | platform::kMbIconWarning);

  Form1->SpeedButton1Click();  // 800 x 600
  SetFullScreen(1);
  SetFullScreen(0);
  ASSERT_EQ(boxes_->shown().size(), 2u);
  EXPECT_EQ(boxes_->shown()[1].text.substr(0, 38), "The display cannot change to 800 x 600");
}

// A display that changes modes but offers none of the chosen size: full screen at the desktop's
// resolution, and the user is told so after the switch.
TEST_F(TvWindowTest, AModeTheDisplayDoesNotOfferSaysSo) {
  sim::Desktop().setModes({{1024, 768, 60}, {800, 600, 60}});
  startWith("640x480");
  SetFullScreen(1);
  EXPECT_EQ(sim::Desktop().currentMode(), (SimScreenMode{1024, 768, 60}));
  EXPECT_TRUE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text.substr(0, 38), "The display cannot change to 640 x 480");
  SetFullScreen(0);
  EXPECT_FALSE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
}

TEST_F(TvWindowTest, RadioChannelRefusesFullScreenButLeavesIt) {
  startWith("NO_CHANGES");
  SetFullScreen(1);
  CurChannel = 1;  // the FM row
  Form1->ReSet();
  SetFullScreen(0);
  EXPECT_FALSE(FullScreenOn);
  SetFullScreen(1);
  EXPECT_FALSE(FullScreenOn);
  EXPECT_FALSE(TvScreenWindow->windowState() & Qt::WindowFullScreen);
}

TEST_F(TvWindowTest, WithoutTvWindowFullScreenAndTheTickDoNothingHarmful) {
  writeSetting("TvWindowPresent", "0");
  startWith("640x480");
  SetFullScreen(1);
  SetFullScreen(0);
  Form1->Timer1Timer();
  EXPECT_EQ(sim::Desktop().currentMode(), (SimScreenMode{1024, 768, 60}));
  EXPECT_FALSE(TvScreenWindow);
}

TEST_F(TvWindowTest, TrayRestoreItemsAreDisabledWhileADialogIsOpen) {
  startWith("NO_CHANGES");
  Form6->show();
  Form1->Timer1Timer();
  EXPECT_FALSE(Form1->Restore1->isEnabled());
  EXPECT_FALSE(Form1->Restorecontrolbox1->isEnabled());
  EXPECT_TRUE(Form1->RestoreTV->isEnabled());
  Form6->hide();
  Form1->Timer1Timer();
  EXPECT_TRUE(Form1->Restore1->isEnabled());
}

TEST_F(TvWindowTest, TvWindowIsRebuiltAfterTheExternalProgramEnds) {
  writeSetting("UseExternalSoft", "1");
  startWith("NO_CHANGES");
  // The test runs the panel's housekeeping tick itself: the timer's own tick would take the
  // program's end (and rebuild the window) whenever the machine is slow enough to let it fire.
  Form1->Timer1.SetEnabled(false);
  sim::Processes().install("/opt/capture/grab");
  std::shared_ptr<platform::LaunchedProcess> process =
      platform::ProcessLauncher::current().start("/opt/capture/grab");
  ASSERT_TRUE(process);
  // What the panel's capture button does before it starts the waiter.
  DestroyTvWindow();
  Form1->SpeedButton3->setEnabled(false);
  Form1->hide();
  sim::VideoDevices().clearCaptureEvents();
  StartExternalProgramWaiter(process);

  Form1->Timer1Timer();
  EXPECT_FALSE(TvScreenWindow) << "nothing happens while the program runs";

  sim::Processes().end(process->id());
  // The waiter raises the flag on its own thread and then has the button enabled on this one;
  // wait for both without a time limit.
  while (!Form1->SpeedButton3->isEnabled()) {
    QCoreApplication::processEvents();
    std::this_thread::yield();
  }
  EXPECT_TRUE(ExternalProgramEnded.load());
  Form1->Timer1Timer();
  ASSERT_TRUE(TvScreenWindow);
  // The new window connects the driver and overlays the picture, at the default preview rate.
  EXPECT_EQ(sim::VideoDevices().captureEvents(),
            (std::vector<sim::SimCaptureEvent>{{sim::SimCaptureEvent::Kind::Open, 0},
                                               {sim::SimCaptureEvent::Kind::Stream, 0, 0}}));
  EXPECT_TRUE(TvScreenWindow->overlay());
  ASSERT_TRUE(OsdChannelWindow);
  EXPECT_EQ(OsdChannelWindow->geometry(), QRect(15, 5, 200, 20));
  EXPECT_EQ(OsdChannelWindow->id(), 10006);
  EXPECT_EQ(OsdChannelWindow->text(), "Sim One") << "the channel is applied again";
  EXPECT_FALSE(ExternalProgramEnded.load());
}

}  // namespace
}  // namespace viewer_test
