// The program with a probe inside, for the tests of the card-only simulation level, which start
// it as a child process (CardLevel_test.cpp). Once the program runs with every window built,
// the probe named by VYX_PROBE does its part through the program's own functions, prints what
// it found as "probe: ..." lines on the standard output, and ends the program by its orderly
// shut-down:
//   store    the AVI capture's sound format 1 channel, 11025 Hz, 8 bits, stored as the capture
//            window stores it when it closes
//   read     the stored AVI sound format, read back as the capture window reads it
//   clock    a time-named snapshot, then, once the program's clock shows the next second,
//            another one
//   tray     which tray backend the panel's icon uses
//   session  a session's changes (the next channel, the panel moved to 321,234, the scheduler
//            open with entry 2 made every-day), then "probe: ready"; the program runs on until
//            the test ends it
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QMenu>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "controls/Rxshell.h"
#include "looks/LooksLink.h"
#include "platform/clock/Clock.h"
#include "platform/tray/RecordingTrayBackend.h"
#include "platform/capture/CaptureWindow.h"
#include "recording/Capt.h"
#include "recording/CaptInternal.h"
#include "viewer/Schu.h"
#include "viewer/Snapshot.h"
#include "viewer/Startup.h"
#include "viewer/TvScreen.h"
#include "viewer/Vyxu.h"

namespace {

constexpr int kPollMs = 20;
// Guards against a probe that never sees what it waits for; not a measurement.
constexpr int kWaitLimitMs = 60000;

void say(const std::string& line) {
  std::printf("probe: %s\n", line.c_str());
  std::fflush(stdout);
}

// Runs `step` on the main thread every kPollMs until it returns true or the limit passes.
void pollUntil(std::function<bool()> step, std::function<void()> done) {
  auto deadline = std::make_shared<QDeadlineTimer>(kWaitLimitMs);
  auto timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [=] {
    if (!step() && !deadline->hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    done();
  });
  timer->start(kPollMs);
}

void snapshot() {
  try {
    GrabFrame();
  } catch (const std::exception& e) {
    say(std::string("snapshot failed: ") + e.what());
  }
}

void runClock() {
  snapshot();
  const int second = platform::LocalTimeNow().tm_sec;
  pollUntil([second] { return platform::LocalTimeNow().tm_sec != second; },
            [] {
              snapshot();
              Form1->BYE();
            });
}

void runStore() {
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) {
    say("no TV window");
  } else {
    tv->sequence().setAudioFormat({1, 11025, 8});
    capt::StoreAviAudioFormat();
    say("stored");
  }
  Form1->BYE();
}

void runRead() {
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) {
    say("no TV window");
  } else {
    capt::RestoreAviAudioFormat();
    const platform::AviAudioFormat f = tv->sequence().audioFormat();
    say("avi sound " + std::to_string(f.channels) + " " + std::to_string(f.samplesPerSec) + " " +
        std::to_string(f.bitsPerSample));
  }
  Form1->BYE();
}

void runTray() {
  const bool recording =
      dynamic_cast<platform::RecordingTrayBackend*>(&Form1->RxTrayIcon1->Backend()) != nullptr;
  say(std::string("tray ") + (recording ? "recording" : "desktop"));
  Form1->BYE();
}

void runSession() {
  Form1->UpDown1Click(gui::btNext);
  Form1->move(321, 234);
  Form1->SpeedButton4Click();
  Form2->Timer1Timer();
  Form2->Row(2).EveryDay->setChecked(true);
  say("ready");
}

void runProbe() {
  if (!Form1) {
    say("no panel");
    std::exit(1);
  }
  const char* chosen = std::getenv("VYX_PROBE");
  const std::string probe = chosen ? chosen : "";
  if (probe == "clock") return runClock();
  if (probe == "store") return runStore();
  if (probe == "read") return runRead();
  if (probe == "tray") return runTray();
  if (probe == "session") return runSession();
  say("unknown probe '" + probe + "'");
  Form1->BYE();
}

}  // namespace

int main(int argc, char** argv) {
  // The first picture comes before the hidden windows; the probe waits for them.
  TvFirstFramePainted = [] {
    static bool started = false;
    if (std::exchange(started, true)) return;
    QTimer::singleShot(0, qApp, [] {
      pollUntil([] { return Form1 && Form3; }, runProbe);
    });
  };
  ConnectLooks();  // as the program does
  return viewer::VyxMain(argc, argv);
}
