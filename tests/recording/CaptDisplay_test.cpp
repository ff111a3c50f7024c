// What the capture window shows while and after a capture runs: a capture that its start alarm
// began leaves the window's clock ticking and its statistics being drawn, and after a full disk
// ended a capture the statistics are the figures of the file.
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "CaptureFormFixture.h"
#include "controls/Rxclock.h"
#include "controls/Rxspin.h"
#include "controls/RxtimerClock.h"
#include "controls/TooleditDate.h"
#include "controls/TooleditMask.h"
#include "controls/utils/Dateutil.h"
#include "platform/capture/AviProbe.h"
#include "platform/capture/FullDiskFile.h"
#include "support/qt/EventWait.h"

namespace recording_test {
namespace {

// Counts the paint events a widget gets: what reaches the screen.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class CaptDisplayTest : public CaptureFormTest {
protected:
  void SetUp() override {
    CaptureFormTest::SetUp();
    rxtimer::SetDefaultTimerClock(timerClock);
  }
  void TearDown() override {
    CaptureFormTest::TearDown();
    rxtimer::SetDefaultTimerClock(nullptr);
  }

  // Today on the simulated wall clock at the given time.
  static void setTimeOfDay(int hour, int minute, int second) {
    std::time_t t = sim::Clock().wallClock();
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    sim::Clock().setWallClock(std::mktime(&local));
  }

  // One period of the clocks' timers on the simulated clock; the tick itself runs from whichever
  // event loop runs next.
  void tickTime() {
    sim::Clock().advance(rxclock::kTickMs);
    timerClock->Advance(rxclock::kTickMs);
    timerClock->Settle();
  }

  std::shared_ptr<rxtimer::TManualTimerClock> timerClock =
      std::make_shared<rxtimer::TManualTimerClock>();
};

// The start alarm runs the capture from a tick of the start clock; the clock goes on ticking
// through the capture, and the clock and the statistics labels are drawn anew on the screen.
TEST_F(CaptDisplayTest, ACaptureStartedByTheAlarmLeavesTheClockAndTheFiguresLive) {
  Settings.AviFilename = file("capture.avi");
  setTimeOfDay(12, 11, 58);
  TForm3& form = show();
  form.DateEdit1->SetDate(dateutil::Today());
  form.DateEdit1Change();
  form.MaskEdit1->SetText("12:12");
  form.CheckBox1->setChecked(true);
  form.Timer2Timer();
  ASSERT_TRUE(form.RxClock1->AlarmEnabled());
  form.RxClock1->grab();  // the face drawn: the ticks draw into it from now on
  PaintCounter clockPaints(form.RxClock1);
  PaintCounter framePaints(form.Label25);

  // While the capture runs: the time moves on; the capture stops once both were drawn anew.
  int clockPaintsBefore = -1, framePaintsBefore = -1;
  QString framesBefore;
  bool seen = false;
  const QDeadlineTimer bound(test_support::kEventBoundMs);
  QTimer during;
  during.callOnTimeout([&] {
    if (!tv->sequence().running()) return;
    if (clockPaintsBefore < 0) {
      clockPaintsBefore = clockPaints.count;
      framePaintsBefore = framePaints.count;
      framesBefore = form.Label25->text();
    }
    seen = form.RxClock1->DisplayTime().Second >= 3 && clockPaints.count > clockPaintsBefore &&
           form.Label25->text() != framesBefore && framePaints.count > framePaintsBefore;
    if (seen || bound.hasExpired()) {
      during.stop();
      form.Button13Click();
      return;
    }
    if (form.RxClock1->DisplayTime().Second < 3) tickTime();
  });
  during.start(5);

  ASSERT_TRUE(test_support::RunUntil([&] {
    if (!AviCaptureRunning && !tv->sequence().running() && clockPaintsBefore < 0) tickTime();
    return clockPaintsBefore >= 0 && !AviCaptureRunning;
  }));

  EXPECT_TRUE(seen) << "the clock showed second " << form.RxClock1->DisplayTime().Second
                    << ", painted " << clockPaints.count - clockPaintsBefore
                    << " times; the frames label " << form.Label25->text().toStdString()
                    << ", painted " << framePaints.count - framePaintsBefore << " times";
  EXPECT_TRUE(capture_test::ProbeAvi(file("capture.avi")).opened);
}

// The time as the statistics show it.
std::string hms(uint32_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2u:%.2u:%.2u", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

// A full disk ends the capture with a box, which the user reads for a while: the figures shown
// afterwards are those of the file, not of the time the box stayed open (the capture's clock
// stops when the capture ends, before its box).
TEST_F(CaptDisplayTest, AfterAFullDiskTheFiguresAreTheFilesOwn) {
  const capture_test::FullDisk disk(1500000);
  Settings.AviFilename = file("capture.avi");
  TForm3& form = show();
  form.CheckBox3->setChecked(false);
  form.RxSpinEdit1->SetValue(25);
  std::vector<platform::MessageBoxRequest> shown;
  const platform::MessageBoxHandler previous =
      platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        shown.push_back(request);
        return int(platform::kIdOk);
      });

  form.Button8Click();
  platform::SetMessageBoxHandler(previous);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("No space left on device"), std::string::npos) << shown[0].text;
  EXPECT_EQ(shown[0].caption, "The Vyx98 Capture") << "the capture's, not the panel's";
  EXPECT_EQ(shown[0].flags & 0xF0u, unsigned(platform::kMbIconWarning));
  const capture_test::AviProbe probe = capture_test::ProbeAvi(file("capture.avi"));
  ASSERT_TRUE(probe.opened);
  ASSERT_GT(probe.frames, 0);
  EXPECT_EQ(form.Label25->text().toStdString(), std::to_string(probe.frames));
  EXPECT_EQ(form.Label33->text().toStdString(), std::to_string(probe.audioSamples));
  // The frames' time at the capture's rate to the nearest second; the header's (audio master)
  // is within a frame of it.
  const std::string shownTime = form.Label28->text().toStdString();
  EXPECT_TRUE(shownTime == hms(uint32_t(std::lround(probe.videoSeconds - 0.05))) ||
              shownTime == hms(uint32_t(std::lround(probe.videoSeconds + 0.05))))
      << shownTime << " for a file of " << probe.videoSeconds << " s";
}

}  // namespace
}  // namespace recording_test
