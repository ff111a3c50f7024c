// Letter case of names that compare without regard to it. The profile functions fold section
// and key names as Windows does in its Windows-1251 code page: the ASCII letters, the Cyrillic
// alphabet and every other letter of the code page that has a partner of the other case there
// (Ё/ё, Ђ/ђ, Ў/ў, Ґ/ґ, Ї/ї, І/і, ...). Other names (registry names) fold ASCII letters only.
// The hash runs over every byte of the folded name and is keyed anew in every process, so that no
// file can be made of names that fall into one bucket.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// Byte -> its lower-case partner, or the byte itself.
using CaseFold = std::array<unsigned char, 256>;

const CaseFold& AnsiCaseFold();   // Windows-1251, as Windows folds names
const CaseFold& AsciiCaseFold();  // 'A'-'Z' only

inline char FoldCase(char c, const CaseFold& fold) {
  return static_cast<char>(fold[static_cast<unsigned char>(c)]);
}

bool SameName(std::string_view a, std::string_view b, const CaseFold& fold);
size_t NameHash(std::string_view name, const CaseFold& fold);

// Hash and equality of names in Windows-1251 case, for unordered containers; look-ups by
// string_view need no copy.
struct AnsiNameHash {
  using is_transparent = void;
  // Not noexcept: the standard library's tables then keep each name's hash, rather than hash
  // every name again when they grow and compare whole names that merely share a bucket.
  size_t operator()(std::string_view name) const { return NameHash(name, AnsiCaseFold()); }
};
struct AnsiNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return SameName(a, b, AnsiCaseFold());
  }
};

}  // namespace platform
