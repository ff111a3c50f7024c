// The program's byte texts <-> Unicode. Texts are kept as bytes (files, settings, captions) and
// converted only where a text meets Qt. A stored text is Windows-1251, as Windows wrote it, or
// UTF-8: a text with a character that Windows-1251 lacks (a channel name with "Ü" or Japanese)
// is kept in UTF-8, and file names, language files and system messages on Linux are UTF-8.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace gui {

// UTF-8 where the bytes are valid UTF-8, Windows-1251 otherwise (every byte reads as a character).
QString FromCp1251(std::string_view bytes);
// Windows-1251 where every character has a code there, so a file of such texts is written as
// Windows writes it; UTF-8 otherwise, so that no character is lost.
std::string ToCp1251(const QString& text);
// The Windows-1251 byte of one typed character, as a key handler sees it; '?' for a character
// that Windows-1251 lacks (the field itself still takes the character).
char ToCp1251Char(QChar ch);

// A file name as the disk holds it, read as FromCp1251 reads a text: a name that is not valid
// UTF-8 shows its Windows-1251 reading.
QString FromFileName(std::string_view bytes);
// The disk's bytes of a file name: `was` itself when `name` is what FromFileName shows of it (as
// a path, "a//b" and "a/b" alike), so that a name that is not UTF-8 comes back from a field or a
// dialog unchanged; UTF-8 otherwise.
std::string ToFileName(const QString& name, std::string_view was = {});

// The first `max` bytes or fewer of a text, never cutting a UTF-8 text inside a character.
std::string CutText(std::string_view bytes, size_t max);

// Upper- and lower-case of a text (Latin and Cyrillic letters, and any other letter of UTF-8).
std::string AnsiUpperCase(std::string_view bytes);
std::string AnsiLowerCase(std::string_view bytes);
// Case-insensitive comparison of texts: <0, 0 or >0.
int AnsiCompareText(std::string_view a, std::string_view b);

}  // namespace gui
