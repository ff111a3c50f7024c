#include "viewer/StartGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/Settings.h"

namespace {

// Stored values come from a file a user can edit: sums are taken in 64 bits so that a position
// near the largest integer cannot wrap around and pass the off-desktop checks.
bool EndsPast(int pos, int size, int64_t limit) { return int64_t(pos) + int64_t(size) > limit; }

int64_t rightOf(const platform::DesktopRect& a) { return int64_t(a.left) + a.width; }
int64_t bottomOf(const platform::DesktopRect& a) { return int64_t(a.top) + a.height; }

// Brings [pos, pos + size) inside [low, high) where it ends past `high`, its start first where
// the room is smaller than the size.
int BackInside(int pos, int size, int low, int64_t high) {
  if (EndsPast(pos, size, high)) pos = int(std::max<int64_t>(high - size, low));
  return pos;
}

// A TV window larger than the room could never be grabbed at its far edges: it is made as large
// as the room allows with the shape it had, since the aspect forced on it later (at the next
// full screen, at the program's end) takes its height from its width.
void FitTvSize(int32_t& width, int32_t& height, const platform::DesktopRect& area) {
  const int64_t roomW = std::max(area.width, kMinTvWidth);
  const int64_t roomH = std::max(area.height, kMinTvHeight);
  if (width > 0 && height > 0 && (width > roomW || height > roomH)) {
    if (int64_t(width) * roomH >= int64_t(height) * roomW) {
      height = int32_t(height * roomW / width);
      width = int32_t(roomW);
    } else {
      width = int32_t(width * roomH / height);
      height = int32_t(roomH);
    }
  }
  if (width < kMinTvWidth || height < kMinTvHeight) {
    width = kMinTvWidth;
    height = kMinTvHeight;
  }
}

}  // namespace

platform::DesktopRect StartArea(int displayWidth, int displayHeight) {
  return platform::WorkArea::current().workArea().value_or(
      platform::DesktopRect{0, 0, displayWidth, displayHeight});
}

void FitPanelPosition(int& x, int& y, int panelWidth, int panelHeight,
                      const platform::DesktopRect& area) {
  // A panel may hang up to 10 pixels off the top or left edge; further off, it is centred.
  // A panel starting at the right or bottom edge would show nothing at all.
  if (y >= bottomOf(area) || int64_t(y) < int64_t(area.top) - 10)
    y = area.top + (area.height - panelHeight) / 2;
  if (x >= rightOf(area) || int64_t(x) < int64_t(area.left) - 10)
    x = area.left + (area.width - panelWidth) / 2;
  // A panel hanging off the right or bottom edge comes back whole, as the TV window does, its
  // title bar first where the room is smaller than the panel.
  y = BackInside(y, panelHeight, area.top, bottomOf(area));
  x = BackInside(x, panelWidth, area.left, rightOf(area));
}

void FitStartGeometry(SettingsBlock& s, int panelWidth, int panelHeight,
                      const platform::DesktopRect& area) {
  FitPanelPosition(s.CBposX, s.CBposY, panelWidth, panelHeight, area);
  FitTvSize(s.TVsizeX, s.TVsizeY, area);
  // A TV window hanging off the room comes back just inside it, as near to where the user left
  // it as it can be.
  s.TVposY = std::max(BackInside(s.TVposY, s.TVsizeY, area.top, bottomOf(area)), area.top);
  s.TVposX = std::max(BackInside(s.TVposX, s.TVsizeX, area.left, rightOf(area)), area.left);
  if (s.TVposX == s.CBposX && s.TVposY == s.CBposY) {
    s.TVposX = area.left;
    s.TVposY = area.top;
    s.TVsizeX = 160;
    s.TVsizeY = 120;
  }
}

int AspectHeight(int width, int sideCorrelation, int height) {
  switch (sideCorrelation) {
    case 0: return int(width * 0.25 * 3);
    case 1: return int(width * (1.0 / 14) * 9);
    case 2: return int(width * 0.0625 * 9);
    default: return height;
  }
}

int SettledAspectHeight(int width, int sideCorrelation, int height) {
  const int aspect = AspectHeight(width, sideCorrelation, height);
  return std::abs(int64_t(aspect) - height) <= 1 ? height : aspect;
}
