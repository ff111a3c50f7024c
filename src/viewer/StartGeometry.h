// Where the panel and the TV window start: stored positions that lie off the desktop's work
// area (the screen without its taskbars and panels) are brought back just inside it, a TV window
// larger than the work area is made smaller keeping its shape, one too small to use is enlarged,
// and a TV window stored at the panel's own place (as after a first start) moves to the work
// area's top left corner. A stored geometry that lies inside the work area is kept as it is.
#pragma once

#include "platform/desktop/WorkArea.h"

struct SettingsBlock;

// The smallest TV window kept as stored.
constexpr int kMinTvWidth = 112;
constexpr int kMinTvHeight = 84;

// The room the windows start in: the desktop's work area, or the whole display of the given
// size where the desktop names none.
platform::DesktopRect StartArea(int displayWidth, int displayHeight);

// Corrects a panel position (x, y) for a panel of the given size in `area`: centred when it lies
// further off the area's top or left edge than 10 pixels or starts past its right or bottom edge,
// else brought back whole where it hangs off the right or bottom edge.
void FitPanelPosition(int& x, int& y, int panelWidth, int panelHeight,
                      const platform::DesktopRect& area);

// Corrects CBposX/Y and TVposX/Y, TVsizeX/Y of `s` for a panel of the given size in `area`.
void FitStartGeometry(SettingsBlock& s, int panelWidth, int panelHeight,
                      const platform::DesktopRect& area);

// The TV window's height for its width by SideCorrelation (0 = 4:3, 1 = 14:9, 2 = 16:9); any
// other value keeps `height`.
int AspectHeight(int width, int sideCorrelation, int height);

// The height Set34 stores for a TV window: `height` itself when it lies within a pixel of
// AspectHeight, since such a size already shows the aspect as nearly as whole pixels allow
// (394 x 294 is as much 4:3 as 394 x 295), else AspectHeight. So a window that merely comes back
// (a scheduled switch, full screen on and off, the program's end) keeps the size it was given.
int SettledAspectHeight(int width, int sideCorrelation, int height);
