// Where the panel and the TV window start: stored positions that lie off the desktop are
// brought back (just inside the desktop's edge), a TV window too small to use is enlarged, and a
// TV window stored at the panel's own place (as after a first start) moves to the top left
// corner.
#pragma once

struct SettingsBlock;

// The smallest TV window kept as stored.
constexpr int kMinTvWidth = 112;
constexpr int kMinTvHeight = 84;

// Corrects a panel position (x, y) for a panel of the given size on a desktop of the given size:
// centred when it lies further off the top or left edge than 10 pixels or starts past the right
// or bottom edge, else brought back whole where it hangs off the right or bottom edge.
void FitPanelPosition(int& x, int& y, int panelWidth, int panelHeight, int displayWidth,
                      int displayHeight);

// Corrects CBposX/Y and TVposX/Y, TVsizeX/Y of `s` for a panel of the given size on a desktop of
// the given size.
void FitStartGeometry(SettingsBlock& s, int panelWidth, int panelHeight, int displayWidth,
                      int displayHeight);

// The TV window's height for its width by SideCorrelation (0 = 4:3, 1 = 14:9, 2 = 16:9); any
// other value keeps `height`.
int AspectHeight(int width, int sideCorrelation, int height);

// The height Set34 stores for a TV window: `height` itself when it lies within a pixel of
// AspectHeight, since such a size already shows the aspect as nearly as whole pixels allow
// (394 x 294 is as much 4:3 as 394 x 295), else AspectHeight. So a window that merely comes back
// (a scheduled switch, full screen on and off, the program's end) keeps the size it was given.
int SettledAspectHeight(int width, int sideCorrelation, int height);
