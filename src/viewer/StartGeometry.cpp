#include "viewer/StartGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/Settings.h"

namespace {

// Stored values come from a file a user can edit: sums are taken in 64 bits so that a position
// near the largest integer cannot wrap around and pass the off-desktop checks.
bool EndsPast(int pos, int size, int limit) { return int64_t(pos) + int64_t(size) > limit; }

}  // namespace

void FitPanelPosition(int& x, int& y, int panelWidth, int panelHeight, int displayWidth,
                      int displayHeight) {
  // A panel may hang up to 10 pixels off the top or left edge; further off, it is centred.
  // A panel starting at the right or bottom edge would show nothing at all.
  if (y >= displayHeight || y < -10) y = (displayHeight - panelHeight) / 2;
  if (x >= displayWidth || x < -10) x = (displayWidth - panelWidth) / 2;
  // A panel hanging off the right or bottom edge comes back whole, as the TV window does, its
  // title bar first where the desktop is smaller than the panel.
  if (EndsPast(y, panelHeight, displayHeight)) y = std::max(displayHeight - panelHeight, 0);
  if (EndsPast(x, panelWidth, displayWidth)) x = std::max(displayWidth - panelWidth, 0);
}

void FitStartGeometry(SettingsBlock& s, int panelWidth, int panelHeight, int displayWidth,
                      int displayHeight) {
  FitPanelPosition(s.CBposX, s.CBposY, panelWidth, panelHeight, displayWidth, displayHeight);
  // A TV window larger than the desktop could never be grabbed at its far edges.
  s.TVsizeX = std::min(s.TVsizeX, std::max(displayWidth, kMinTvWidth));
  s.TVsizeY = std::min(s.TVsizeY, std::max(displayHeight, kMinTvHeight));
  // A TV window hanging off the desktop comes back just inside it, as near to where the user
  // left it as it can be.
  if (EndsPast(s.TVposY, s.TVsizeY, displayHeight)) s.TVposY = displayHeight - s.TVsizeY;
  if (EndsPast(s.TVposX, s.TVsizeX, displayWidth)) s.TVposX = displayWidth - s.TVsizeX;
  s.TVposY = std::max(s.TVposY, 0);
  s.TVposX = std::max(s.TVposX, 0);
  if (s.TVsizeX < kMinTvWidth || s.TVsizeY < kMinTvHeight) {
    s.TVsizeX = kMinTvWidth;
    s.TVsizeY = kMinTvHeight;
  }
  if (s.TVposX == s.CBposX && s.TVposY == s.CBposY) {
    s.TVposX = 0;
    s.TVposY = 0;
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
