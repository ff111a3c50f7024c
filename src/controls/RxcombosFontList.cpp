#include "controls/RxcombosFontList.h"

#include <fontconfig/fontconfig.h>

#include <QString>

#include <algorithm>
#include <map>
#include <memory>

#include "controls/Rxcombos.h"

namespace rxcombos {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

bool boolOf(FcPattern* pattern, const char* object) {
  FcBool value = FcFalse;
  return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch && value;
}

// One file of a family, as fontconfig describes it.
FontFace faceOf(FcPattern* pattern, const std::string& family) {
  FontFace face;
  face.family = family;
  face.outline = boolOf(pattern, FC_OUTLINE);
  face.scalable = boolOf(pattern, FC_SCALABLE);
  int spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing);
  face.fixedPitch = spacing >= FC_MONO;
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &chars) == FcResultMatch) {
    face.symbol = !FcCharSetHasChar(chars, 'A') && !FcCharSetHasChar(chars, 'a');
  }
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) == FcResultMatch) {
    const auto* english = reinterpret_cast<const FcChar8*>("en");
    face.ansi = FcLangSetHasLang(langs, english) != FcLangDifferentLang;
  }
  return face;
}

void merge(FontFace& into, const FontFace& file) {
  into.outline = into.outline || file.outline;
  into.scalable = into.scalable || file.scalable;
  into.ansi = into.ansi || file.ansi;
  into.fixedPitch = into.fixedPitch && file.fixedPitch;
  into.symbol = into.symbol && file.symbol;
}

}  // namespace

int FontTypeOf(const FontFace& face) {
  return (face.outline ? kTrueTypeFontType : kRasterFontType) | (face.symbol ? 0 : kNotSymbolFont);
}

bool PassesFontOptions(const FontFace& face, unsigned options) {
  if ((options & foAnsiOnly) && !face.ansi) return false;
  if ((options & foTrueTypeOnly) && !face.outline) return false;
  if ((options & foFixedPitchOnly) && !face.fixedPitch) return false;
  if (options & foOEMFontsOnly) return false;  // no face here carries the OEM character set
  if ((options & foNoSymbolFonts) && face.symbol) return false;
  if ((options & foScalableOnly) && !face.scalable) return false;
  return true;
}

std::vector<FontFace> InstalledFontFaces() {
  std::unique_ptr<FcPattern, PatternDeleter> all(FcPatternCreate());
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
      FC_FAMILY, FC_OUTLINE, FC_SCALABLE, FC_SPACING, FC_CHARSET, FC_LANG, nullptr));
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontList(nullptr, all.get(), objects.get()));
  // By family, without regard to case; the first spelling met names it.
  std::map<QString, FontFace> families;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch) continue;
    const std::string family(reinterpret_cast<const char*>(name));
    const FontFace file = faceOf(fonts->fonts[i], family);
    auto [at, added] = families.emplace(QString::fromStdString(family).toCaseFolded(), file);
    if (!added) merge(at->second, file);
  }
  std::vector<FontFace> faces;
  for (auto& entry : families) faces.push_back(std::move(entry.second));
  return faces;
}

void RescanFonts() { FcInitBringUptoDate(); }

void ReloadFonts() { FcInitReinitialize(); }

std::vector<std::string> FontFolders() {
  std::vector<std::string> folders;
  FcStrList* list = FcConfigGetFontDirs(nullptr);
  if (!list) return folders;
  while (FcChar8* folder = FcStrListNext(list)) {
    folders.emplace_back(reinterpret_cast<const char*>(folder));
  }
  FcStrListDone(list);
  return folders;
}

}  // namespace rxcombos
