// Tests of the scrolling text panel: the scroll length and the end of a run (stopping or
// cycling), where the text enters (bottom, right, or left when reading right to left), leading
// blank lines, the room a glyph takes, children hidden while playing, a restart when the lines
// change, tall fonts, frames drawn by the timer's worker and handed over whole, and ticks on the
// GUI thread without AsyncDrawing.
#include "controls/dormant/SecretPanel.h"

#include <QCoreApplication>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace rxctrls;
using gui::TRect;

namespace {

// The panel's timer runs on a clock that stands still unless a test moves it, so that only the
// ticks a test asks for happen.
struct ManualTimers {
  ManualTimers() { rxtimer::SetDefaultTimerClock(clock); }
  ~ManualTimers() { rxtimer::SetDefaultTimerClock(nullptr); }
  std::shared_ptr<rxtimer::TManualTimerClock> clock =
      std::make_shared<rxtimer::TManualTimerClock>();
};

class ProbePanel : private ManualTimers, public TSecretPanel {
public:
  using TSecretPanel::TimerExpired;
  using ManualTimers::clock;
  int stops = 0;

  ProbePanel() {
    SetBounds(0, 0, 200, 120);
    OnStopPlay = [this](TSecretPanel*) { ++stops; };
  }
  // The base's destructor stops a playing panel, when this part of it is already gone.
  ~ProbePanel() override { OnStopPlay = nullptr; }
  void tick(int n) {
    for (int i = 0; i < n; ++i) TimerExpired();
  }
  // One period of the timer on its clock: the worker ticks, and what it handed to the GUI
  // thread runs.
  void period() {
    clock->Settle();
    clock->Advance(Interval());
    clock->Settle();
    QCoreApplication::sendPostedEvents();
    clock->Settle();
  }
};

// The bounding rows or columns of pixels that differ from the image's background colour.
struct Ink {
  int minX = INT_MAX, maxX = -1, minY = INT_MAX, maxY = -1;
};
Ink inkOf(const gui::TBitmap& image, QRgb background) {
  Ink ink;
  const QImage& pixels = image.Image();
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if ((pixels.pixel(x, y) & 0xFFFFFF) == (background & 0xFFFFFF)) continue;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

QRgb backgroundOf(TSecretPanel& panel) {
  return panel.MemoryImage()->Image().pixel(panel.MemoryImage()->Width() / 2, 0);
}

}  // namespace

TEST(SecretPanel, VerticalRunLengthAndItsEnd) {
  for (bool cycled : {false, true}) {
    ProbePanel panel;
    panel.Lines().SetText("\r\n  \r\nA\r\nB\r\nC");
    panel.SetCycled(cycled);
    panel.Play();
    EXPECT_EQ(panel.FirstLine(), 2) << "leading blank lines are skipped";
    const int n = 3;
    EXPECT_EQ(panel.ScrollMax(), panel.TxtRect().Height() + n * panel.LineHeight());

    panel.tick(panel.ScrollMax());
    EXPECT_EQ(panel.ScrollCnt(), panel.ScrollMax());
    EXPECT_TRUE(panel.Active());
    panel.tick(1);
    EXPECT_EQ(panel.Active(), cycled);
    EXPECT_EQ(panel.stops, cycled ? 0 : 1);
    EXPECT_EQ(panel.ScrollCnt(), 0);
  }
}

TEST(SecretPanel, TextEntersFromItsEdge) {
  struct Case {
    TScrollDirection direction;
    TBiDiMode bidi;
  };
  for (const Case& c : {Case{sdVertical, bdLeftToRight}, Case{sdHorizontal, bdLeftToRight},
                        Case{sdHorizontal, bdRightToLeft}}) {
    ProbePanel panel;
    panel.Lines().SetText("\r\nWWWW\r\nMMMM");
    panel.SetScrollDirection(c.direction);
    panel.SetBiDiMode(c.bidi);
    panel.Play();
    const TRect area = panel.TxtRect();
    const int k = 6;
    panel.tick(k);
    Ink ink = inkOf(*panel.MemoryImage(), backgroundOf(panel));
    ASSERT_GE(ink.maxX, 0) << "some text is drawn";
    if (c.direction == sdVertical) {
      EXPECT_GE(ink.minY, area.Height() - k) << "the first line rises from the bottom edge";
    } else if (c.bidi == bdLeftToRight) {
      EXPECT_GE(ink.minX, area.Width() - k) << "the block comes in from the right";
    } else {
      EXPECT_LT(ink.maxX, k) << "reading right to left, from the left";
    }
  }
}

TEST(SecretPanel, GlyphTakesItsRoomFromTheTextArea) {
  gui::TBitmap glyph(20, 10);
  struct Case {
    TGlyphLayout layout;
    int leftGrows, topGrows;
  };
  // W = bevel width 1 + 3.
  const int w = 4;
  for (const Case& c : {Case{glGlyphLeft, 20 + 3 + w, 0}, Case{glGlyphTop, 0, 10 + 3 + w + 3}}) {
    ProbePanel plain, withGlyph;
    for (ProbePanel* p : {&plain, &withGlyph}) {
      p->Lines().SetText("text");
      p->SetGlyphLayout(c.layout);
    }
    withGlyph.SetGlyph(glyph);
    plain.Play();
    withGlyph.Play();
    EXPECT_EQ(withGlyph.TxtRect().Left - plain.TxtRect().Left, c.leftGrows) << c.layout;
    EXPECT_EQ(withGlyph.TxtRect().Top - plain.TxtRect().Top, c.topGrows) << c.layout;
  }
}

TEST(SecretPanel, ChildrenHideWhilePlayingAndOnlyThoseComeBack) {
  ProbePanel panel;
  panel.Lines().SetText("x");
  QWidget shown(&panel), hidden(&panel);
  hidden.hide();
  panel.Play();
  EXPECT_TRUE(shown.isHidden());
  panel.Stop();
  EXPECT_FALSE(shown.isHidden());
  EXPECT_TRUE(hidden.isHidden()) << "a child hidden before stays hidden";
}

TEST(SecretPanel, ChangingLinesWhilePlayingRestarts) {
  ProbePanel panel;
  panel.Lines().SetText("one\r\ntwo");
  panel.Play();
  panel.tick(10);
  ASSERT_EQ(panel.ScrollCnt(), 10);
  panel.Lines().Add("three");
  EXPECT_EQ(panel.ScrollCnt(), 0);
  EXPECT_EQ(panel.ScrollMax(), panel.TxtRect().Height() + 3 * panel.LineHeight());
}

TEST(SecretPanel, TallFontsKeepTheirLineHeight) {
  ProbePanel panel;
  panel.SetBounds(0, 0, 400, 600);
  gui::TFont font = panel.Font();
  font.Height = -300;
  panel.SetFont(font);
  panel.Lines().SetText("A\r\nB");
  panel.Play();
  EXPECT_GT(panel.LineHeight(), 255);
  EXPECT_EQ(panel.ScrollMax(), panel.TxtRect().Height() + 2 * panel.LineHeight());
}

TEST(SecretPanel, WithoutAsyncDrawingTicksRunOnTheGuiThread) {
  ProbePanel panel;
  panel.Lines().SetText("x");
  EXPECT_TRUE(panel.AsyncDrawing());
  EXPECT_FALSE(panel.Timer().SyncEvent()) << "by default the worker draws";
  panel.SetAsyncDrawing(false);
  EXPECT_TRUE(panel.Timer().SyncEvent());
  std::vector<QThread*> drawnOn;
  panel.OnPaintClient = [&](TSecretPanel*, gui::TCanvas& canvas, const TRect& r) {
    drawnOn.push_back(QThread::currentThread());
    canvas.FillRect(r);
  };
  panel.Play();
  EXPECT_TRUE(panel.Timer().Enabled());
  EXPECT_EQ(panel.Timer().Interval(), 30u);
  panel.period();
  ASSERT_EQ(panel.ShownFrame().scrollCnt, 1);
  ASSERT_FALSE(drawnOn.empty());
  EXPECT_EQ(drawnOn.back(), QThread::currentThread());
  panel.Stop();
  EXPECT_FALSE(panel.Timer().Enabled());
  EXPECT_EQ(panel.MemoryImage(), nullptr);
  EXPECT_TRUE(panel.ShownFrame().image.isNull());
}

// Each frame the worker hands over is whole: the line's ink lies exactly where the frame's scroll
// count puts it, never a background without the text or a mix of two frames. Meanwhile the GUI
// thread paints the panel, as a window would.
TEST(SecretPanel, TheWorkerHandsOverWholeFrames) {
  ProbePanel panel;
  panel.Lines().SetText("Hello");
  std::atomic<int> onWorker{0};
  QThread* gui = QThread::currentThread();
  panel.OnPaintClient = [&](TSecretPanel*, gui::TCanvas& canvas, const TRect& r) {
    if (QThread::currentThread() != gui) ++onWorker;
    canvas.FillRect(r);
  };
  panel.Play();
  const int height = panel.TxtRect().Height();
  const int lineHeight = panel.LineHeight();
  const QRgb background = gui::ToQColor(panel.Color()).rgb();
  int inkOffset = -1;
  for (int k = 1; k <= height + lineHeight; ++k) {
    panel.period();
    const TSecretPanel::TFrame frame = panel.ShownFrame();
    ASSERT_EQ(frame.scrollCnt, k);
    ASSERT_EQ(frame.image.height(), height);
    int top = INT_MAX, bottom = -1;
    for (int y = 0; y < frame.image.height(); ++y) {
      for (int x = 0; x < frame.image.width(); ++x) {
        if ((frame.image.pixel(x, y) & 0xFFFFFF) == (background & 0xFFFFFF)) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const int lineTop = height - k;
    if (lineTop + lineHeight <= 0 || lineTop >= height) continue;
    // Nothing shows outside the line, and all of a line that is wholly inside shows.
    if (lineTop >= 0 && lineTop + lineHeight <= height) {
      ASSERT_GE(bottom, 0) << "frame " << k << " has no text";
      // The text sits at the same place in its line in every frame: a frame labelled with
      // another frame's count would be a pixel off.
      if (inkOffset < 0) inkOffset = top - lineTop;
      ASSERT_EQ(top - lineTop, inkOffset) << "frame " << k;
    }
    if (bottom < 0) continue;
    ASSERT_GE(top, std::max(lineTop, 0)) << "frame " << k;
    ASSERT_LT(bottom, std::min(lineTop + lineHeight, height)) << "frame " << k;
    if (k % 8 == 0) panel.Snapshot();
  }
  EXPECT_EQ(onWorker.load(), height + lineHeight) << "every frame was drawn by the worker";
  panel.Stop();
  EXPECT_TRUE(panel.ShownFrame().image.isNull());
}

TEST(SecretPanel, TheEndOfARunStopsThePanelOnTheGuiThread) {
  ProbePanel panel;
  panel.SetBounds(0, 0, 60, 30);
  panel.Lines().SetText("x");
  panel.Play();
  const int max = panel.ScrollMax();
  for (int k = 0; k < max; ++k) panel.period();
  EXPECT_EQ(panel.ShownFrame().scrollCnt, max);
  EXPECT_TRUE(panel.Active());
  // The tick after the last frame waits for the stop on the GUI thread.
  panel.period();
  EXPECT_FALSE(panel.Active());
  EXPECT_EQ(panel.stops, 1);
}

TEST(SecretPanel, ChildrenAreLaidOutAgainAndTheTextAreaFollows) {
  ProbePanel panel;
  auto* layout = new QVBoxLayout(&panel);
  auto* child = new QWidget;
  layout->addWidget(child);
  panel.Lines().SetText("x");
  panel.Play();
  panel.resize(300, 200);
  panel.AlignControls();
  EXPECT_EQ(panel.TxtRect().Right, 300 - 4) << "the image was rebuilt for the new size";
  EXPECT_EQ(panel.MemoryImage()->Width(), panel.TxtRect().Width());
  panel.Stop();
  panel.AlignControls();
  EXPECT_TRUE(child->isVisible() || !panel.isVisible());
  EXPECT_EQ(child->geometry(), layout->contentsRect());
}
