// A font as a Windows program asks for one (the fields of its font request that the program's
// windows set), and the Qt font that comes nearest. The OSD and the settings dialog's preview of
// it both draw with FontOfRequest, so the preview shows what the OSD will.
#pragma once

#include <QFont>

#include <cstddef>
#include <string>

namespace gui {

struct FontRequest {
  // Pixels: a positive height is the whole character cell (ascent + descent), a negative one the
  // character height without the internal leading; 0 gives a one-pixel cell.
  int height = 0;
  int width = 0;  // the average character width; 0 for the face's natural width
  int weight = 0;  // 1..1000 (400 normal, 700 bold); 0 for the default
  bool italic = false;
  bool underline = false;
  // Picks no face (Qt finds a glyph for every character by itself): the set's code page is
  // what the drawn text is read in (CharsetText.h).
  int charset = 0;
  int pitchAndFamily = 0;  // the pitch in the low two bits, the family in the high four
  std::string face;        // Windows-1251 bytes, at most kFontFaceMax of them

  bool operator==(const FontRequest&) const = default;
};

// The longest face name a request holds.
constexpr size_t kFontFaceMax = 31;
// Heights and widths beyond this many pixels either way are taken as the limit.
constexpr int kFontPixelLimit = 1000;

// The nearest Qt font: the face, else one of the family's style (roman, swiss, modern, script,
// decorative); a fixed-pitch request asks for a fixed-pitch face; the width stretches the
// face's natural width; no antialiasing, as the OSD is keyed on one colour.
QFont FontOfRequest(const FontRequest& wanted);

}  // namespace gui
