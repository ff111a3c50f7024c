// The speed button linked to an action: checked state and picture.
#include <gtest/gtest.h>

#include <QWidget>

#include "controls/RxSpeedButton.h"
#include "gui/Action.h"
#include "gui/ImageList.h"

using namespace gui;
using namespace rxctrls;

namespace {

class RxSpeedButtonAction : public ::testing::Test {
protected:
  void SetUp() override {
    // Two 8 x 8 images: red, then blue with a white (masked) corner.
    TBitmap strip(16, 8);
    strip.Canvas().Brush.Color = clRed;
    strip.Canvas().FillRect(Rect(0, 0, 8, 8));
    strip.Canvas().Brush.Color = clBlue;
    strip.Canvas().FillRect(Rect(8, 0, 16, 8));
    strip.Canvas().SetPixel(8, 0, clWhite);
    images_.AddMasked(strip, clWhite);
    action_.SetImages(&images_);
  }
  QWidget parent_;
  TImageList images_{8, 8};
  TAction action_;
};

TEST_F(RxSpeedButtonAction, AGroupedButtonFollowsTheCheckedState) {
  TRxSpeedButton grouped(&parent_);
  grouped.SetGroupIndex(1);
  grouped.SetAllowAllUp(true);
  TRxSpeedButton single(&parent_);
  action_.SetChecked(true);
  grouped.SetAction(&action_);
  single.SetAction(&action_);
  EXPECT_TRUE(grouped.Down());
  EXPECT_FALSE(single.Down()) << "a button outside a group is never down";
  action_.SetChecked(false);
  EXPECT_FALSE(grouped.Down());

  // Linking keeps a button that is already down down.
  TRxSpeedButton down(&parent_);
  down.SetGroupIndex(2);
  down.SetAllowAllUp(true);
  down.SetDown(true);
  down.SetAction(&action_);
  EXPECT_TRUE(down.Down());
}

TEST_F(RxSpeedButtonAction, AButtonWithoutAGlyphTakesTheActionsPicture) {
  action_.SetImageIndex(1);
  TRxSpeedButton button(&parent_);
  button.SetAction(&action_);
  const TBitmap& glyph = button.Glyph();
  ASSERT_EQ(glyph.Width(), 8);
  ASSERT_EQ(glyph.Height(), 8);
  EXPECT_EQ(glyph.Canvas().Pixel(4, 4), clBlue);
  EXPECT_EQ(glyph.Canvas().Pixel(0, 0), TColor(0xFF00FF)) << "masked pixels are magenta";
  EXPECT_EQ(glyph.TransparentColor(), TColor(0xFF00FF));

  // A glyph once there stays; a later picture change does not replace it.
  action_.SetImageIndex(0);
  EXPECT_EQ(button.Glyph().Canvas().Pixel(4, 4), clBlue);
}

TEST_F(RxSpeedButtonAction, NoPictureForAnIndexOutsideTheList) {
  for (int index : {-1, 2}) {
    action_.SetImageIndex(index);
    TRxSpeedButton button(&parent_);
    button.SetAction(&action_);
    EXPECT_TRUE(button.Glyph().Empty()) << index;
  }
}

}  // namespace
