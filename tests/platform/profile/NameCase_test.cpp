// Letter case of names: the pairs Windows folds in Windows-1251 (checked against the code page:
// every byte of it decoded, upper-cased in Unicode and encoded again), no other pair, and a hash
// that agrees with the comparison over the whole name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/profile/NameCase.h"

namespace {

using platform::AnsiCaseFold;
using platform::AsciiCaseFold;
using platform::NameHash;
using platform::SameName;

// Upper case, lower case.
struct Pair {
  unsigned char upper, lower;
  const char* what;
};

// The letters of Windows-1251 above ASCII outside the run А-Я / а-я (0xC0-0xDF / 0xE0-0xFF).
const Pair kOtherLetters[] = {
    {0x80, 0x90, "Ђ ђ"}, {0x81, 0x83, "Ѓ ѓ"}, {0x8A, 0x9A, "Љ љ"}, {0x8C, 0x9C, "Њ њ"},
    {0x8D, 0x9D, "Ќ ќ"}, {0x8E, 0x9E, "Ћ ћ"}, {0x8F, 0x9F, "Џ џ"}, {0xA1, 0xA2, "Ў ў"},
    {0xA3, 0xBC, "Ј ј"}, {0xA5, 0xB4, "Ґ ґ"}, {0xA8, 0xB8, "Ё ё"}, {0xAA, 0xBA, "Є є"},
    {0xAF, 0xBF, "Ї ї"}, {0xB2, 0xB3, "І і"}, {0xBD, 0xBE, "Ѕ ѕ"},
};

std::vector<Pair> allPairs() {
  std::vector<Pair> pairs(std::begin(kOtherLetters), std::end(kOtherLetters));
  for (unsigned c = 'A'; c <= 'Z'; ++c)
    pairs.push_back({static_cast<unsigned char>(c), static_cast<unsigned char>(c + 32), "ASCII"});
  for (unsigned c = 0xC0; c <= 0xDF; ++c)  // А-Я, а-я
    pairs.push_back({static_cast<unsigned char>(c), static_cast<unsigned char>(c + 32), "А-Я"});
  return pairs;
}

std::string byte(unsigned char c) { return std::string(1, static_cast<char>(c)); }

// Every two different bytes compare equal exactly when they are a pair of the table: µ (0xB5),
// the unassigned 0x98, quotes, signs and digits have no partner.
TEST(NameCase, Windows1251FoldsExactlyItsLetterPairs) {
  const std::vector<Pair> pairs = allPairs();
  ASSERT_EQ(pairs.size(), 15u + 26u + 32u);
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned b = 0; b < 256; ++b) {
      if (a == b) continue;
      bool paired = false;
      for (const Pair& p : pairs)
        paired = paired || (p.upper == a && p.lower == b) || (p.upper == b && p.lower == a);
      EXPECT_EQ(SameName(byte(a), byte(b), AnsiCaseFold()), paired)
          << std::hex << "bytes 0x" << a << " and 0x" << b;
    }
}

TEST(NameCase, RegistryNamesFoldAsciiOnly) {
  EXPECT_TRUE(SameName("Audio Format A", "AUDIO format a", AsciiCaseFold()));
  EXPECT_FALSE(SameName("\xCA\xE0\xED\xE0\xEB", "\xEA\xE0\xED\xE0\xEB", AsciiCaseFold()));  // Канал
  EXPECT_FALSE(SameName("a", "ab", AsciiCaseFold()));
}

// Names equal but for case hash alike whatever their length (short names fold on the stack,
// long ones in a string of their own), and a difference anywhere, also past the first 256
// bytes, changes the hash.
TEST(NameCase, TheHashCoversTheWholeFoldedName) {
  for (size_t length : {1u, 63u, 64u, 65u, 255u, 256u, 257u, 1000u}) {
    std::string lower(length, '\xE0');  // а
    std::string upper(length, '\xC0');  // А
    lower.back() = 'k';
    upper.back() = 'K';
    EXPECT_EQ(NameHash(lower, AnsiCaseFold()), NameHash(upper, AnsiCaseFold())) << length;
    std::string other = lower;
    other.back() = 'm';
    EXPECT_NE(NameHash(lower, AnsiCaseFold()), NameHash(other, AnsiCaseFold())) << length;
  }
}

}  // namespace
