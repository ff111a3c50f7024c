// Drawing on the screen. Marks inverted on the X11 root window show only where no compositing
// manager runs, and Wayland lets no program draw outside its own windows; so the screen canvas
// is a picture of the screen taken when drawing starts, shown over every window in a frameless,
// input-transparent overlay while it differs from what was taken; marks that are inverted
// twice therefore vanish together with the overlay.
#pragma once

#include <QImage>
#include <QRgb>

#include <memory>
#include <vector>

#include "controls/Vclutils.h"
#include "gui/Canvas.h"
#include "gui/GdiTypes.h"

class QWidget;

namespace vclutils {

class TScreenCanvas {
public:
  TScreenCanvas();
  ~TScreenCanvas();
  TScreenCanvas(const TScreenCanvas&) = delete;
  TScreenCanvas& operator=(const TScreenCanvas&) = delete;

  // The canvas in screen coordinates (those of the primary screen's top-left corner).
  gui::TCanvas& Canvas() { return canvas_; }
  // Whether the overlay is up: something drawn still differs from the screen's picture.
  bool Showing() const;
  // The picture as drawn now.
  const QImage& Image() const { return image_; }

private:
  void beforeDrawing();
  void afterDrawing();

  QImage image_;
  QImage taken_;  // the screen when drawing started; null while nothing is drawn
  gui::TCanvas canvas_;
  std::unique_ptr<QWidget> overlay_;
};

// The program's one screen canvas, made on first use.
TScreenCanvas& ScreenCanvas();

// Inverts the rectangle between two corner points on the screen.
void PaintInverseRect(const gui::TPoint& RectOrg, const gui::TPoint& RectEnd);
// A frame of Width nested focus rectangles on the screen, the outer one on ScreenRect: drawn
// again in the same place it disappears.
void DrawInvertFrame(const gui::TRect& ScreenRect, int Width);

// The number of colours of a palette.
int PaletteEntries(const std::vector<QRgb>& Palette);

}  // namespace vclutils
