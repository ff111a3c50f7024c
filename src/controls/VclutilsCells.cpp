#include "controls/VclutilsCells.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>

#include "gui/Bitmap.h"
#include "gui/Cp1251.h"

namespace vclutils {

namespace {

constexpr int kRightGap = 3;
constexpr const char* kDefaultFaceName = "Default";
constexpr int kBoldWeight = 700;

gui::TAlignment readingAlignment(gui::TAlignment alignment, bool rightToLeft) {
  if (!rightToLeft || alignment == gui::taCenter) return alignment;
  return alignment == gui::taLeftJustify ? gui::taRightJustify : gui::taLeftJustify;
}

unsigned alignmentFlags(gui::TAlignment alignment) {
  switch (alignment) {
    case gui::taRightJustify: return gui::DT_RIGHT;
    case gui::taCenter: return gui::DT_CENTER;
    case gui::taLeftJustify: break;
  }
  return gui::DT_LEFT;
}

// Straight onto the canvas: the cell filled with the brush by the opaque text background, the
// text clipped to it.
void writeDirect(gui::TCanvas& canvas, const gui::TRect& r, int dx, int dy,
                 const std::string& text, gui::TAlignment alignment) {
  int left = r.Left + dx;
  if (alignment == gui::taRightJustify) left = r.Right - canvas.TextWidth(text) - kRightGap;
  if (alignment == gui::taCenter) left = r.Left + r.Width() / 2 - canvas.TextWidth(text) / 2;
  canvas.TextRect(r, left, r.Top + dy, text);
}

// Through a scratch bitmap of the cell's size: filled with the brush, the text laid out by
// DrawText, then the whole cell copied over.
void writeThroughBitmap(gui::TCanvas& canvas, const gui::TRect& r, int dx, int dy,
                        const std::string& text, unsigned flags) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  gui::TBitmap scratch;
  scratch.SetSize(r.Width(), r.Height());
  gui::TCanvas& cell = scratch.Canvas();
  cell.Font = canvas.Font;
  cell.Brush = canvas.Brush;
  cell.Brush.Style = gui::bsSolid;
  const gui::TRect whole = gui::Rect(0, 0, r.Width(), r.Height());
  cell.FillRect(whole);
  cell.SetBkMode(gui::TRANSPARENT);
  gui::TRect textRect = gui::Rect(dx, dy, r.Width() - 1, r.Height() - 1);
  cell.DrawText(text, textRect, flags);
  canvas.CopyRect(r, cell, whole);
}

}  // namespace

void WriteText(gui::TCanvas& ACanvas, const gui::TRect& ARect, int DX, int DY,
               const std::string& Text, gui::TAlignment Alignment, bool WordWrap,
               bool RightToLeft) {
  const gui::TAlignment alignment = readingAlignment(Alignment, RightToLeft);
  // A monochrome canvas shows only black and white: any other brush would be dithered.
  const gui::TColor brush = gui::ColorToRGB(ACanvas.Brush.Color);
  const bool pureBrush = !ACanvas.Monochrome() || brush == gui::clBlack || brush == gui::clWhite;
  if (!WordWrap && pureBrush && Text.find('\r') == std::string::npos) {
    writeDirect(ACanvas, ARect, DX, DY, Text, alignment);
    return;
  }
  unsigned flags = alignmentFlags(alignment) | gui::DT_EXPANDTABS | gui::DT_NOPREFIX;
  if (WordWrap) flags |= gui::DT_WORDBREAK;
  if (RightToLeft) flags |= gui::DT_RTLREADING;
  writeThroughBitmap(ACanvas, ARect, DX, DY, Text, flags);
}

void DrawCellTextEx(gui::TCanvas& Canvas, const std::string& S, const gui::TRect& ARect,
                    gui::TAlignment Align, TVertAlignment VertAlign, bool WordWrap,
                    bool RightToLeft) {
  int textHeight = Canvas.TextHeight(S);
  if (WordWrap) {
    gui::TRect measure = gui::Rect(kCellMargin, 0, ARect.Width() - 1, 0);
    textHeight = Canvas.DrawText(S, measure, gui::DT_CALCRECT | gui::DT_WORDBREAK |
                                                  gui::DT_EXPANDTABS | gui::DT_NOPREFIX);
  }
  int dy = kCellMargin;
  if (VertAlign == vaCenter) dy = (ARect.Height() - textHeight) / 2;
  if (VertAlign == vaBottomJustify) dy = ARect.Height() - textHeight - kCellMargin;
  WriteText(Canvas, ARect, kCellMargin, dy, S, Align, WordWrap, RightToLeft);
}

void DrawCellText(gui::TCanvas& Canvas, const std::string& S, const gui::TRect& ARect,
                  gui::TAlignment Align, TVertAlignment VertAlign, bool RightToLeft) {
  DrawCellTextEx(Canvas, S, ARect, Align, VertAlign, false, RightToLeft);
}

void DrawCellBitmap(gui::TCanvas& Canvas, const gui::TGraphic& Bmp, const gui::TRect& Rect) {
  if (Bmp.Empty()) return;
  const int x = Rect.Left + (Rect.Width() - Bmp.Width()) / 2;
  const int y = Rect.Top + (Rect.Height() - Bmp.Height()) / 2;
  const int saved = Canvas.SaveDC();
  Canvas.IntersectClipRect(Rect);
  Canvas.Draw(x, y, Bmp);
  Canvas.RestoreDC(saved);
}

// --- rotated fonts ---------------------------------------------------------------------------

TRotatedFont::TRotatedFont(const gui::TFont& font, int angle) : escapement_(angle * 10) {
  gui::TFont source = font;
  const bool haveGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (source.Name == kDefaultFaceName && haveGui)
    source.Name = gui::ToCp1251(QGuiApplication::font().family());
  font_ = source.ToQFont();
  font_.setWeight(QFont::Weight((source.Style & gui::fsBold) ? kBoldWeight : 400));
  font_.setItalic(source.Style & gui::fsItalic);
  font_.setUnderline(source.Style & gui::fsUnderline);
  font_.setStrikeOut(source.Style & gui::fsStrikeOut);
  font_.setFixedPitch(source.Pitch == gui::fpFixed);
  if (source.Pitch == gui::fpFixed) font_.setStyleHint(QFont::TypeWriter);
}

gui::TRect TRotatedFont::TextBounds(const std::string& text) const {
  QFontMetrics metrics(font_);
  const QRectF cell(0, 0, metrics.horizontalAdvance(gui::FromCp1251(text)), metrics.height());
  QTransform turn;
  turn.rotate(-escapement_ / 10.0);
  const QRect bounds = turn.mapRect(cell).toAlignedRect();
  return gui::Rect(bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1);
}

void TRotatedFont::TextOut(gui::TCanvas& canvas, int x, int y, const std::string& text) const {
  if (!canvas.Image()) return;
  if (canvas.OnChanging) canvas.OnChanging();
  {
    QPainter painter(canvas.Image());
    canvas.preparePainter(painter);
    painter.setFont(font_);
    painter.setPen(gui::ToQColor(canvas.TextColor()));
    painter.translate(x, y);
    painter.rotate(-escapement_ / 10.0);
    painter.drawText(QPoint(0, QFontMetrics(font_).ascent()), gui::FromCp1251(text));
  }
  if (canvas.OnChange) canvas.OnChange();
}

TRotatedFont CreateRotatedFont(const gui::TFont& Font, int Angle) {
  return TRotatedFont(Font, Angle);
}

}  // namespace vclutils
