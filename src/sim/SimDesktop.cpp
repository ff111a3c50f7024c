#include "sim/SimDesktop.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "sim/SimMachine.h"
#include "sim/SimSystemLog.h"

namespace sim {

namespace {

SystemEvent modeEvent(SystemEvent::Kind kind, int width, int height, int refresh, bool ok) {
  SystemEvent e;
  e.kind = kind;
  e.a = width;
  e.b = height;
  e.c = refresh;
  e.ok = ok;
  return e;
}

}  // namespace

void SimDesktop::reset() {
  setModes({{1024, 768, 60}, {800, 600, 60}, {640, 480, 60}, {400, 300, 60}, {320, 240, 60}});
  changePossible_ = true;
  witness_ = -1;
  handlerRestores_ = 0;
  cursorCount_ = 0;
  workAreaSet_ = false;
}

void SimDesktop::setModes(const std::vector<SimScreenMode>& modes) {
  if (modes.empty()) return;
  modes_ = modes;
  width_ = modes.front().width;
  height_ = modes.front().height;
  refresh_ = modes.front().refreshHz;
}

bool SimDesktop::setMode(int width, int height, int refreshHz) {
  const SimScreenMode* found = nullptr;
  if (changePossible_) {
    for (const SimScreenMode& m : modes_) {
      if (m.width != width || m.height != height) continue;
      if (refreshHz == 0 || std::abs(m.refreshHz - refreshHz) <= 1) {
        found = &m;
        break;
      }
    }
  }
  SystemLog().add(
      modeEvent(SystemEvent::Kind::ModeSet, width, height, refreshHz, found != nullptr));
  if (!found) return false;
  width_ = found->width;
  height_ = found->height;
  refresh_ = found->refreshHz;
  return true;
}

void SimDesktop::restore(const SimScreenMode& mode) {
  width_ = mode.width;
  height_ = mode.height;
  refresh_ = mode.refreshHz;
  SystemLog().add(
      modeEvent(SystemEvent::Kind::ModeRestore, mode.width, mode.height, mode.refreshHz, true));
}

void SimDesktop::restoreFromHandler(const SimScreenMode& mode) noexcept {
  width_ = mode.width;
  height_ = mode.height;
  refresh_ = mode.refreshHz;
  ++handlerRestores_;
  int fd = witness_;
  if (fd < 0) return;
  const int record[3] = {mode.width, mode.height, mode.refreshHz};
  ssize_t written = write(fd, record, sizeof record);
  (void)written;
}

SimRect SimDesktop::workArea() const {
  const SimRect screen{0, 0, width_, height_};
  if (!workAreaSet_) return screen;
  const int left = std::max(workArea_.left, screen.left);
  const int top = std::max(workArea_.top, screen.top);
  const int right = int(std::min(int64_t(workArea_.left) + workArea_.width, int64_t(screen.width)));
  const int bottom = int(std::min(int64_t(workArea_.top) + workArea_.height, int64_t(screen.height)));
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

int SimDesktop::showCursor(bool show) {
  cursorCount_ += show ? 1 : -1;
  SystemEvent e;
  e.kind = SystemEvent::Kind::CursorShow;
  e.a = show ? 1 : 0;
  e.b = cursorCount_;
  SystemLog().add(std::move(e));
  return cursorCount_;
}

SimDesktop& Desktop() {
  return MachinePart<SimDesktop>();
}

}  // namespace sim
