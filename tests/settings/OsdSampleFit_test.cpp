// The size of a settings dialog's OSD font sample: the asked font where the sample fits its box,
// else the largest smaller one, height and width shrunk alike and the height's sign kept.
#include "settings/OsdSampleFit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QSize extentOf(const gui::FontRequest& font, const QString& text) {
  return OsdSampleExtent(gui::FontOfRequest(font), text);
}

TEST(OsdSampleFit, ShrinksOnlyWhatDoesNotFit) {
  const QString text = QString::fromUtf8("OSD Font max OSD Шрифт макс");
  struct Case {
    int height, width;
    QSize room;
  };
  const Case cases[] = {
      {28, 0, {2000, 200}},    // fits
      {-28, 0, {2000, 200}},   // a character height, fits
      {60, 0, {300, 48}},      // too wide and too tall
      {-60, 30, {300, 48}},    // a character height and a width
      {1000, 0, {700, 48}},    // the largest height there is
      {40, 0, {2, 2}},         // no room at all: one pixel
      {1, 0, {2, 2}},          // one pixel is never shrunk
  };
  for (const Case& c : cases) {
    gui::FontRequest wanted;
    wanted.height = c.height;
    wanted.width = c.width;
    wanted.face = "Arial";
    const OsdSampleFit fit = FitOsdSample(wanted, text, c.room);
    const std::string where = std::to_string(c.height) + " in " + std::to_string(c.room.width()) +
                              "x" + std::to_string(c.room.height());
    const QSize asked = extentOf(wanted, text);
    if (std::abs(c.height) <= 1 || OsdSampleShowsWhole(asked, c.room)) {
      EXPECT_EQ(fit.font, wanted) << where;
      EXPECT_EQ(fit.percent, 100) << where;
      continue;
    }
    EXPECT_LT(fit.percent, 100) << where;
    EXPECT_GE(fit.percent, 1) << where;
    EXPECT_EQ(fit.font.height < 0, c.height < 0) << where;
    EXPECT_LT(std::abs(fit.font.height), std::abs(c.height)) << where;
    EXPECT_EQ(fit.font.width > 0, c.width > 0) << where;
    if (c.width > 0) {
      EXPECT_LE(fit.font.width, c.width) << where;
    }
    const QSize shrunk = extentOf(fit.font, text);
    if (std::abs(fit.font.height) > 1) {
      EXPECT_TRUE(OsdSampleShowsWhole(shrunk, c.room)) << where;
    }
  }
}

// Whole is clear of the box's right and bottom edges by a pixel: a sample whose glyphs end on the
// box's last row or column looks cut.
TEST(OsdSampleFit, WholeLeavesTheBoxsLastRowAndColumnFree) {
  const QSize room(300, 48);
  struct Case {
    QSize extent;
    bool whole;
  };
  for (const Case c : {Case{{299, 47}, true}, Case{{299, 48}, false}, Case{{300, 47}, false},
                       Case{{10, 10}, true}, Case{{301, 49}, false}})
    EXPECT_EQ(OsdSampleShowsWhole(c.extent, room), c.whole)
        << c.extent.width() << "x" << c.extent.height();
}

}  // namespace
