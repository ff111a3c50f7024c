// The program's Windows-1251 texts as a font of each Windows character set shows them: the
// reading of the same bytes in the set's code page, the text as it is in the default set, and a
// mark for bytes the code page has no character for.
#include "gui/CharsetText.h"

#include <gtest/gtest.h>

#include "gui/Cp1251.h"

namespace {

constexpr int kAnsi = 0, kDefault = 1, kSymbol = 2, kMac = 77, kShiftJis = 128, kHangeul = 129,
              kJohab = 130, kGb2312 = 134, kBig5 = 136, kGreek = 161, kTurkish = 162,
              kVietnamese = 163, kHebrew = 177, kArabic = 178, kBaltic = 186, kRussian = 204,
              kThai = 222, kEastEurope = 238, kOem = 255;

TEST(CharsetText, EachSetReadsTheBytesInItsCodePage) {
  struct Case {
    const char* text;  // UTF-8, as the program holds it in Windows-1251
    int charset;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {"Громкость", kRussian, "Громкость"},
      {"Громкость", kDefault, "Громкость"},
      {"Громкость", kSymbol, "Громкость"},
      {"Громкость", kAnsi, "Ãðîìêîñòü"},
      {"Громкость", kOem, "├ЁюьъюёЄ№"},
      {"Громкость", kGreek, "Γπξμκξρςό"},
      {"Громкость", kMac, "√ромкость"},
      {"Громкость", kEastEurope, "Ăđîěęîńňü"},
      {"Громкость", kBaltic, "Ćšīģźīńņü"},
      {"РЭю", kTurkish, "Ğİş"},
      {"абв", kHebrew, "אבג"},
      {"З", kArabic, "ا"},
      {"Г", kThai, "ร"},
      {"Гю", kVietnamese, "Ă₫"},
      // Pairs of bytes of the double-byte code pages.
      {"ЦР", kGb2312, "中"},
      {"¤¤", kBig5, "中"},
      {"ЗС", kHangeul, "한"},
      {"Рe", kJohab, "한"},
      {"OSD Вы", kShiftJis, "OSD ﾂ\uFFFD"},  // a lead byte with nothing after it
      // Bytes the code page has no character for; the reading goes on after them.
      {"Ѓ1", kAnsi, "\uFFFD1"},
      {"Є2", kGreek, "\uFFFD2"},
      {"", kGreek, ""},
      // A value that names no set shows the text as it is.
      {"Громкость", 5, "Громкость"},
  };
  for (const Case& c : cases) {
    const std::string bytes = gui::ToCp1251(QString::fromUtf8(c.text));
    EXPECT_EQ(gui::TextInCharset(bytes, c.charset), QString::fromUtf8(c.shown))
        << c.text << " in set " << c.charset;
  }
}

// A text with a character that Windows-1251 lacks is kept in UTF-8 (Cp1251.h): it shows as it
// is in every set, a typed channel name in the OSD included.
TEST(CharsetText, TextBecomesItsBytesFirst) {
  const QString russian = QString::fromUtf8("Громкость");
  const QString greek = QString::fromUtf8("Ω Громкость");
  for (int asItIs : {kDefault, kRussian, kSymbol})
    EXPECT_EQ(gui::TextInCharset(greek, asItIs), greek) << "set " << asItIs << " shows any text";
  EXPECT_EQ(gui::TextInCharset(russian, kGreek), QString::fromUtf8("Γπξμκξρςό"));
  for (int charset : {kGreek, kShiftJis, kAnsi}) {
    EXPECT_EQ(gui::TextInCharset(greek, charset), greek) << "set " << charset;
    EXPECT_EQ(gui::TextInCharset(gui::ToCp1251(QString::fromUtf8("Ü 日本")), charset),
              QString::fromUtf8("Ü 日本")) << "set " << charset;
  }
}

TEST(CharsetText, EveryByteOfEveryCodePageGivesText) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(char(b));
  for (int charset = 0; charset < 256; ++charset) {
    if (!gui::CodePageOfCharset(charset)) continue;
    const QString shown = gui::TextInCharset(all, charset);
    EXPECT_TRUE(shown.startsWith(QString::fromLatin1(all.substr(0, 0x40))))
        << "set " << charset << " keeps ASCII";
    EXPECT_GE(shown.size(), 128) << "set " << charset;
  }
}

}  // namespace
