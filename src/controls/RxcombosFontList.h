// The font faces the font box lists, as fontconfig knows them: one entry per family, with what
// the box's options filter on. On this platform a TrueType face is an outline face (TrueType,
// OpenType, Type 1), a raster face one of bitmaps only; no face carries the OEM character set,
// and printing uses the same faces as the screen.
#pragma once

#include <string>
#include <vector>

namespace rxcombos {

struct FontFace {
  std::string family;       // UTF-8
  bool outline = false;     // drawn from outlines (the TrueType mark)
  bool scalable = false;    // any size, not only those of its bitmaps
  bool fixedPitch = false;  // every character equally wide
  bool symbol = false;      // no Latin letters: symbols, dingbats, pictures
  bool ansi = false;        // covers English (the ANSI character set's letters)
};

// Item types, as the font box stores them with each face: raster 1 or TrueType 4, plus 0x100
// for a face that is no symbol face.
inline constexpr int kRasterFontType = 1;
inline constexpr int kTrueTypeFontType = 4;
inline constexpr int kNotSymbolFont = 0x100;
int FontTypeOf(const FontFace& face);

// Whether the face passes every option of the set (TFontListOption).
bool PassesFontOptions(const FontFace& face, unsigned options);

// The installed families, sorted without regard to case. A family whose files differ counts as
// outline, scalable and ANSI when any file is, as fixed pitch and symbol when all are.
std::vector<FontFace> InstalledFontFaces();

// Makes fontconfig look at the font folders again, so that faces installed or removed since
// are listed. Fontconfig does so at most every 30 seconds, and only for changes it can tell
// apart by their time in whole seconds.
void RescanFonts();
// Makes fontconfig read its configuration and font folders again at once: for when a folder is
// known to have changed.
void ReloadFonts();
// The folders fontconfig reads fonts from, with the folders found inside them (UTF-8).
std::vector<std::string> FontFolders();

}  // namespace rxcombos
