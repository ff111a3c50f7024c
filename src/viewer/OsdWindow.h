// The on-screen display's windows: two small children of the TV window, one for the channel
// name and one for a value text, each drawing the text of a hidden panel label in the OSD font.
// The font grows with the TV window's width. The text is drawn on the overlay's colour key
// (magenta), which lets the picture show through around the letters.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <string>

#include "gui/FontRequest.h"

namespace gui {
class TCustomLabel;
}

// The OSD font as the settings ask for it at a TV window width (gui/FontRequest.h).
using OsdFontSpec = gui::FontRequest;

constexpr size_t kOsdFaceMax = gui::kFontFaceMax;
// The smallest rectangle the text is drawn in. A text that needs more (a large font on a wide TV
// window, in full screen) gets the room it needs, up to the TV window's own size.
constexpr int kOsdTextWidth = 200;
constexpr int kOsdTextHeight = 100;
// The overlay's colour key: pixels of this colour show the picture.
constexpr unsigned kOsdKeyColor = 0xFF00FF;

// Font heights and widths beyond this many pixels either way are taken as the limit: the text
// is drawn into no more than the TV window, and a larger font only costs time.
constexpr int kOsdFontPixelLimit = gui::kFontPixelLimit;

// From the OSD settings: height OSDFontHeightMin + extra and width OSDFontWidthMin + extra, where
// extra grows from 0 at width 0 by (OSDFontHeightMax - OSDFontHeightMin) per 640 pixels; each
// within kOsdFontPixelLimit.
OsdFontSpec OsdFontFor(int tvWindowWidth);
inline QFont OsdQFont(const OsdFontSpec& wanted) { return gui::FontOfRequest(wanted); }

// The window is shown only while its label has text: a shown window is painted whenever the TV
// picture under it is (every frame), and Qt's paint of a child costs even when it draws nothing.
// The text is drawn once per change of text, font or colour and kept, cut to the pixels it covers.
// The window grows beyond the size it was made with when its text needs more room, and goes back
// to that size when the text needs less.
class OsdWindow : public QWidget {
public:
  // A child of `tvWindow` at (15, 5) of the given size, showing `label`'s text.
  OsdWindow(QWidget* tvWindow, gui::TCustomLabel* label, QSize size, int id);

  // After the label's text changed: shows the window with the new text, or hides it when the
  // text is empty.
  void refresh();

  int id() const { return id_; }
  // The text drawn now (empty when the label is gone).
  std::string text() const;
  // The picture the window lays over the TV picture: the text on transparent pixels, in at
  // least kOsdTextWidth x kOsdTextHeight.
  QImage render() const;
  // The rectangle of the window that holds the text's pixels (empty without text).
  QRect textRect();

protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // What the picture is drawn from.
  struct Look {
    std::string text;
    OsdFontSpec font;
    unsigned color = 0;

    bool operator==(const Look&) const = default;
  };
  Look look() const;
  QImage render(const Look& look) const;
  void updateCache(const Look& look);
  // Brings the drawn text up to date and sizes the window to hold it.
  void fitToText();

  QPointer<gui::TCustomLabel> label_;
  int id_;
  QSize madeSize_;
  Look cachedLook_;
  QImage cached_;  // the text's pixels, premultiplied; null when nothing is drawn
  QPoint cachedAt_;
};

// The OSD windows of the TV window, null while there are none.
extern QPointer<OsdWindow>& OsdChannelWindow;
extern QPointer<OsdWindow>& OsdValueWindow;
