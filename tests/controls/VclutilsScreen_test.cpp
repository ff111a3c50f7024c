// Drawing on the screen, palettes and the program's own cursors.
#include "controls/Vclutils.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>

#include "controls/ControlsState.h"
#include "gui/Exceptions.h"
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

// --- cursors ----------------------------------------------------------------------------------

// A cursor file: an icon file of one 16 x 16 image whose type says cursor, with its hot spot.
std::string CursorFile(int hotX, int hotY) {
  gui::TIcon icon;
  QImage pixels(16, 16, QImage::Format_ARGB32);
  pixels.fill(Qt::red);
  icon.SetFromImage(pixels, [](int, int) { return false; }, 32);
  std::vector<uint8_t> bytes = icon.SaveToBytes();
  bytes[2] = 2;
  bytes[6 + 4] = uint8_t(hotX);
  bytes[6 + 6] = uint8_t(hotY);
  return std::string(bytes.begin(), bytes.end());
}

class VclutilsCursors : public ::testing::Test {
protected:
  void TearDown() override { ResetControlsState(); }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary)
        << bytes;
  }
  TModule module() const { return TModule{dir_.path().toStdString()}; }
  QTemporaryDir dir_;
};

TEST_F(VclutilsCursors, DefinesCursorsUnderFreeNumbersFromAHundred) {
  write("ARROW.cur", CursorFile(3, 5));
  EXPECT_EQ(DefineCursor(module(), "arrow"), 100);
  EXPECT_EQ(DefineCursor(module(), "Arrow"), 101);
  const QCursor* cursor = DefinedCursor(100);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->hotSpot(), QPoint(3, 5));
  EXPECT_EQ(cursor->pixmap().size(), QSize(16, 16));
  EXPECT_EQ(DefinedCursor(102), nullptr);
  EXPECT_THROW(DefineCursor(module(), "missing"), gui::EResNotFound);
}

TEST_F(VclutilsCursors, RunsOutOfNumbersAt32767) {
  write("arrow.cur", CursorFile(0, 0));
  for (int index = 100; index < 32767; ++index) vclutils::detail::Cursors.emplace(index, QCursor());
  EXPECT_EQ(DefineCursor(module(), "arrow"), 32767);
  EXPECT_THROW(DefineCursor(module(), "arrow"), gui::EOutOfResources);
}

TEST_F(VclutilsCursors, AnAnimatedCursorShowsItsFirstFrame) {
  // The cursor file wrapped as an animated one by hand: header, then one frame.
  const std::string cur = CursorFile(7, 2);
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  std::string header;
  for (uint32_t v : {36u, 1u, 1u, 0u, 0u, 0u, 0u, 6u, 1u}) header += u32(v);
  const std::string frames = "framicon" + u32(uint32_t(cur.size())) + cur;
  const std::string body =
      "ACONanih" + u32(36) + header + "LIST" + u32(uint32_t(frames.size())) + frames;
  write("busy.ani", "RIFF" + u32(uint32_t(body.size())) + body);

  EXPECT_EQ(LoadAniCursor(module(), "BUSY").hotSpot(), QPoint(7, 2));
  EXPECT_EQ(DefineCursor(module(), "busy"), 100) << "no plain cursor: the animated one";
  write("broken.ani", "RIFF....ACON");
  EXPECT_THROW(LoadAniCursor(module(), "broken"), gui::EReadError);
}

}  // namespace
