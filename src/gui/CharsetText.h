// A byte text as a font of a Windows character set shows it. Windows draws a byte (ANSI) text
// through the code page of the font's character set, so the same bytes read as other letters in
// a font of another set. The program keeps its texts as Windows-1251 bytes (Cp1251.h): drawn in
// a font of the Greek set they show the Windows-1253 reading of those bytes, in the default set
// they show as they are. A text kept in UTF-8 shows as it is in every set.
#pragma once

#include <QString>

#include <string_view>

namespace gui {

// The iconv name of the code page a font of `charset` reads byte texts in; nullptr for the sets
// that show the program's texts as they are (the default, symbol and Russian sets, and values
// that name no set).
const char* CodePageOfCharset(int charset);

// The Windows-1251 `bytes` as a font of `charset` shows them. A byte, or a pair of a double-byte
// code page, that its code page has no character for shows as U+FFFD.
QString TextInCharset(std::string_view bytes, int charset);
// `text` drawn as a byte text: as its bytes (ToCp1251), read as above. The sets that show texts as they are give `text` unchanged.
QString TextInCharset(const QString& text, int charset);

}  // namespace gui
