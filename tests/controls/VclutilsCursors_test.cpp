// Animated cursors: the steps of the file in order with their display times, the widgets they are
// shown on stepped through them by a timer, and the program's numbered cursors shown animated.
#include "controls/VclutilsCursors.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "controls/ControlsState.h"
#include "dormant/AniFiles.h"
#include "gui/Exceptions.h"
#include "gui/Icon.h"
#include "support/qt/EventWait.h"

namespace {

using namespace vclutils;
using anifiles::AniBuilder;

std::string text(const anifiles::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Two images told apart by their hot spots, shown 0, 1, 0 for 6, 12 and 0 sixtieths.
std::string busyFile() {
  return text(AniBuilder()
                  .header(2, 3, 6)
                  .seq({0, 1, 0})
                  .rate({6, 12, 0})
                  .frames({anifiles::cursor(qRgb(255, 0, 0), 1, 2), anifiles::cursor(qRgb(0, 0, 255), 5, 6)})
                  .bytes());
}

// The hot spots a widget's cursor takes, in order, as it changes.
class CursorLog : public QObject {
public:
  explicit CursorLog(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  std::vector<QPoint> spots;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::CursorChange)
      spots.push_back(widget_->cursor().hotSpot());
    return false;
  }

private:
  QWidget* widget_;
};

class VclutilsAnimatedCursor : public ::testing::Test {
protected:
  void TearDown() override { ResetControlsState(); }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary)
        << bytes;
  }
  TModule module() const { return TModule{dir_.path().toStdString()}; }
  QTemporaryDir dir_;
};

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

// The numbered cursors' tests share the animated cursors' fixture.
using VclutilsCursors = VclutilsAnimatedCursor;

}  // namespace

TEST_F(VclutilsAnimatedCursor, StepsInTheFilesOrderAtItsRates) {
  std::shared_ptr<TAnimatedCursor> busy = ReadAnimatedCursor(busyFile());
  ASSERT_EQ(busy->Frames().size(), 3u);
  const QPoint spots[] = {{1, 2}, {5, 6}, {1, 2}};
  const int msecs[] = {100, 200, 17};  // a time of 0 shows for one sixtieth
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(busy->Frames()[i].Cursor.hotSpot(), spots[i]) << i;
    EXPECT_EQ(busy->Frames()[i].Msecs, msecs[i]) << i;
  }

  // The longest time a file may give is cut to what a timer takes.
  const std::string slow = text(AniBuilder()
                                    .header(1, 1, 6)
                                    .rate({0x7FFFFFFF})
                                    .frames({anifiles::cursor(qRgb(255, 0, 0), 1, 2)})
                                    .bytes());
  EXPECT_EQ(ReadAnimatedCursor(slow)->Frames().front().Msecs, std::numeric_limits<int>::max());

  QWidget widget;
  CursorLog log(&widget);
  busy->ShowOn(&widget);
  ASSERT_TRUE(test_support::RunUntil([&] { return log.spots.size() >= 5; }));
  const std::vector<QPoint> shown(log.spots.begin(), log.spots.begin() + 5);
  EXPECT_EQ(shown, (std::vector<QPoint>{{1, 2}, {5, 6}, {1, 2}, {1, 2}, {5, 6}}))
      << "steps 0, 1, 2, then round again";
}

TEST_F(VclutilsAnimatedCursor, AWidgetThatTakesAnotherCursorLeavesTheAnimation) {
  write("busy.ani", busyFile());
  write("arrow.cur", text(anifiles::cursor(qRgb(0, 255, 0), 3, 4)));
  const int busy = DefineCursor(module(), "busy");
  const int arrow = DefineCursor(module(), "arrow");
  ASSERT_NE(DefinedAnimatedCursor(busy), nullptr);
  EXPECT_EQ(DefinedAnimatedCursor(arrow), nullptr);
  EXPECT_EQ(DefinedCursor(busy)->hotSpot(), QPoint(1, 2)) << "its first frame where a still one is wanted";
  EXPECT_EQ(LoadAniCursor(module(), "busy").hotSpot(), QPoint(1, 2));

  QWidget leaving, staying;
  CursorLog leavingLog(&leaving), stayingLog(&staying);
  ASSERT_TRUE(SetDefinedCursor(&leaving, busy));
  ASSERT_TRUE(SetDefinedCursor(&staying, busy));
  ASSERT_TRUE(SetDefinedCursor(&leaving, arrow));
  ASSERT_TRUE(test_support::RunUntil([&] { return stayingLog.spots.size() >= 3; }));
  EXPECT_EQ(leaving.cursor().hotSpot(), QPoint(3, 4));
  EXPECT_EQ(leavingLog.spots.back(), QPoint(3, 4)) << "no frame after the plain cursor";

  EXPECT_FALSE(SetDefinedCursor(&leaving, 99));
  EXPECT_EQ(leaving.cursor().hotSpot(), QPoint(3, 4));
  EXPECT_THROW(ReadAnimatedCursor("RIFF....ACON"), gui::EReadError);
}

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
