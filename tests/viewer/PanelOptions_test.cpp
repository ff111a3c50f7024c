// The panel's options (glyphs, labels and the hidden boxes behind them), the title bar and its
// images.
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <set>

#include "PanelFixture.h"
#include "support/qt/EventWait.h"
#include "controls/Exgrad.h"
#include "controls/Rxshell.h"
#include "controls/Rxslider.h"
#include "core/CardFunctions.h"
#include "core/Channels.h"
#include "core/Settings.h"
#include "core/TvWindow.h"
#include "platform/taskbar/TaskbarButton.h"
#include "recording/Capt.h"
#include "settings/Custom.h"
#include "settings/SettingsHooks.h"
#include "sim/Bt848Card.h"
#include "sim/SimPicture.h"
#include "viewer/Clist.h"
#include "viewer/LayoutHelpers.h"
#include "viewer/Schu.h"
#include "viewer/TvScreen.h"
#include "viewer/TvWindowSetup.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace viewer_test {
namespace {

// Whether resting the mouse on the control shows its hint.
bool tipShows(QWidget* control) {
  QToolTip::hideText();
  if (control->toolTip().isEmpty()) control->setToolTip("hint");
  QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(control, &event);
  const bool shown = QToolTip::isVisible();
  QToolTip::hideText();
  return shown;
}

TEST_F(PanelTest, GlyphsAndLabelsToggleTheirOptions) {
  startWithChannels(1);
  struct Option {
    QCheckBox* TForm1::*box;
    gui::TImage* TForm1::*glyph;
    TLabel* TForm1::*label;
    void (TForm1::*click)();
  };
  const Option options[] = {
      {&TForm1::CheckBox3, &TForm1::Image15, &TForm1::Label4, &TForm1::Image15Click},
      {&TForm1::CheckBox7, &TForm1::Image16, &TForm1::Label5, &TForm1::Image16Click},
      {&TForm1::CheckBox8, &TForm1::Image17, &TForm1::Label6, &TForm1::Image17Click},
      {&TForm1::CheckBox4, &TForm1::Image18, &TForm1::Label7, &TForm1::Image18Click},
      {&TForm1::CheckBox5, &TForm1::Image19, &TForm1::Label8, &TForm1::Image19Click},
      {&TForm1::CheckBox9, &TForm1::Image20, &TForm1::Label9, &TForm1::Image20Click}};
  const QImage on = pictureOf(Form1->ImageC);
  const QImage off = pictureOf(Form1->ImageN);
  ASSERT_NE(on, off);
  for (const Option& o : options) {
    QCheckBox* box = Form1->*o.box;
    const bool before = box->isChecked();
    EXPECT_EQ(pictureOf(Form1->*o.glyph), before ? on : off) << box->objectName().toStdString();
    (Form1->*o.click)();
    EXPECT_NE(box->isChecked(), before);
    EXPECT_EQ(pictureOf(Form1->*o.glyph), before ? off : on);
    (Form1->*o.label)->OnClick(Form1->*o.label);
    EXPECT_EQ(box->isChecked(), before) << "the label toggles it back";
    EXPECT_EQ(pictureOf(Form1->*o.glyph), before ? on : off);
  }
}

TEST_F(PanelTest, SoundOptionMutesAndUnmutes) {
  startWithChannels(1);
  Form1->Image15Click();
  EXPECT_TRUE(SoundMuted);
  EXPECT_EQ(sim::Card().audioSource(), sim::AudioSource::Muted);
  Form1->ReSet();
  EXPECT_EQ(sim::Card().audioSource(), sim::AudioSource::Muted) << "a channel change keeps it";
  Form1->Image15Click();
  EXPECT_FALSE(SoundMuted);
  EXPECT_NE(sim::Card().audioSource(), sim::AudioSource::Muted);
}

TEST_F(PanelTest, BlackAndWhiteAndKeepSoundOptions) {
  startWithChannels(1);
  Form1->Image16Click();
  EXPECT_EQ(sim::SimPicture::controlsOf(sim::Card()).saturationU, 0);
  Form1->Image16Click();
  EXPECT_GT(sim::SimPicture::controlsOf(sim::Card()).saturationU, 0);
  Form1->Image17Click();
  EXPECT_EQ(Settings.KeepSound, 1);
  Form1->Image17Click();
  EXPECT_EQ(Settings.KeepSound, 0);
}

TEST_F(PanelTest, HintsOptionSwitchesTheHintsOfItsControls) {
  startWithChannels(1);
  const std::vector<QWidget*> controls = Form1->HintControls();
  ASSERT_EQ(controls.size(), 29u);
  EXPECT_EQ(std::set<QWidget*>(controls.begin(), controls.end()).size(), 29u);
  for (QWidget* c : controls) EXPECT_TRUE(layout::ShowHint(c)) << c->objectName().toStdString();

  Form1->Image19Click();
  EXPECT_EQ(Settings.Hints, 0);
  EXPECT_EQ(pictureOf(Form1->Image19), pictureOf(Form1->ImageN));
  for (QWidget* c : controls) {
    EXPECT_FALSE(layout::ShowHint(c)) << c->objectName().toStdString();
    if (c->isVisible()) {
      EXPECT_FALSE(tipShows(c)) << c->objectName().toStdString();
    }
  }
  EXPECT_TRUE(tipShows(Form1->Label10)) << "a control outside the 29 keeps its hint";
  Form1->Image19Click();
  for (QWidget* c : controls) {
    if (c->isVisible()) {
      EXPECT_TRUE(tipShows(c)) << c->objectName().toStdString();
    }
  }
}

// Qt shows a hint on its own only over the active window, unless the window asks for hints
// always. The user who clicked the TV window and then rests the mouse on a panel button expects
// its hint all the same. (Qt's own wake-up of a hint runs on its timers; a test of the hover
// itself passed alone and failed after other tests of the run, so the window's request is what
// is looked at.)
TEST_F(PanelTest, HintsShowWhileAnotherWindowIsActive) {
  startWithChannels(1);
  finishStartup();
  ASSERT_NE(TvScreenWindow, nullptr);
  Form1->show();
  TvScreenWindow->show();
  TvScreenWindow->activateWindow();
  ASSERT_TRUE(test_support::RunUntil([] { return TvScreenWindow->isActiveWindow(); }));
  ASSERT_FALSE(Form1->isActiveWindow());
  for (QWidget* c : Form1->HintControls())
    EXPECT_TRUE(c->window()->testAttribute(Qt::WA_AlwaysShowToolTips))
        << c->objectName().toStdString();
}

TEST_F(PanelTest, StoredOptionsApplyAtStart) {
  writeSetting("Hints", "0");
  writeSetting("StayOnTop", "1");
  writeSetting("TaskBarButton", "1");
  startWithChannels(1);
  EXPECT_FALSE(Form1->CheckBox5->isChecked());
  for (QWidget* c : Form1->HintControls()) EXPECT_FALSE(layout::ShowHint(c));
  EXPECT_TRUE(Form1->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(TvScreenWindow->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(TvScreenWindow->parentWidget(), nullptr) << "its own taskbar button";
  EXPECT_FALSE(platform::SkipsTaskbar(TvScreenWindow));
  EXPECT_TRUE(TvScreenWindow->isVisible());
  EXPECT_EQ(pictureOf(Form1->Image18), pictureOf(Form1->ImageC));
  EXPECT_EQ(pictureOf(Form1->Image20), pictureOf(Form1->ImageC));
}

TEST_F(PanelTest, StayOnTopAndTaskbarOptionsKeepTheWindowsWhereTheyAre) {
  writeSetting("StayOnTop", "0");
  writeSetting("TaskBarButton", "0");
  startWithChannels(1);
  ASSERT_FALSE(Form1->windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_EQ(TvScreenWindow->parentWidget(), TvParentWindow.data());
  // An X11 taskbar shows a button for every window without the skip-taskbar state, owned or not.
  EXPECT_TRUE(platform::SkipsTaskbar(TvScreenWindow));
  const QRect tv = TvScreenWindow->geometry();
  Form1->move(210, 220);
  Form1->Image18Click();
  EXPECT_EQ(Settings.StayOnTop, 1);
  EXPECT_TRUE(TvScreenWindow->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(Form1->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(TvScreenWindow->geometry(), tv);
  EXPECT_EQ(Form1->pos(), QPoint(210, 220));
  Form1->Image18Click();
  EXPECT_EQ(Settings.StayOnTop, 0);
  EXPECT_FALSE(Form1->windowFlags() & Qt::WindowStaysOnTopHint);

  Form1->Image20Click();
  EXPECT_EQ(TvScreenWindow->parentWidget(), nullptr);
  EXPECT_FALSE(platform::SkipsTaskbar(TvScreenWindow));
  EXPECT_EQ(TvScreenWindow->geometry(), tv);
  EXPECT_TRUE(TvScreenWindow->isVisible());
  Form1->Image20Click();
  EXPECT_EQ(TvScreenWindow->parentWidget(), TvParentWindow.data());
  EXPECT_TRUE(platform::SkipsTaskbar(TvScreenWindow));
  EXPECT_TRUE(TvScreenWindow->isVisible());

  // Made again by the settings dialog, the TV window follows the option.
  Form1->Image20Click();
  DialogHooks().destroyTvWindow();
  ASSERT_TRUE(DialogHooks().createTvWindow());
  EXPECT_FALSE(platform::SkipsTaskbar(TvScreenWindow));
}

// Started with the stay-on-top option stored on (true) or off.
class StayOnTopTest : public PanelTest, public ::testing::WithParamInterface<bool> {};

// The layer every window carries, in the widget's books and on its native window: the TV window,
// the panel and the windows that follow them all stand above normal windows exactly while the
// option is on, whatever happened to the TV window since.
TEST_P(StayOnTopTest, HoldsForEveryWindowThroughTheTvWindowsChanges) {
  struct Step {
    const char* name;
    void (*act)();
    bool flipsOption;
  };
  const Step steps[] = {
      {"start", [] {}, false},
      {"full screen on", [] { SetFullScreen(1); }, false},
      {"full screen off", [] { SetFullScreen(0); }, false},
      {"full screen at 640 x 480 on",
       [] {
         Settings.FullScreen = kFullScreen640x480;
         ShowFullScreenMode();
         SetFullScreen(1);
       },
       false},
      {"full screen at 640 x 480 off", [] { SetFullScreen(0); }, false},
      {"framed window on", [] { Form7->CheckBox8->setChecked(true); }, false},
      {"framed window off", [] { Form7->CheckBox8->setChecked(false); }, false},
      {"taskbar button toggled", [] { Form1->Image20Click(); }, false},
      {"taskbar button toggled back", [] { Form1->Image20Click(); }, false},
      {"TV window made again by the settings",
       [] {
         Form7->CheckBox10->setChecked(true);
         Form7->CheckBox10->setChecked(false);
       },
       false},
      {"TV window rebuilt after the capture program", [] { RebuildTvWindow(); }, false},
      {"option toggled", [] { Form1->Image18Click(); }, true},
      {"full screen on, option toggled",
       [] {
         SetFullScreen(1);
         Form1->Image18Click();
       },
       true},
      {"full screen off", [] { SetFullScreen(0); }, false},
      {"framed window on, option toggled back",
       [] {
         Form7->CheckBox8->setChecked(true);
         Form1->Image18Click();
       },
       true},
  };
  writeSetting("StayOnTop", GetParam() ? "1" : "0");
  writeSetting("TaskBarButton", "1");
  startWithChannels(1);
  bool on = GetParam();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    processEvents();
    if (step.flipsOption) on = !on;
    ASSERT_TRUE(TvScreenWindow);
    EXPECT_TRUE(TvScreenWindow->isVisible());
    EXPECT_EQ(Settings.StayOnTop, on ? 1 : 0);
    const std::pair<const char*, QWidget*> windows[] = {
        {"TV window", TvScreenWindow}, {"panel", Form1},        {"scheduler", Form2},
        {"capture", Form3},            {"channel list", Form6}, {"settings", Form7}};
    for (auto [name, window] : windows) {
      EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on) << name;
      if (QWindow* native = window->windowHandle()) {
        EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), on)
            << name << ": its native window";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(StoredOnAndOff, StayOnTopTest, ::testing::Bool());

// Changing the option moves no window off the screen: a window mapped again may come back
// without its layer on an X11 desktop.
TEST_F(PanelTest, StayOnTopOptionHidesNoWindow) {
  writeSetting("StayOnTop", "0");
  startWithChannels(1);
  int hides = 0;
  struct HideCounter : QObject {
    int* hides;
    explicit HideCounter(int* counter) : hides(counter) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Hide) ++*hides;
      return false;
    }
  } counter(&hides);
  for (QWidget* window : std::initializer_list<QWidget*>{TvScreenWindow, Form1})
    window->installEventFilter(&counter);
  Form1->Image18Click();
  Form1->Image18Click();
  processEvents();
  EXPECT_EQ(hides, 0);
  for (QWidget* window : std::initializer_list<QWidget*>{TvScreenWindow, Form1})
    window->removeEventFilter(&counter);
}

TEST_F(PanelTest, TaskbarOptionLeavesTheTvWindowHiddenOnRadio) {
  writeSetting("TaskBarButton", "0");
  startWith({kRadioStation});
  ASSERT_FALSE(TvScreenWindow->isVisible());
  Form1->Image20Click();
  EXPECT_EQ(TvScreenWindow->parentWidget(), nullptr);
  EXPECT_FALSE(TvScreenWindow->isVisible());
}

TEST_F(PanelTest, TitleBarDragsThePanel) {
  startWithChannels(1);
  Form1->move(100, 100);
  for (gui::TControl* grip :
       std::initializer_list<gui::TControl*>{Form1->Gradient1, Form1->Image1, Form1->Label1}) {
    const QPoint at = Form1->pos();
    grip->OnMouseDown(grip, gui::mbLeft, 0, 10, 5);
    grip->OnMouseMove(grip, 0, 30, 15);
    EXPECT_EQ(Form1->pos(), at + QPoint(20, 10)) << grip->objectName().toStdString();
    grip->OnMouseUp(grip, gui::mbLeft, 0, 30, 15);
    grip->OnMouseMove(grip, 0, 60, 60);
    EXPECT_EQ(Form1->pos(), at + QPoint(20, 10)) << "no drag after the button is up";
  }
}

TEST_F(PanelTest, RollingUpShowsTheMiniControls) {
  startWithChannels(1);
  ASSERT_TRUE(RolledUp);
  EXPECT_EQ(Form1->height(), 161);
  Form1->Image14Click();
  EXPECT_FALSE(RolledUp);
  EXPECT_EQ(Settings.CBState, 0);
  EXPECT_EQ(Form1->height(), 21);
  for (QWidget* w : std::initializer_list<QWidget*>{Form1->RxSlider6, Form1->Image21,
                                                     Form1->Image22})
    EXPECT_TRUE(w->isVisibleTo(Form1)) << w->objectName().toStdString();
  Form1->Image14Click();
  EXPECT_TRUE(RolledUp);
  EXPECT_EQ(Settings.CBState, 1);
  EXPECT_EQ(Form1->height(), 161);
  EXPECT_FALSE(Form1->RxSlider6->isVisibleTo(Form1));
}

TEST_F(PanelTest, HideImagesHideThePanelOrEverything) {
  writeSetting("FullScreen", "NO_CHANGES");
  startWithChannels(1);
  Form1->Image11Click();
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(PanelHidden);
  EXPECT_TRUE(TvScreenWindow->isVisible());

  Form1->show();
  PanelHidden = false;
  SetFullScreen(1);
  Form1->Image12Click();
  EXPECT_FALSE(FullScreenOn);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(TvScreenWindow->isVisible());
  EXPECT_TRUE(TvHiddenByUser);
  EXPECT_TRUE(PanelHidden);
  EXPECT_TRUE(Form1->RxTrayIcon1->Active());
}

TEST_F(PanelTest, QuitImageShutsDownInOrder) {
  startWithChannels(1);
  int code = -1;
  try {
    Form1->Image13Click();
  } catch (const viewer::ProcessExited& e) {
    code = e.exitCode;
  }
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(folder_.exists("channels.ini"));
}

}  // namespace
}  // namespace viewer_test
