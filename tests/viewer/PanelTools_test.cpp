// The panel's tool buttons: the windows they open, the full-screen resolution, the teletext
// program and the external capture program.
#include <QApplication>
#include <QDeadlineTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <thread>

#include "PanelFixture.h"
#include "controls/Rxslider.h"
#include "controls/TooleditMask.h"
#include "core/CMyMixer.h"
#include "core/Channels.h"
#include "core/Settings.h"
#include "gui/QtMessageBox.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/mixer/Mixer.h"
#include "recording/Capt.h"
#include "settings/Custom.h"
#include "sim/SimMixer.h"
#include "sim/SimProcesses.h"
#include "sim/SimSystemLog.h"
#include "support/qt/EventWait.h"
#include "support/qt/WidgetInput.h"
#include "viewer/Clist.h"
#include "viewer/OsdWindow.h"
#include "viewer/Schu.h"
#include "viewer/TvScreen.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace viewer_test {
namespace {

constexpr const char* kCaptureProgram = "/opt/capture/grab";

// Lets events run until `done` holds, within the tests' event bound: activation and focus reach
// a window through the platform's events, later on a busy machine.
bool processUntil(const std::function<bool()>& done) { return test_support::RunUntil(done); }

TEST_F(PanelTest, FullScreenButtonCyclesTheResolutions) {
  startWithChannels(1);
  struct Case {
    int from, to;
    const char* caption;
  };
  const Case cases[] = {{1, 2, "400 x 300"}, {4, 5, "Не менять"}, {5, 1, "320 x 240"},
                        {0, 1, "320 x 240"}};
  for (const Case& c : cases) {
    Settings.FullScreen = c.from;
    Form1->SpeedButton1Click();
    EXPECT_EQ(Settings.FullScreen, c.to) << "from " << c.from;
    EXPECT_EQ(Form1->SpeedButton1->text(), QString::fromUtf8(c.caption));
    EXPECT_FALSE(FullScreenOn);
  }
}

TEST_F(PanelTest, WindowButtonsOpenTheirWindowsInsteadOfThePanel) {
  startWithChannels(3, 2);
  Form1->SpeedButton4Click();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(SchedulerRefillPending);
  Form2->hide();

  Form1->show();
  Form1->SpeedButton3Click();
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(CaptureFormShown);
  EXPECT_EQ(Form3->pos(), QPoint((DisplayWidth - Form3->width()) / 2,
                                 DisplayHeight - Form3->height() - 30));
  Form3->hide();

  Form1->show();
  ChannelTable[kAvRow].Name = "Video in";
  Form1->SpeedButton2Click();
  EXPECT_TRUE(Form6->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(Form6->GridRow(), 3) << "the current channel's row";
  EXPECT_EQ(InputRowStash[0].Name, "Video in");
  EXPECT_EQ(InputRowStash[1].Name, ChannelTable[kSvhsRow].Name);
  Form6->hide();

  Form1->show();
  Form1->SpeedButton5Click();
  EXPECT_TRUE(Form7->isVisible());
  EXPECT_TRUE(Form1->isVisible()) << "the settings dialog leaves the panel";
}

// The windows the panel opens stand in the stay-on-top layer of the TV window and the panel,
// open with the keyboard, and give it back to the panel when they close (the hot keys were dead
// after the scheduler's Ok until the panel was clicked).
TEST_F(PanelTest, ToolWindowsOpenAboveTheTvWindowAndGiveTheKeyboardBack) {
  startWithChannels(3);
  finishStartup();
  struct Tool {
    const char* name;
    void (TForm1::*open)();
    QWidget* (*window)();
    void (*close)();
  };
  const Tool tools[] = {
      {"scheduler", &TForm1::SpeedButton4Click, []() -> QWidget* { return Form2; },
       [] { Form2->SpeedButton1Click(); }},
      {"capture", &TForm1::SpeedButton3Click, []() -> QWidget* { return Form3; },
       [] { Form3->Panel4Click(); }},
      {"channel list", &TForm1::SpeedButton2Click, []() -> QWidget* { return Form6; },
       [] { Form6->Panel4Click(); }},
      {"settings", &TForm1::SpeedButton5Click, []() -> QWidget* { return Form7; },
       [] { Form7->SpeedButton3Click(); }},
  };
  for (const Tool& t : tools) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(t.window()->windowFlags() & Qt::WindowStaysOnTopHint);
    (Form1->*t.open)();
    processUntil([&] { return QGuiApplication::focusWindow() == t.window()->windowHandle(); });
    ASSERT_TRUE(t.window()->isVisible());
    EXPECT_EQ(QGuiApplication::focusWindow(), t.window()->windowHandle());
    t.close();
    processUntil([] { return QGuiApplication::focusWindow() == Form1->windowHandle(); });
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(QGuiApplication::focusWindow(), Form1->windowHandle());
  }
  Form1->CheckBox4->setChecked(false);
  for (const Tool& t : tools)
    EXPECT_FALSE(t.window()->windowFlags() & Qt::WindowStaysOnTopHint) << t.name;
}

// With stay-on-top the capture window's dialogs and a box about a wrong alarm time open in the
// topmost layer of the TV window and the capture window (in a lower one they opened under them),
// with the keyboard, and give it back to the capture window when they close.
TEST_F(PanelTest, CaptureWindowsDialogsAndBoxesOpenAboveTheTvWindow) {
  startWithChannels(3);
  finishStartup();
  Form1->SpeedButton3Click();
  ASSERT_TRUE(processUntil([] { return Form3->isActiveWindow(); }));
  const platform::MessageBoxHandler recording =
      platform::SetMessageBoxHandler(gui::ShowQtMessageBox);
  struct Opener {
    const char* name;
    std::function<void()> open;
  };
  const Opener openers[] = {
      {"video source", [] { Form3->Button1Click(); }},
      {"video format", [] { Form3->Button2Click(); }},
      {"compression", [] { Form3->Button3Click(); }},
      {"audio format", [] { Form3->Button4Click(); }},
      {"AVI file name", [] { Form3->Button5Click(); }},
      {"alarm time box",
       [] {
         Form3->MaskEdit1->SetText("99:99");
         testing_support::LeaveField(Form3->MaskEdit1);
       }},
  };
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.name);
    bool seen = false, onTop = false, hasKeyboard = false;
    QTimer look;
    look.setInterval(5);
    const QDeadlineTimer bound(test_support::kEventBoundMs);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || (!dialog->isActiveWindow() && !bound.hasExpired())) return;
      look.stop();
      seen = true;
      onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      hasKeyboard = dialog->isActiveWindow();
      dialog->reject();
    });
    look.start();
    o.open();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(hasKeyboard);
    EXPECT_TRUE(processUntil([] { return Form3->isActiveWindow(); })) << "the keyboard comes back";
  }
  platform::SetMessageBoxHandler(recording);
}

// The capture window's source-line list re-opens the four line controls on the chosen line of
// the simulated mixer, turns its sound on on both sides, and shows that line's recording level.
TEST_F(PanelTest, CaptureWindowsSourceLineRebindsTheLineControls) {
  using namespace platform;
  startWithChannels(3, 2);
  sim::Mixer().presetValue(kMixerDestinationWaveIn, kMixerSourceLine, kMixerControlVolume, 20000,
                           30000);
  for (uint32_t destination : {kMixerDestinationSpeakers, kMixerDestinationWaveIn})
    sim::Mixer().presetValue(destination, kMixerSourceLine, kMixerControlMute, 1, 1);

  Form3->ComboBox4->setCurrentIndex(2);  // "Line"
  Form3->ComboBox4Change();
  EXPECT_EQ(Settings.SoundConnector, 2u);
  EXPECT_EQ(Form7->ComboBox5->currentIndex(), 2);
  for (uint32_t destination : {kMixerDestinationSpeakers, kMixerDestinationWaveIn})
    EXPECT_EQ(sim::Mixer().value(destination, kMixerSourceLine, kMixerControlMute), 0u)
        << "destination " << destination;
  EXPECT_EQ(Form3->RxSlider1->Value(), 20);
  EXPECT_EQ(Form3->RxSlider2->Value(), 30);

  Form3->CheckBox15->setChecked(false);
  Form3->RxSlider1->SetValue(40);
  EXPECT_EQ(sim::Mixer().value(kMixerDestinationWaveIn, kMixerSourceLine, kMixerControlVolume),
            40000u)
      << "the source slider drives the chosen line";
}

// A teletext program that is not there says so as the external capture program does: "File not
// found" under its command line.
TEST_F(PanelTest, TeletextProgramStartsAndAFailureSaysSo) {
  writeSetting("TeletextSoftName", "/opt/tt/viewer -big");
  startWithChannels(1);
  sim::Processes().install("/opt/tt/viewer");
  Form1->SpeedButton6Click();
  ASSERT_EQ(sim::Processes().processes().size(), 1u);
  EXPECT_EQ(sim::Processes().processes()[0].arguments, std::vector<std::string>{"-big"});
  EXPECT_TRUE(boxes_->shown().empty());
  Settings.TeletextSoftName = "/nowhere/tt";
  Form1->SpeedButton6Click();
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text, "File not found");
  EXPECT_EQ(boxes_->shown()[0].caption, "/nowhere/tt");
  EXPECT_EQ(sim::Processes().processes().size(), 1u);
}

class ExternalProgramTest : public PanelTest {
protected:
  void startWithProgram(const std::string& program) {
    writeSetting("UseExternalSoft", "1");
    writeSetting("ExternalSoftName", program);
    writeSetting("SoundOffOnStart", "1");
    startWithChannels(2, 1);
    sim::Processes().install(kCaptureProgram);
  }
  // The waiter enables the button on this thread once the program has ended: wait for it
  // without a time limit.
  static void waitForTheButton() {
    while (!Form1->SpeedButton3->isEnabled()) {
      QCoreApplication::processEvents();
      std::this_thread::yield();
    }
  }
};

TEST_F(ExternalProgramTest, ProgramGetsTheCardUntilItEnds) {
  startWithProgram(kCaptureProgram);
  Form1->RxSlider9->SetValue(40);
  Form1->SpeedButton3Click();
  EXPECT_EQ(SavedMasterVolume, 40);
  EXPECT_FALSE(TvScreenWindow) << "the TV window lets the card go";
  EXPECT_FALSE(Form1->SpeedButton3->isEnabled());
  EXPECT_EQ(MasterMute->GetValue(), 1u) << "sound off while the program starts";
  const std::vector<sim::SimProcess> started = sim::Processes().processes();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, kCaptureProgram);
  EXPECT_FALSE(Form3->isVisible());

  // The channel is applied again twice, a second apart, without blocking the GUI.
  EXPECT_TRUE(Form1->ExternalSettle.Enabled());
  EXPECT_EQ(Form1->ExternalSettle.Interval(), 1000u);
  Form1->Label1->SetCaption("");
  Form1->ExternalSettle.OnTimer()(&Form1->ExternalSettle);
  EXPECT_EQ(Form1->Label1->Caption(), "C2");
  EXPECT_TRUE(Form1->ExternalSettle.Enabled());
  Form1->ExternalSettle.OnTimer()(&Form1->ExternalSettle);
  EXPECT_FALSE(Form1->ExternalSettle.Enabled());

  Form1->Timer1Timer();
  EXPECT_FALSE(TvScreenWindow) << "nothing while the program runs";
  sim::Processes().end(started[0].id);
  waitForTheButton();
  Form1->Timer1Timer();
  ASSERT_TRUE(TvScreenWindow);
  EXPECT_TRUE(TvScreenWindow->driverConnected());
  EXPECT_EQ(TvScreenWindow->parentWidget(), nullptr) << "the taskbar option applies again";
  EXPECT_TRUE(TvScreenWindow->windowFlags() & Qt::WindowStaysOnTopHint) << "and stay on top";
  EXPECT_EQ(MasterMute->GetValue(), 0u);
  EXPECT_EQ(MasterVol->GetValue(), 40000u);
}

TEST_F(ExternalProgramTest, ProgramThatDoesNotStartSaysFileNotFound) {
  startWithProgram("/opt/missing/capture");
  Form1->SpeedButton3Click();
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_EQ(boxes_->shown()[0].text, "File not found");
  EXPECT_EQ(boxes_->shown()[0].caption, "/opt/missing/capture");
  EXPECT_TRUE(Form1->SpeedButton3->isEnabled());
  EXPECT_TRUE(ExternalProgramEnded.load());
  EXPECT_FALSE(Form1->ExternalSettle.Enabled());
  Form1->Timer1Timer();
  ASSERT_TRUE(TvScreenWindow) << "the TV window comes back";
  EXPECT_TRUE(TvScreenWindow->driverConnected());
  ASSERT_TRUE(OsdChannelWindow);
  EXPECT_EQ(OsdChannelWindow->text(), "C2");
}

}  // namespace
}  // namespace viewer_test
