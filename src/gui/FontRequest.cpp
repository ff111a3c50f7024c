#include "gui/FontRequest.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include "gui/Cp1251.h"

namespace gui {

namespace {

// Font family bits of a Windows font request, and the pitch bit of a fixed-pitch face.
constexpr int kFamilyMask = 0xF0;
constexpr int kFamilyRoman = 0x10;
constexpr int kFamilySwiss = 0x20;
constexpr int kFamilyModern = 0x30;
constexpr int kFamilyScript = 0x40;
constexpr int kFamilyDecorative = 0x50;
constexpr int kPitchMask = 0x3;
constexpr int kFixedPitch = 0x1;

QFont::StyleHint styleHintOf(int pitchAndFamily) {
  switch (pitchAndFamily & kFamilyMask) {
    case kFamilyRoman: return QFont::Serif;
    case kFamilySwiss: return QFont::SansSerif;
    case kFamilyModern: return QFont::TypeWriter;
    case kFamilyScript: return QFont::Cursive;
    case kFamilyDecorative: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

// A positive height is the whole cell (ascent + descent): scale from a reference size.
void setCellHeight(QFont& font, int cell) {
  constexpr int kReference = 100;
  font.setPixelSize(kReference);
  const int referenceCell = std::max(QFontMetrics(font).height(), 1);
  font.setPixelSize(std::max(1, int(std::lround(double(cell) * kReference / referenceCell))));
}

int bounded(int pixels) { return std::clamp(pixels, -kFontPixelLimit, kFontPixelLimit); }

}  // namespace

QFont FontOfRequest(const FontRequest& wanted) {
  QFont font(FromCp1251(wanted.face.substr(0, kFontFaceMax)));
  font.setStyleHint(styleHintOf(wanted.pitchAndFamily), QFont::NoAntialias);
  font.setFixedPitch((wanted.pitchAndFamily & kPitchMask) == kFixedPitch);
  // Weights share the 1..1000 scale; 0 asks for the default.
  font.setWeight(QFont::Weight(std::clamp(wanted.weight > 0 ? wanted.weight : 400, 1, 1000)));
  font.setItalic(wanted.italic);
  font.setUnderline(wanted.underline);
  const int height = bounded(wanted.height);
  // A negative height asks for the character height, as in a Windows font request.
  if (height < 0)
    font.setPixelSize(-height);
  else
    setCellHeight(font, std::max(height, 1));
  const int width = bounded(wanted.width);
  if (width > 0) {
    const int natural = std::max(QFontMetrics(font).averageCharWidth(), 1);
    font.setStretch(std::clamp(width * 100 / natural, 1, 4000));
  }
  return font;
}

}  // namespace gui
