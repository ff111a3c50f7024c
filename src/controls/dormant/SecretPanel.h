// TSecretPanel: a bevelled panel that, while Active, scrolls the lines of its Lines list through
// its text area one pixel per timer tick: vertically (credits style, from the bottom up) or
// horizontally (the lines as one block, from the right; from the left when reading right to
// left), with an optional glyph beside the text. While it plays its child controls are hidden;
// they come back when it stops, except those that were hidden before.
//
// The ticks come from a threaded timer. With AsyncDrawing (the default) the timer's worker draws
// each frame of the text into the off-screen image and hands the finished frame over; the GUI
// thread only shows finished frames (OnPaintClient then runs on the worker too, as it paints
// each frame's background). Without it every tick runs on the GUI thread. One lock
// guards the scroll state and both images: the worker holds it while it draws a frame, the GUI
// thread while it changes what is drawn, rebuilds or frees the images, and takes a frame.
#pragma once

#include <QImage>
#include <QPointer>

#include <atomic>
#include <mutex>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Rxtimer.h"
#include "controls/dormant/ListBoxWindow.h"
#include "gui/Bitmap.h"
#include "gui/Controls.h"
#include "gui/Strings.h"

namespace rxctrls {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TScrollDirection { sdVertical, sdHorizontal };
enum TGlyphLayout { glGlyphLeft, glGlyphRight, glGlyphTop, glGlyphBottom };

class TSecretPanel : public gui::TCustomControl {
public:
  using TNotifyEvent = std::function<void(TSecretPanel*)>;
  using TPanelDrawEvent = std::function<void(TSecretPanel*, gui::TCanvas&, const gui::TRect&)>;

  explicit TSecretPanel(QWidget* parent = nullptr);
  ~TSecretPanel() override;

  bool Active() const { return active_; }
  // Starting rebuilds the image and starts the timer (both undone when StartPlay raises);
  // stopping frees the image. Children are hidden while playing.
  void SetActive(bool value);
  void Play() { SetActive(true); }
  void Stop() { SetActive(false); }

  gui::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(gui::TAlignment value);
  // Frames drawn by the timer's worker (true) or on the GUI thread (false).
  bool AsyncDrawing() const { return asyncDrawing_; }
  void SetAsyncDrawing(bool value);
  bool Cycled() const { return cycled_; }
  void SetCycled(bool value) { cycled_ = value; }
  const gui::TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const gui::TBitmap& value);
  TGlyphLayout GlyphLayout() const { return glyphLayout_; }
  void SetGlyphLayout(TGlyphLayout value);
  // The timer's interval in milliseconds.
  uint32_t Interval() const { return timer_->Interval(); }
  void SetInterval(uint32_t value) { timer_->SetInterval(value); }
  gui::TStringList& Lines() { return lines_; }
  void SetLines(const gui::TStrings& value) { lines_.Assign(value); }
  TScrollDirection ScrollDirection() const { return scrollDirection_; }
  void SetScrollDirection(TScrollDirection value);
  TBevelCut TextStyle() const { return textStyle_; }
  void SetTextStyle(TBevelCut value);
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode value);

  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);

  // The scroll state and areas (client coordinates).
  int ScrollCnt() const { return scrollCnt_; }
  int ScrollMax() const { return scrollMax_; }
  int LineHeight() const { return lineHeight_; }
  int FirstLine() const { return firstLine_; }
  gui::TRect TxtRect() const { return txtRect_; }
  gui::TRect PaintRect() const { return paintRect_; }
  gui::TPoint GlyphOrigin() const { return glyphOrigin_; }
  // The off-screen image of the text area; only while active. Read it on the GUI thread with
  // AsyncDrawing off; with it on, take ShownFrame instead.
  const gui::TBitmap* MemoryImage() const { return memoryImage_.get(); }
  // The last finished frame of the text area and the scroll count it was drawn at (a null image
  // before the first frame and while not active).
  struct TFrame {
    QImage image;
    int scrollCnt = 0;
  };
  TFrame ShownFrame() const;
  // Lays the child controls out again (their layout, when they have one) and rebuilds the
  // image for the new areas while playing. Qt's layout requests come here too.
  void AlignControls();
  rxtimer::TRxTimer& Timer() { return *timer_; }

  TPanelDrawEvent OnPaintClient;
  TNotifyEvent OnStartPlay;
  TNotifyEvent OnStopPlay;

protected:
  void Paint() override;
  virtual void PaintClient(gui::TCanvas& canvas, const gui::TRect& rect);
  // One tick: one pixel further, or the end of the run.
  virtual void TimerExpired();
  virtual void StartPlay();
  virtual void StopPlay();
  void FontChanged() override;
  void ColorChanged() override;
  void Resized() override;
  bool event(QEvent* event) override;

  void RecalcDrawRect();
  void UpdateMemoryImage();
  void PaintText();

private:
  int inflateWidth() const;
  void linesChanged();
  void glyphChanged();
  void rebuildIfActive(bool invalidate);
  void showChildren(bool playing);
  // With the lock held: the image just drawn becomes the shown frame.
  void handOver();
  // Repaints the text area on the GUI thread (queued from the worker).
  void showFrame();

  bool active_ = false;
  gui::TAlignment alignment_ = gui::taCenter;
  gui::TStringList lines_;
  std::atomic<bool> cycled_{false};
  int scrollCnt_ = 0;
  int scrollMax_ = 0;
  // Pixels per line; a full int, as fonts can be taller than 255 pixels.
  int lineHeight_ = 1;
  int firstLine_ = 0;
  std::unique_ptr<rxtimer::TRxTimer> timer_;
  gui::TRect txtRect_;
  gui::TRect paintRect_;
  gui::TPoint glyphOrigin_;
  std::unique_ptr<gui::TBitmap> memoryImage_;
  TFrame shown_;
  // The lines, font and colour of the last rebuild: what the frames are drawn from.
  struct Scene {
    std::vector<std::string> lines;
    gui::TFont font;
    gui::TColor color = gui::clBtnFace;
  } scene_;
  mutable std::mutex drawLock_;
  gui::TBitmap glyph_;
  std::vector<QPointer<QWidget>> hiddenList_;
  TBevelCut textStyle_ = bvNone;
  TScrollDirection scrollDirection_ = sdVertical;
  TGlyphLayout glyphLayout_ = glGlyphLeft;
  bool asyncDrawing_ = true;
  TBiDiMode biDiMode_ = bdLeftToRight;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvLowered;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  bool destroying_ = false;
};

}  // namespace rxctrls
