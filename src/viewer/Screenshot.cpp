#include "viewer/Screenshot.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "gui/Cp1251.h"
#include "platform/messagebox/MessageBox.h"
#include "viewer/TvScreen.h"
#include "viewer/Vyxu.h"

namespace {

constexpr int kDefaultDelayMs = 3000;

int delayMs() {
  const char* text = std::getenv("VYX_SCREENSHOT_DELAY");
  const int ms = text ? std::atoi(text) : kDefaultDelayMs;
  return ms > 0 ? ms : kDefaultDelayMs;
}

void takeAndQuit(const QString& path) {
  const QImage image = ComposeScreenshot();
  if (image.save(path, "PNG")) {
    std::printf("screenshot: %s\n", path.toLocal8Bit().constData());
  } else {
    std::fprintf(stderr, "screenshot: cannot write %s\n", path.toLocal8Bit().constData());
    ScreenshotFailed = true;
  }
  std::fflush(stdout);
  if (Form1) Form1->BYE();
}

bool screenshotAsked() {
  const char* path = std::getenv("VYX_SCREENSHOT");
  return path && *path;
}

// A box that only informs (a recording recovered and kept) reports no failure.
bool reportsFailure(const platform::MessageBoxRequest& request) {
  constexpr unsigned kIconMask = 0xF0;
  return (request.flags & kIconMask) != platform::kMbIconInformation;
}

// A box in a run without a user: its caption and text on standard error, in the terminal's
// encoding, and the answer of a box closed unread. Any box but an information makes the run fail.
int tellUnansweredBox(const platform::MessageBoxRequest& request) {
  if (reportsFailure(request)) UnansweredBoxShown = true;
  std::fprintf(stderr, "vyx: a box nobody can answer: [%s] %s\n",
               gui::FromCp1251(request.caption).toLocal8Bit().constData(),
               gui::FromCp1251(request.text).toLocal8Bit().constData());
  std::fflush(stderr);
  return platform::EscapeMessageBoxAnswer(request);
}

}  // namespace

void BeginUnattendedRunFromEnvironment() {
  if (!screenshotAsked()) return;
  UnattendedRun = true;
  platform::SetMessageBoxHandler(tellUnansweredBox);
}

QImage ComposeScreenshot() {
  QList<QWidget*> windows;
  if (TvScreenWindow && TvScreenWindow->isVisible()) windows.append(TvScreenWindow);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != TvScreenWindow) windows.append(w);
  QRect area;
  qreal ratio = 1;
  for (QWidget* w : windows) {
    area |= w->frameGeometry();
    ratio = std::max(ratio, w->devicePixelRatioF());
  }
  if (area.isEmpty()) return {};
  // At the screen's own resolution: with a scale factor the windows are drawn that much finer.
  QImage image(area.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(40, 44, 52));
  QPainter p(&image);
  for (QWidget* w : windows) p.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
  return image;
}

void InstallFirstFrameNoticeFromEnvironment() {
  if (const char* notice = std::getenv("VYX_FIRST_FRAME_NOTICE"); notice && *notice == '1') {
    TvFirstFramePainted = [] {
      std::printf("first frame painted\n");
      std::fflush(stdout);
    };
  }
}

void FixScreenshotPathFromEnvironment() {
  const char* path = std::getenv("VYX_SCREENSHOT");
  if (!path || !*path) return;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (!error) setenv("VYX_SCREENSHOT", absolute.c_str(), 1);
}

void ScheduleScreenshotFromEnvironment() {
  if (!screenshotAsked()) return;
  const QString file = QString::fromLocal8Bit(std::getenv("VYX_SCREENSHOT"));
  QTimer::singleShot(delayMs(), qApp, [file] { takeAndQuit(file); });
}
