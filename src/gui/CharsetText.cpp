#include "gui/CharsetText.h"

#include <QByteArrayView>

#include <iconv.h>

#include <algorithm>

#include <cerrno>
#include <string>

#include "gui/Cp1251.h"

namespace gui {

namespace {

struct CharsetCodePage {
  int charset;
  const char* codePage;  // as glibc's iconv names it
};

// The code pages Windows reads byte texts in, by the font's character set, on a system whose own
// code page is Windows-1251: the OEM and Mac sets take the DOS and Mac code pages that go with it.
constexpr CharsetCodePage kCodePages[] = {
    {0, "CP1252"},     // ANSI (Western)
    {77, "CP10007"},   // Mac (Cyrillic)
    {128, "CP932"},    // Shift-JIS
    {129, "CP949"},    // Hangeul
    {130, "CP1361"},   // Johab
    {134, "CP936"},    // GB2312 (GBK)
    {136, "CP950"},    // Big5
    {161, "CP1253"},   // Greek
    {162, "CP1254"},   // Turkish
    {163, "CP1258"},   // Vietnamese
    {177, "CP1255"},   // Hebrew
    {178, "CP1256"},   // Arabic
    {186, "CP1257"},   // Baltic
    {222, "CP874"},    // Thai
    {238, "CP1250"},   // Eastern Europe
    {255, "CP866"},    // OEM (DOS Cyrillic)
};
// DEFAULT_CHARSET (1) reads in the system's code page, Windows-1251, as does RUSSIAN_CHARSET
// (204). SYMBOL_CHARSET (2) reads nothing through a code page: a symbol face takes each byte to
// a glyph of its own, and no Linux face is made that way, so the text shows as it is.

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Runs `in` through `cd` into `out` (UTF-8); a sequence the code page has no character for, or
// one cut off at the end, becomes U+FFFD and the reading goes on at its next byte.
void convert(iconv_t cd, std::string_view in, std::string& out) {
  char* from = const_cast<char*>(in.data());
  size_t fromLeft = in.size();
  char chunk[256];
  for (;;) {
    char* to = chunk;
    size_t toLeft = sizeof chunk;
    // A null input flushes what a stateful code page (Windows-1258) still holds.
    const size_t done = fromLeft > 0 ? iconv(cd, &from, &fromLeft, &to, &toLeft)
                                     : iconv(cd, nullptr, nullptr, &to, &toLeft);
    const int error = done == size_t(-1) ? errno : 0;
    out.append(chunk, size_t(to - chunk));
    if (error == E2BIG) continue;
    if ((error == EILSEQ || error == EINVAL) && fromLeft > 0) {
      out += kReplacement;
      ++from;
      --fromLeft;
      continue;
    }
    // Done when the flush gave nothing more; no other failure is known: keep what was read.
    if (error != 0 || (fromLeft == 0 && to == chunk)) return;
  }
}

// A text kept in UTF-8 (Cp1251.h) holds characters of its own: no code page reads its bytes.
// ASCII reads through the code page as before.
bool heldInUtf8(std::string_view bytes) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return !ascii && QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
}

}  // namespace

const char* CodePageOfCharset(int charset) {
  for (const CharsetCodePage& page : kCodePages)
    if (page.charset == charset) return page.codePage;
  return nullptr;
}

QString TextInCharset(std::string_view bytes, int charset) {
  const char* codePage = CodePageOfCharset(charset);
  if (!codePage || heldInUtf8(bytes)) return FromCp1251(bytes);
  const iconv_t cd = iconv_open("UTF-8", codePage);
  // Without glibc's code page modules the text shows as it is rather than not at all.
  if (cd == iconv_t(-1)) return FromCp1251(bytes);
  std::string utf8;
  convert(cd, bytes, utf8);
  iconv_close(cd);
  return QString::fromUtf8(utf8);
}

QString TextInCharset(const QString& text, int charset) {
  if (!CodePageOfCharset(charset)) return text;
  return TextInCharset(ToCp1251(text), charset);
}

}  // namespace gui
