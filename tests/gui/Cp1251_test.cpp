// Texts kept as bytes: Windows-1251 as Windows wrote them, UTF-8 where Linux named a file or a
// text holds a character Windows-1251 lacks. Each reads as it was written, and a typed text is
// written in Windows-1251 wherever it can be.
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "gui/Cp1251.h"

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(TextBytes, ReadInTheEncodingTheyWereWrittenIn) {
  struct Case {
    std::string bytes;
    const char* shown;  // UTF-8
  } cases[] = {
      {"Sim One", "Sim One"},
      {"", ""},
      // Windows-1251, as Windows and the program's own texts have them
      {"\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC", "Громкость"},
      {"\xCE\xC1\xDA\xA8\xCC", "ОБЪЁМ"},  // capitals with Ё: Ъ and Ё alone would be UTF-8
      {"\xCB\xB8\xE4", "Лёд"},            // so would Л and ё
      {"\xA8\xCB\xCA\xC0 \xB9" "5", "ЁЛКА №5"},
      {"\xC2\xE8\xE4\xE5\xEE \xAB\xD2\xC2\xBB", "Видео «ТВ»"},
      // UTF-8, as Linux names files and folders
      {"/tmp/Ma\xC3\xB1" "ana.wav", "/tmp/Mañana.wav"},
      {"/home/\xD0\x92\xD0\xB8\xD0\xB4\xD0\xB5\xD0\xBE/a.avi", "/home/Видео/a.avi"},
      {"D\xC3\xBC" "sseldorf/\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE \xC3\xB1.avi",
       "Düsseldorf/Кино ñ.avi"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "日本"},
      // Bytes that are no UTF-8 (a name copied from a Windows disk) read as Windows-1251
      {"caf\xE9.wav", "cafй.wav"},
      {"Ma\xC3\xB1" "ana\xFF", "MaГ±anaя"},
      // A UTF-8 character cut off at the end leaves the text Windows-1251
      {"\xE6\x97", "ж—"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gui::FromCp1251(c.bytes), u(c.shown)) << c.shown;
}

TEST(TextBytes, TypedTextsAreWindows1251WhereTheyCanBeAndUtf8Otherwise) {
  struct Case {
    const char* typed;  // UTF-8
    std::string bytes;
  } cases[] = {
      {"Sim One", "Sim One"},
      {"Первый канал", "\xCF\xE5\xF0\xE2\xFB\xE9 \xEA\xE0\xED\xE0\xEB"},
      {"ОБЪЁМ €1", "\xCE\xC1\xDA\xA8\xCC \x88" "1"},
      {"Ü", "\xC3\x9C"},
      {"Ü 日本", "\xC3\x9C \xE6\x97\xA5\xE6\x9C\xAC"},
      {"Канал ï", "\xD0\x9A\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB \xC3\xAF"},  // all of it in UTF-8
      // The Windows-1251 bytes of "Её" are valid UTF-8 ("Ÿ"): kept in UTF-8 to read back right
      {"Её", "\xD0\x95\xD1\x91"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gui::ToCp1251(u(c.typed)), c.bytes) << c.typed;
    EXPECT_EQ(gui::FromCp1251(c.bytes), u(c.typed)) << c.typed << " reads back as typed";
  }
}

// A key handler sees one Windows-1251 byte per typed character.
TEST(TextBytes, ATypedCharacterIsOneWindows1251Byte) {
  EXPECT_EQ(gui::ToCp1251Char(QChar(u'Я')), '\xDF');
  EXPECT_EQ(gui::ToCp1251Char(QChar(u'a')), 'a');
  EXPECT_EQ(gui::ToCp1251Char(QChar(u'Ü')), '?');
  EXPECT_EQ(gui::ToCp1251Char(QChar(u'日')), '?');
}

TEST(TextBytes, CutsNeverSplitAUtf8Character) {
  struct Case {
    std::string bytes;
    size_t max;
    std::string cut;
  } cases[] = {
      {"abcdef", 4, "abcd"},
      {"abc", 3, "abc"},
      {"abc", 10, "abc"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", 5, "\xE6\x97\xA5"},     // 日本 to 日
      {"\xE6\x97\xA5\xE6\x9C\xAC", 2, ""},
      {"x\xC3\x9C", 2, "x"},                              // xÜ
      {"\xCA\xE0\xED\xE0\xEB", 3, "\xCA\xE0\xED"},        // Windows-1251 cuts at any byte
      {"\xC3\x9C\xFF", 1, "\xC3"},                        // so does a text that is no UTF-8
  };
  for (const Case& c : cases)
    EXPECT_EQ(gui::CutText(c.bytes, c.max), c.cut) << c.bytes << " to " << c.max;
}

// A file name goes back to the disk as the same bytes, whatever they are, as long as the user
// did not change it; a changed or new name is UTF-8, as Linux names files.
TEST(TextBytes, FileNamesComeBackAsTheDisksBytes) {
  const std::string latin1 = "/tmp/Ma\xF1" "ana.wav";  // no UTF-8
  const std::string utf8 = "/tmp/\xD0\x92\xD0\xB8\xD0\xB4\xD0\xB5\xD0\xBE.avi";
  for (const std::string& was : {latin1, utf8, std::string("/tmp/a.avi")})
    EXPECT_EQ(gui::ToFileName(gui::FromFileName(was), was), was) << was;
  EXPECT_EQ(gui::ToFileName(u("/tmp/./Maсana.wav"), "/tmp//Ma\xF1" "ana.wav"),
            "/tmp//Ma\xF1" "ana.wav") << "the same path, as a dialog spells it";
  EXPECT_EQ(gui::FromFileName(utf8), u("/tmp/Видео.avi"));
  EXPECT_EQ(gui::ToFileName(u("/tmp/Видео.avi")), utf8) << "not Windows-1251";
  EXPECT_EQ(gui::ToFileName(u("/tmp/Mañana.wav"), latin1), "/tmp/Ma\xC3\xB1" "ana.wav")
      << "a name the user changed is UTF-8";
}

TEST(TextBytes, CaseOfUtf8TextsKeepsEveryCharacter) {
  EXPECT_EQ(gui::AnsiUpperCase("\xC3\xBC" "ber"), "\xC3\x9C" "BER");  // über
  EXPECT_EQ(gui::AnsiLowerCase("\xCA\xC0\xCD\xC0\xCB"), "\xEA\xE0\xED\xE0\xEB");
  EXPECT_EQ(gui::AnsiCompareText("\xC3\x9C" "ber", "\xC3\xBC" "BER"), 0);
  EXPECT_EQ(gui::AnsiCompareText("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE", "\xEA\xE8\xED\xEE"), 0)
      << "Кино in UTF-8 and кино in Windows-1251 are one text";
}

}  // namespace
