// Drawing on the screen and palettes.
#include "controls/Vclutils.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "controls/ControlsState.h"
#include "support/qt/EventWait.h"

namespace {

using namespace vclutils;

class VclutilsScreen : public ::testing::Test {
protected:
  void SetUp() override {
    canvas_ = &ScreenCanvas();
    ASSERT_FALSE(canvas_->Image().isNull()) << "the offscreen platform has a screen";
  }
  void TearDown() override { ResetControlsState(); }
  TScreenCanvas* canvas_ = nullptr;
};

TEST_F(VclutilsScreen, InvertedMarksDrawnTwiceRestoreThePicture) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    gui::TPoint marked;    // a pixel the mark changes
    gui::TPoint unmarked;  // a pixel it leaves
  } cases[] = {
      {"a frame three pixels wide", [] { DrawInvertFrame(gui::Rect(10, 10, 60, 40), 3); },
       {12, 20}, {14, 20}},
      {"a rectangle given by its corners in any order",
       [] { PaintInverseRect({50, 30}, {20, 10}); }, {20, 10}, {50, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage before = canvas_->Image().copy();
    c.draw();
    const QImage& now = canvas_->Image();
    EXPECT_NE(now.pixel(c.marked.X, c.marked.Y), before.pixel(c.marked.X, c.marked.Y));
    EXPECT_EQ(now.pixel(c.unmarked.X, c.unmarked.Y), before.pixel(c.unmarked.X, c.unmarked.Y));
    EXPECT_TRUE(canvas_->Showing()) << "the mark is shown over the windows";
    c.draw();
    EXPECT_TRUE(canvas_->Image() == before) << "the picture is back";
    EXPECT_FALSE(canvas_->Showing()) << "and the overlay gone";
  }
}

// The offscreen platform composes a grab from the program's windows only: the rest of the
// picture is black, never memory nobody wrote.
TEST_F(VclutilsScreen, ThePictureIsTheWindowsOnBlack) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setGeometry(100, 100, 40, 30);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.show();
  ASSERT_TRUE(test_support::RunUntil([&] { return window.windowHandle()->isExposed(); }));
  QCoreApplication::processEvents();
  PaintInverseRect({0, 0}, {2, 2});  // drawing starts from a fresh picture of the screen
  const QImage& picture = canvas_->Image();
  EXPECT_EQ(picture.pixel(120, 115), qRgb(255, 255, 255)) << "the window";
  for (const QPoint outside : {QPoint(99, 115), QPoint(140, 115), QPoint(10, 200)})
    EXPECT_EQ(picture.pixel(outside), qRgb(0, 0, 0)) << outside.x() << "," << outside.y();
  PaintInverseRect({0, 0}, {2, 2});
  EXPECT_FALSE(canvas_->Showing());
}

TEST(VclutilsPalette, CountsItsEntries) {
  EXPECT_EQ(PaletteEntries({}), 0);
  EXPECT_EQ(PaletteEntries(std::vector<QRgb>(16, 0)), 16);
}

}  // namespace
