// A Windows font request as a Qt font: the family's style, the pitch, the two kinds of height,
// the limits of sizes and face names.
#include "gui/FontRequest.h"

#include <gtest/gtest.h>

namespace {

TEST(FontRequest, FamilyAndPitchChooseTheStyle) {
  struct Case {
    int pitchAndFamily;
    QFont::StyleHint hint;
    bool fixed;
  };
  const Case cases[] = {
      {0x00, QFont::AnyStyle, false},   {0x10, QFont::Serif, false},
      {0x20, QFont::SansSerif, false},  {0x31, QFont::TypeWriter, true},
      {0x42, QFont::Cursive, false},    {0x51, QFont::Decorative, true},
      {0x08, QFont::AnyStyle, false},   {0x63, QFont::AnyStyle, false},
  };
  for (const Case& c : cases) {
    gui::FontRequest wanted;
    wanted.pitchAndFamily = c.pitchAndFamily;
    const QFont font = gui::FontOfRequest(wanted);
    EXPECT_EQ(font.styleHint(), c.hint) << std::hex << c.pitchAndFamily;
    EXPECT_EQ(font.fixedPitch(), c.fixed) << std::hex << c.pitchAndFamily;
  }
}

TEST(FontRequest, HeightsAndWidthsStayWithinTheLimit) {
  gui::FontRequest wanted;
  wanted.height = -14;
  EXPECT_EQ(gui::FontOfRequest(wanted).pixelSize(), 14) << "the character height as asked";
  wanted.height = -5000;
  wanted.width = 1 << 30;
  const QFont huge = gui::FontOfRequest(wanted);
  EXPECT_EQ(huge.pixelSize(), gui::kFontPixelLimit);
  EXPECT_GE(huge.stretch(), 1);
  EXPECT_LE(huge.stretch(), 4000);
  wanted.height = 0;
  wanted.width = 0;
  EXPECT_GT(gui::FontOfRequest(wanted).pixelSize(), 0);
}

TEST(FontRequest, FaceIsCutAndWeightDefaults) {
  gui::FontRequest wanted;
  wanted.face = std::string(40, 'F');
  const QFont font = gui::FontOfRequest(wanted);
  EXPECT_EQ(font.family(), QString(31, 'F'));
  EXPECT_EQ(font.weight(), QFont::Normal);
}

}  // namespace
