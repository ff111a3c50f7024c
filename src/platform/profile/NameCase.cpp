#include "platform/profile/NameCase.h"

#include <QHashFunctions>

#include <string>
#include <utility>

namespace platform {

namespace {

// Upper and lower case of the letters of Windows-1251 above ASCII that are not in the run of
// the Cyrillic alphabet (0xC0-0xDF / 0xE0-0xFF). µ (0xB5) has no upper case in the code page.
constexpr std::pair<unsigned char, unsigned char> kOtherPairs[] = {
    {0x80, 0x90},  // Ђ ђ
    {0x81, 0x83},  // Ѓ ѓ
    {0x8A, 0x9A},  // Љ љ
    {0x8C, 0x9C},  // Њ њ
    {0x8D, 0x9D},  // Ќ ќ
    {0x8E, 0x9E},  // Ћ ћ
    {0x8F, 0x9F},  // Џ џ
    {0xA1, 0xA2},  // Ў ў
    {0xA3, 0xBC},  // Ј ј
    {0xA5, 0xB4},  // Ґ ґ
    {0xA8, 0xB8},  // Ё ё
    {0xAA, 0xBA},  // Є є
    {0xAF, 0xBF},  // Ї ї
    {0xB2, 0xB3},  // І і
    {0xBD, 0xBE},  // Ѕ ѕ
};

constexpr CaseFold asciiFold() {
  CaseFold fold{};
  for (size_t i = 0; i < fold.size(); ++i) fold[i] = static_cast<unsigned char>(i);
  for (unsigned c = 'A'; c <= 'Z'; ++c) fold[c] = static_cast<unsigned char>(c - 'A' + 'a');
  return fold;
}

constexpr CaseFold ansiFold() {
  CaseFold fold = asciiFold();
  for (unsigned c = 0xC0; c <= 0xDF; ++c) fold[c] = static_cast<unsigned char>(c + 0x20);
  for (auto [upper, lower] : kOtherPairs) fold[upper] = lower;
  return fold;
}

constexpr CaseFold kAsciiFold = asciiFold();
constexpr CaseFold kAnsiFold = ansiFold();

// Names up to this long fold on the stack; longer ones (never written by the program itself)
// fold into a string of their own.
constexpr size_t kShortName = 256;

}  // namespace

const CaseFold& AnsiCaseFold() { return kAnsiFold; }
const CaseFold& AsciiCaseFold() { return kAsciiFold; }

bool SameName(std::string_view a, std::string_view b, const CaseFold& fold) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case, spelled alike: one memcmp
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i], fold) != FoldCase(b[i], fold)) return false;
  return true;
}

// Qt's hash of bytes with its per-process random seed.
size_t NameHash(std::string_view name, const CaseFold& fold) {
  const size_t seed = QHashSeed::globalSeed();
  if (name.size() <= kShortName) {
    char folded[kShortName];
    for (size_t i = 0; i < name.size(); ++i) folded[i] = FoldCase(name[i], fold);
    return qHashBits(folded, name.size(), seed);
  }
  std::string folded(name);
  for (char& c : folded) c = FoldCase(c, fold);
  return qHashBits(folded.data(), folded.size(), seed);
}

}  // namespace platform
