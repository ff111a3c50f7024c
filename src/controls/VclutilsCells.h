// Text and pictures in the cells of a grid, and fonts turned by an angle: the cell routines of
// the control library's toolbox. Texts are Windows-1251 bytes, as everywhere in the controls.
#pragma once

#include <QFont>

#include <string>

#include "gui/Canvas.h"
#include "gui/Controls.h"
#include "gui/GdiTypes.h"
#include "gui/Graphic.h"

// TVertAlignment lives in the unit's main header, which includes this one.
#include "controls/Vclutils.h"

namespace vclutils {

// Left and top margin of a cell's text, in pixels.
inline constexpr int kCellMargin = 2;

// Text in ARect, DX pixels in from the left (left alignment) and DY down from the top. Without
// word wrap and line breaks the text goes straight onto the canvas, clipped to the cell, over
// the brush; otherwise the cell is drawn in a scratch bitmap (word-wrapped with DrawText, line
// breaks kept) and copied. Right-aligned text ends 3 pixels before the cell's right edge;
// centred text is centred on the cell. With RightToLeft the text reads from the right.
void WriteText(gui::TCanvas& ACanvas, const gui::TRect& ARect, int DX, int DY,
               const std::string& Text, gui::TAlignment Alignment, bool WordWrap,
               bool RightToLeft = false);

// A grid cell's text aligned in the cell horizontally and vertically: top-justified text
// starts kCellMargin pixels down, bottom-justified text ends kCellMargin pixels above the
// bottom, centred text is centred on the cell's height (a word-wrapped text by its wrapped
// height).
void DrawCellTextEx(gui::TCanvas& Canvas, const std::string& S, const gui::TRect& ARect,
                    gui::TAlignment Align, TVertAlignment VertAlign, bool WordWrap,
                    bool RightToLeft = false);
// The same without word wrap.
void DrawCellText(gui::TCanvas& Canvas, const std::string& S, const gui::TRect& ARect,
                  gui::TAlignment Align, TVertAlignment VertAlign, bool RightToLeft = false);
// The graphic centred in the cell, clipped to it.
void DrawCellBitmap(gui::TCanvas& Canvas, const gui::TGraphic& Bmp, const gui::TRect& Rect);

// A font turned counter-clockwise by a whole number of degrees, made from a canvas font: its
// face ("Default" takes the application's face), height, bold or normal weight, italic,
// underline, strike-out and pitch.
class TRotatedFont {
public:
  TRotatedFont(const gui::TFont& font, int angle);

  // Tenths of a degree, as Windows' escapement.
  int Escapement() const { return escapement_; }
  const QFont& Font() const { return font_; }
  // Where the text's cell ends up relative to its starting point (the turned cell's top-left
  // corner): the smallest upright rectangle around the turned cell.
  gui::TRect TextBounds(const std::string& text) const;
  // Draws the text with its cell's top-left corner at (x, y), turned, in the canvas's font
  // colour and clip, with a transparent background.
  void TextOut(gui::TCanvas& canvas, int x, int y, const std::string& text) const;

private:
  QFont font_;
  int escapement_;
};

TRotatedFont CreateRotatedFont(const gui::TFont& Font, int Angle);

}  // namespace vclutils
