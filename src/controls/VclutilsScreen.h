// Drawing on the screen and the program's own cursors. On Linux no program may draw onto the
// desktop itself, so the screen canvas is a picture of the screen taken when drawing starts,
// shown over every window in a frameless, input-transparent overlay while it differs from what
// was taken; marks that are inverted twice therefore vanish together with the overlay.
#pragma once

#include <QCursor>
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

// The animated cursor resource (an .ani file of the module) as a cursor. Qt cursors do not
// animate: the cursor shows the first frame, with its hot spot. Raises EResNotFound when the
// module has no such resource and EReadError or EInvalidGraphic when it is damaged.
QCursor LoadAniCursor(const TModule& Instance, const ResourceId& ResID);
// Loads the cursor resource (a .cur file, else an .ani file) and gives it the first free number
// from 100 up among the program's cursors; returns that number. Raises EResNotFound when there
// is neither, EOutOfResources when every number up to 32767 is taken.
int DefineCursor(const TModule& Instance, const ResourceId& ResID);
// A cursor DefineCursor gave a number; null for a number it did not give.
const QCursor* DefinedCursor(int index);

}  // namespace vclutils
