// One profile (INI) file held in memory: every line as it was read, with its own line end, so
// that writing a key keeps comments, unknown lines and the order of everything else byte for
// byte, plus an index for case-insensitive look-ups of sections and keys.
//
// Only the lines a look-up can reach get a line of their own: the header of the first section of
// each name and the first line of each key in it. Every run of other lines (blank lines,
// comments, unknown lines, keys that an earlier one of the same name hides, whole sections that
// an earlier one of the same name hides) is kept as one piece of text, so that such lines cost
// their own bytes and no more: a file of ten million blank lines is held in ten megabytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/profile/NameCase.h"

namespace platform {

class IniDocument {
public:
  // An empty document, as a missing file reads.
  IniDocument();

  // Splits the bytes into lines ("\r\n", "\n" and a lone "\r" each end a line), after a UTF-8
  // byte-order mark at the start, which serialize() writes back. serialize() of a parsed,
  // unchanged document gives back exactly the bytes it was parsed from; lines that a set adds
  // get the line end of the document's first line.
  static IniDocument parse(std::string_view bytes);
  std::string serialize() const;

  // The value of [section] key (trimmed, one pair of surrounding quotes stripped), or nothing.
  // Names compare without regard to Windows-1251 letter case (NameCase.h); the first of
  // duplicate sections or keys wins.
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

  // Sets a key: an existing line is rewritten in place; a new key goes after the last non-blank
  // line of its section (before the blank lines that part it from the next one); a new section
  // goes to the end of the document. A line break in the value cuts it there. False, and nothing
  // changed, when a name could not be read back as the same name (empty, a line break, '=' or a
  // leading ';' or '[' in the key, ']' in the section).
  bool set(std::string_view section, std::string_view key, std::string_view value);

  // Removes [section] key (the first of duplicates, so a later one shows again); false when it
  // is not there.
  bool erase(std::string_view section, std::string_view key);
  // Removes [section], its header and every line up to the next section (the first of duplicate
  // sections); false when it is not there.
  bool eraseSection(std::string_view section);
  // The names of the sections in file order, each name once (as first written).
  std::vector<std::string> sectionNames() const;

  // Whether set() takes these names.
  static bool storable(std::string_view section, std::string_view key);

  // The number of lines held apart (headers, reachable keys, runs of other lines), for tests of
  // what the document costs.
  size_t heldLines() const;

private:
  enum class LineEnd : uint8_t { kNone, kLf, kCrLf, kCr };
  enum class LineKind : uint8_t { kRun, kHeader, kKey };
  struct Line {
    // The line as it stands in the file, without its line end; for a run, its lines with the
    // line ends between them.
    std::string text;
    LineEnd end = LineEnd::kNone;
    LineKind kind = LineKind::kRun;
  };
  // Hashed over the whole folded name: a parse of n names costs n hashes, however long a
  // beginning the names share.
  using NameIndex = std::unordered_map<std::string, size_t, AnsiNameHash, AnsiNameEqual>;

  struct Section {
    std::vector<Line> lines;  // lines[0] is the "[name]" header, except for the preamble
    NameIndex keys;           // key -> line
    // lines[0, own) are the section's own; the rest holds the sections of the same name that
    // follow it (hidden by this one) up to the next section of another name.
    size_t own = 0;
  };

  static std::string_view nextLine(std::string_view bytes, size_t& pos, LineEnd& end);
  static void appendEnd(std::string& out, LineEnd end);
  void addLine(std::string_view text, LineEnd end);
  void addRun(Section& section, std::string_view text, LineEnd end);
  Section& addSection(std::string_view name, bool withHeader);
  size_t insertionPoint(Section& section);
  void reparse();

  std::vector<Section> sections_;                         // sections_[0] is the preamble
  NameIndex sectionIndex_;                                // name -> section
  LineEnd newLineEnd_ = LineEnd::kCrLf;                   // the line end of lines we add
  bool byteOrderMark_ = false;                            // the bytes began with EF BB BF
  bool hiding_ = false;  // while parsing: within a section that an earlier one hides
};

}  // namespace platform
