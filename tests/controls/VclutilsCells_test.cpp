// Text and pictures in grid cells, and turned fonts.
#include "controls/Vclutils.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>

#include "controls/VclutilsPixels.h"
#include "gui/Cp1251.h"

namespace {

using namespace vclutils;
using namespace vclutils_test;

// The smallest rectangle around the pixels that pass the test; empty when there are none.
gui::TRect InkBounds(const gui::TBitmap& bitmap, const std::function<bool(gui::TColor)>& ink) {
  gui::TRect bounds = gui::Rect(bitmap.Width(), bitmap.Height(), -1, -1);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const QRgb p = bitmap.Image().pixel(x, y);
      if (!ink(gui::RGB(qRed(p), qGreen(p), qBlue(p)))) continue;
      bounds.Left = std::min(bounds.Left, x);
      bounds.Top = std::min(bounds.Top, y);
      bounds.Right = std::max(bounds.Right, x + 1);
      bounds.Bottom = std::max(bounds.Bottom, y + 1);
    }
  }
  if (bounds.Right < 0) return {};
  return bounds;
}

gui::TRect InkBounds(const gui::TBitmap& bitmap, gui::TColor ink) {
  return InkBounds(bitmap, [ink](gui::TColor c) { return c == ink; });
}

// Text pixels on the sheet: anything but the white sheet and the yellow cell, so that the
// smoothed edges of the letters count too.
gui::TRect TextBounds(const gui::TBitmap& bitmap) {
  return InkBounds(bitmap, [](gui::TColor c) { return c != gui::clWhite && c != gui::clYellow; });
}

// A white sheet with a cell; the cell's text is black on a yellow brush.
class VclutilsCellText : public ::testing::Test {
protected:
  void SetUp() override {
    Fill(sheet_, 160, 80, 'W');
    canvas().Brush.Color = gui::clYellow;
    canvas().Font.Color = gui::clBlack;
    canvas().Font.Height = -12;
  }
  gui::TCanvas& canvas() { return sheet_.Canvas(); }
  // Nothing outside the cell changed.
  void ExpectOnlyCellTouched() {
    for (int y = 0; y < sheet_.Height(); ++y) {
      for (int x = 0; x < sheet_.Width(); ++x) {
        if (gui::PtInRect(cell_, {x, y})) continue;
        ASSERT_EQ(sheet_.Canvas().Pixel(x, y), gui::clWhite) << "at " << x << "," << y;
      }
    }
  }
  gui::TBitmap sheet_;
  const gui::TRect cell_ = gui::Rect(20, 10, 120, 50);
};

TEST_F(VclutilsCellText, AlignsTheTextInTheCellBothWays) {
  const int textWidth = canvas().TextWidth("Mid");
  const int textHeight = canvas().TextHeight("Mid");
  struct Case {
    gui::TAlignment align;
    TVertAlignment vert;
    int left, top;  // where the text's cell starts
  } cases[] = {
      {gui::taLeftJustify, vaTopJustify, 20 + kCellMargin, 10 + kCellMargin},
      {gui::taRightJustify, vaBottomJustify, 120 - 3 - textWidth, 50 - kCellMargin - textHeight},
      {gui::taCenter, vaCenter, 20 + 50 - textWidth / 2, 10 + (40 - textHeight) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "align " << c.align << " vertical " << c.vert);
    SetUp();
    DrawCellText(canvas(), "Mid", cell_, c.align, c.vert);
    const gui::TRect ink = TextBounds(sheet_);
    ASSERT_FALSE(gui::IsRectEmpty(ink));
    // The glyphs lie inside the text's cell, within a couple of pixels of its edges.
    EXPECT_GE(ink.Left, c.left);
    EXPECT_LE(ink.Left, c.left + 3);
    EXPECT_LE(ink.Right, c.left + textWidth + 1);
    EXPECT_GE(ink.Top, c.top);
    EXPECT_LE(ink.Bottom, c.top + textHeight);
    // The cell's background is the brush.
    EXPECT_EQ(canvas().Pixel(cell_.Left, cell_.Top), gui::clYellow);
    EXPECT_EQ(canvas().Pixel(cell_.Right - 1, cell_.Bottom - 1), gui::clYellow);
    ExpectOnlyCellTouched();
  }
}

TEST_F(VclutilsCellText, ClipsEveryWayOfDrawingToTheCell) {
  const std::string longText = "A text far too long for the little cell it is drawn into";
  struct Case {
    const char* name;
    std::string text;
    bool wordWrap;
  } cases[] = {
      {"straight onto the canvas", longText, false},
      {"word-wrapped through the scratch bitmap", longText + " " + longText, true},
      {"a line break through the scratch bitmap", longText + "\r\n" + longText, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    DrawCellTextEx(canvas(), c.text, cell_, gui::taLeftJustify, vaTopJustify, c.wordWrap);
    EXPECT_FALSE(gui::IsRectEmpty(TextBounds(sheet_)));
    ExpectOnlyCellTouched();
  }
}

TEST_F(VclutilsCellText, WrapsWordsOntoLinesAndCentresTheirBlock) {
  const std::string words = "one two three four five six seven";
  DrawCellTextEx(canvas(), words, cell_, gui::taLeftJustify, vaCenter, true);
  const gui::TRect ink = TextBounds(sheet_);
  const int lineHeight = canvas().TextHeight("X");
  EXPECT_GT(ink.Height(), lineHeight) << "more than one line";
  // The block's middle is the cell's middle, give or take a line's slack.
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2, (cell_.Top + cell_.Bottom) / 2, lineHeight / 2 + 1);
}

TEST_F(VclutilsCellText, ReadsFromTheRightWhenAsked) {
  DrawCellText(canvas(), "R", cell_, gui::taLeftJustify, vaTopJustify, true);
  const gui::TRect ink = TextBounds(sheet_);
  EXPECT_GT(ink.Left, (cell_.Left + cell_.Right) / 2);
}

TEST_F(VclutilsCellText, CentresAPictureInTheCellAndClipsIt) {
  gui::TBitmap blue;
  Fill(blue, 4, 4, 'B');
  DrawCellBitmap(canvas(), blue, gui::Rect(0, 0, 10, 10));
  EXPECT_EQ(InkBounds(sheet_, gui::clBlue), gui::Rect(3, 3, 7, 7));

  gui::TBitmap big;
  Fill(big, 40, 40, 'B');
  SetUp();
  DrawCellBitmap(canvas(), big, cell_);
  EXPECT_EQ(InkBounds(sheet_, gui::clBlue), gui::Rect(50, 10, 90, 50));

  Fill(big, 300, 100, 'B');
  SetUp();
  DrawCellBitmap(canvas(), big, cell_);
  EXPECT_EQ(InkBounds(sheet_, gui::clBlue), cell_) << "clipped to the cell";
}

// --- turned fonts --------------------------------------------------------------------------------

TEST(VclutilsRotatedFont, TakesTheFontsStylesAndTurnsItsMetrics) {
  gui::TFont font;
  font.Name = "DejaVu Sans";
  font.Height = -20;
  font.Style = gui::fsBold | gui::fsItalic | gui::fsUnderline;
  font.Pitch = gui::fpFixed;
  const TRotatedFont upright = CreateRotatedFont(font, 0);
  const TRotatedFont turned = CreateRotatedFont(font, 90);
  EXPECT_EQ(turned.Escapement(), 900);
  EXPECT_EQ(turned.Font().weight(), QFont::Bold);
  EXPECT_TRUE(turned.Font().italic());
  EXPECT_TRUE(turned.Font().underline());
  EXPECT_FALSE(turned.Font().strikeOut());
  EXPECT_TRUE(turned.Font().fixedPitch());

  const gui::TRect flat = upright.TextBounds("Hello");
  const gui::TRect up = turned.TextBounds("Hello");
  EXPECT_EQ(flat.Left, 0);
  EXPECT_EQ(flat.Top, 0);
  // Turned a quarter counter-clockwise the cell stands upright above its starting point.
  EXPECT_EQ(up.Width(), flat.Height());
  EXPECT_EQ(up.Height(), flat.Width());
  EXPECT_EQ(up.Bottom, 0);
  EXPECT_EQ(up.Left, 0);

  font.Style = 0;
  EXPECT_EQ(CreateRotatedFont(font, 45).Font().weight(), QFont::Normal);
}

TEST(VclutilsRotatedFont, DefaultTakesTheApplicationsFace) {
  gui::TFont font;
  font.Name = "Default";
  EXPECT_EQ(CreateRotatedFont(font, 0).Font().family(), QGuiApplication::font().family());
}

TEST(VclutilsRotatedFont, DrawsTheTextTurned) {
  gui::TBitmap sheet;
  Fill(sheet, 100, 100, 'W');
  sheet.Canvas().Font.Color = gui::clBlack;
  gui::TFont font;
  font.Name = "DejaVu Sans";
  font.Height = -16;
  const TRotatedFont turned = CreateRotatedFont(font, 90);
  turned.TextOut(sheet.Canvas(), 30, 90, "Turned");
  const gui::TRect ink = InkBounds(sheet, [](gui::TColor c) { return c != gui::clWhite; });
  ASSERT_FALSE(gui::IsRectEmpty(ink));
  EXPECT_GT(ink.Height(), 2 * ink.Width()) << "the text runs upwards";
  EXPECT_LE(ink.Bottom, 90 + 1);
  EXPECT_GE(ink.Left, 30);
}

}  // namespace
