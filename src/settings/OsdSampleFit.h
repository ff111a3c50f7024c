// The size at which the settings dialog draws a sample of the OSD font: the asked size when the
// sample shows whole in its box, else the largest smaller one at which it does, so that a user
// always sees the whole sample and is told when it is smaller than the OSD will draw it. Whole
// means clear of the box's right and bottom edges by a pixel of the box's own colour: glyphs
// that end on the edge's own row look cut by it, whether or not a pixel of them is lost.
#pragma once

#include <QSize>
#include <QString>

#include "gui/FontRequest.h"

struct OsdSampleFit {
  gui::FontRequest font;  // the asked font, or the same font with height and width shrunk alike
  int percent = 100;      // its height as a share of the asked height, below 100 when shrunk
};

// The font for `text` drawn on one line from the top-left corner of a box of `room`.
OsdSampleFit FitOsdSample(const gui::FontRequest& wanted, const QString& text, QSize room);

// Whether a sample taking `extent` (OsdSampleExtent) shows whole in a box of `room`.
bool OsdSampleShowsWhole(QSize extent, QSize room);

// The room `text` takes drawn with `font` on one line from the top-left corner: across, its line
// or its glyphs' pixels (an italic's overhang), whichever reaches further; down, to its lowest
// glyph pixel or underline.
QSize OsdSampleExtent(const QFont& font, const QString& text);
