#include "settings/OsdSampleFit.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// `wanted` at `height` pixels (its sign kept: a cell or a character height), its width shrunk
// by the same share.
gui::FontRequest atHeight(const gui::FontRequest& wanted, int wantedHeight, int height) {
  gui::FontRequest font = wanted;
  font.height = wanted.height < 0 ? -height : height;
  if (wanted.width > 0) {
    const int width = std::min(wanted.width, gui::kFontPixelLimit);
    font.width = std::max(1, int(int64_t(width) * height / wantedHeight));
  }
  return font;
}

bool fits(const gui::FontRequest& font, const QString& text, QSize room) {
  return OsdSampleShowsWhole(OsdSampleExtent(gui::FontOfRequest(font), text), room);
}

}  // namespace

QSize OsdSampleExtent(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const int lineWidth = metrics.boundingRect(QRect(), kLineFlags, text).width();
  // The glyphs' pixels, with the baseline at the line's ascent as drawn from the top; the
  // line's descent below them shows nothing unless the font underlines.
  QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
  if (font.underline())
    ink |= QRect(0, metrics.ascent() + metrics.underlinePos(), 1, metrics.lineWidth());
  return QSize(std::max(lineWidth, ink.right() + 1), ink.bottom() + 1);
}

bool OsdSampleShowsWhole(QSize extent, QSize room) {
  // The last column and row of the box stay its own colour.
  return extent.width() < room.width() && extent.height() < room.height();
}

OsdSampleFit FitOsdSample(const gui::FontRequest& wanted, const QString& text, QSize room) {
  const int height = std::min(std::abs(wanted.height), gui::kFontPixelLimit);
  if (height <= 1 || fits(wanted, text, room)) return {wanted, 100};
  // The largest height that fits, between 1 pixel and the asked one: the room a text takes
  // grows with the height.
  int low = 1, high = height - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(atHeight(wanted, height, middle), text, room))
      low = middle;
    else
      high = middle - 1;
  }
  // Rounded down: a shrunk sample never claims 100 %.
  return {atHeight(wanted, height, low), std::max(1, 100 * low / height)};
}
