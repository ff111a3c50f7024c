// Where the panel and the TV window start, and the TV window's aspect.
#include "viewer/StartGeometry.h"

#include <gtest/gtest.h>

#include "core/Settings.h"

namespace {

struct GeometryCase {
  const char* what;
  int cbX, cbY, tvX, tvY, tvW, tvH;                     // stored
  int wantCbX, wantCbY, wantTvX, wantTvY, wantTvW, wantTvH;
};

// A 409 x 161 panel on a 1024 x 768 desktop.
const GeometryCase kCases[] = {
    {"panel 11 pixels off the left edge is centred", -11, 50, 500, 22, 394, 294,
     307, 50, 500, 22, 394, 294},
    {"panel 10 pixels off the left edge is kept", -10, 50, 500, 22, 394, 294,
     -10, 50, 500, 22, 394, 294},
    {"panel below the desktop is centred", 184, 769, 500, 22, 394, 294,
     184, 303, 500, 22, 394, 294},
    {"TV window 100 x 80 grows to 112 x 84", 184, 318, 500, 22, 100, 80,
     184, 318, 500, 22, 112, 84},
    {"TV window at the panel's place goes to the corner", 184, 318, 184, 318, 394, 294,
     184, 318, 0, 0, 160, 120},
    {"TV window past the right edge comes back just inside it", 184, 318, 700, 22, 394, 294,
     184, 318, 630, 22, 394, 294},
    {"TV window dragged partly off the bottom right keeps its size", 184, 318, 300, 200, 992,
     742, 184, 318, 32, 26, 992, 742},
    {"TV window above the top starts at the top", 184, 318, 500, -1, 394, 294,
     184, 318, 500, 0, 394, 294},
    {"TV window off the left edge starts at the left", 184, 318, -300, 22, 394, 294,
     184, 318, 0, 22, 394, 294},
    {"a position at the largest integer does not wrap past the check", 184, 318, 2147483647,
     2147483647, 394, 294, 184, 318, 630, 474, 394, 294},
    {"a TV window larger than the desktop is made as large as it fits, keeping its shape", 184,
     318, 0, 0, 2147483647, 2147483647, 184, 318, 0, 0, 768, 768},
    {"a panel starting at the right edge is centred", 1024, 50, 500, 22, 394, 294,
     307, 50, 500, 22, 394, 294},
    {"a panel hanging off the bottom right comes back whole", 1000, 700, 0, 0, 394, 294,
     615, 607, 0, 0, 394, 294},
    {"a panel hanging 1 pixel off the right edge comes back whole", 616, 50, 0, 0, 394, 294,
     615, 50, 0, 0, 394, 294},
    {"a panel at the largest position short of the edge comes back whole", 1023, 767, 0, 0, 394,
     294, 615, 607, 0, 0, 394, 294},
};

// The case's stored places, fitted into `area` for a 409 x 161 panel, against the places it
// expects.
void expectFitted(const GeometryCase& c, const platform::DesktopRect& area) {
  SettingsBlock s{};
  s.CBposX = c.cbX;
  s.CBposY = c.cbY;
  s.TVposX = c.tvX;
  s.TVposY = c.tvY;
  s.TVsizeX = c.tvW;
  s.TVsizeY = c.tvH;
  FitStartGeometry(s, 409, 161, area);
  EXPECT_EQ(s.CBposX, c.wantCbX) << c.what;
  EXPECT_EQ(s.CBposY, c.wantCbY) << c.what;
  EXPECT_EQ(s.TVposX, c.wantTvX) << c.what;
  EXPECT_EQ(s.TVposY, c.wantTvY) << c.what;
  EXPECT_EQ(s.TVsizeX, c.wantTvW) << c.what;
  EXPECT_EQ(s.TVsizeY, c.wantTvH) << c.what;
}

TEST(StartGeometry, StoredPlacesAreBroughtOntoTheDesktop) {
  for (const GeometryCase& c : kCases) expectFitted(c, {0, 0, 1024, 768});
}

// On an 800 x 600 desktop: a panel stored at its bottom right corner is brought back whole; a
// desktop smaller than the panel shows the panel's top left, where its title bar is.
TEST(StartGeometry, APanelHangingOffTheDesktopComesBackWhole) {
  struct Case {
    int x, y, displayWidth, displayHeight, wantX, wantY;
  };
  const Case cases[] = {{795, 590, 800, 600, 391, 439}, {100, 100, 320, 120, 0, 0}};
  for (const Case& c : cases) {
    SettingsBlock s{};
    s.CBposX = c.x;
    s.CBposY = c.y;
    FitStartGeometry(s, 409, 161, {0, 0, c.displayWidth, c.displayHeight});
    EXPECT_EQ(s.CBposX, c.wantX) << c.displayWidth << "x" << c.displayHeight;
    EXPECT_EQ(s.CBposY, c.wantY) << c.displayWidth << "x" << c.displayHeight;
  }
}

// The room the desktop leaves beside its taskbar: a 30-pixel taskbar at the bottom of 800 x 600
// and 1280 x 1024, at the top and at the left of 1024 x 768. Windows never start over it, and a
// geometry that lies in the room is kept as it is.
TEST(StartGeometry, WindowsStartInTheRoomTheTaskbarLeaves) {
  struct Case {
    platform::DesktopRect area;
    GeometryCase geometry;
  };
  const platform::DesktopRect bottom800{0, 0, 800, 570}, bottom1280{0, 0, 1280, 994},
      top{0, 30, 1024, 738}, left{30, 0, 994, 768};
  const Case cases[] = {
      {bottom800, {"a TV window larger than the room shrinks to it, keeping its 4:3",
                   300, 100, 0, 0, 1000, 750, 300, 100, 0, 0, 760, 570}},
      {bottom800, {"a 16:9 TV window wider than the room shrinks to its width",
                   300, 100, 0, 0, 1600, 900, 300, 100, 0, 0, 800, 450}},
      {bottom1280, {"a panel past the right and bottom comes back whole above the taskbar",
                    1184, 918, 0, 0, 394, 294, 871, 833, 0, 0, 394, 294}},
      {bottom800, {"a TV window hanging over the bottom taskbar comes up",
                   300, 100, 100, 400, 394, 294, 300, 100, 100, 276, 394, 294}},
      {bottom800, {"a geometry inside the room is kept",
                   391, 409, 406, 276, 394, 294, 391, 409, 406, 276, 394, 294}},
      {top, {"a TV window over a top taskbar comes down; the panel may hang 10 pixels off the room",
             184, 20, 500, 10, 394, 294, 184, 20, 500, 30, 394, 294}},
      {top, {"a panel further above a top taskbar is centred in the room",
             184, 19, 500, 30, 394, 294, 184, 318, 500, 30, 394, 294}},
      {left, {"a TV window over a left taskbar moves right",
              20, 50, 0, 22, 394, 294, 20, 50, 30, 22, 394, 294}},
      {left, {"a panel further left of a left taskbar is centred in the room",
              19, 50, 500, 22, 394, 294, 322, 50, 500, 22, 394, 294}},
      {top, {"a TV window at the panel's place goes to the room's corner",
             184, 318, 184, 318, 394, 294, 184, 318, 0, 30, 160, 120}},
  };
  for (const Case& c : cases) expectFitted(c.geometry, c.area);
}

TEST(StartGeometry, AspectHeightsForA400PixelWidth) {
  EXPECT_EQ(AspectHeight(400, 0, 123), 300);
  EXPECT_EQ(AspectHeight(400, 1, 123), 257);
  EXPECT_EQ(AspectHeight(400, 2, 123), 225);
  EXPECT_EQ(AspectHeight(400, 3, 123), 123) << "any other value keeps the height";
}

}  // namespace
