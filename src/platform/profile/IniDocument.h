// One profile (INI) file held in memory: the bytes it was read from, as they are, and the lines
// a change wrote (keys rewritten or added, sections added), so that writing a key keeps comments,
// unknown lines and the order of everything else byte for byte; plus an index for
// case-insensitive look-ups of sections and keys.
//
// Only the lines a look-up can reach are indexed: the header of the first section of each name
// and the first line of each key in it, each by its place in the bytes (IniNameTable). Every
// other line (blank lines, comments, unknown lines, keys that an earlier one of the same name
// hides, whole sections that an earlier one of the same name hides) costs its own bytes and
// nothing more, and a reachable name some 20 to 40 bytes besides: a file of ten million blank
// lines is held in ten megabytes, one of a million short section names in a few times its size.
// A look-up reads only the names it compares, never the rest of their lines: a name with blanks
// around it ("[ S ]", " k =") is found through a note of where it lies, any other one from its
// line's start up to the '=' or ']' that ends it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/IniNameTable.h"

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
  // What find() gives of a key that set() was given `value` for.
  static std::string_view valueRead(std::string_view value);

  // The number of lines held apart (the headers and keys that look-ups reach), for tests of what
  // the document costs.
  size_t heldLines() const;

private:
  enum class LineEnd : uint8_t { kNone, kLf, kCrLf, kCr };
  using Ref = IniNameTable::Ref;
  // A line is named by its start in text_, or, from kEdited up, by its index in edits_ plus
  // kEdited.
  static constexpr Ref kEdited = Ref(1) << 39;
  static constexpr size_t kNowhere = static_cast<size_t>(-1);

  // Where the name of an indexed line of text_ lies, for a line whose name does not begin right
  // at its start (after the '[' of a section) or does not end right at its '=' (or ']').
  struct NameSpan {
    Ref line;
    uint32_t offset;  // from the line's start
    uint32_t size;
  };

  // A line that a change wrote: a key rewritten in place or added, or the header of an added
  // section.
  struct Edit {
    std::string text;          // without its line end
    size_t origin = kNowhere;  // the start of the line of text_ it stands for; none when added
    uint32_t section = 0;      // the section it belongs to (index into sections_)
  };
  // The keys added to one section, in order, and where they go: after the last non-blank line
  // of its own lines in text_ (before the blank lines that part it from the next section); a
  // section added by a change has its keys after its header.
  struct Insertion {
    size_t at = kNowhere;
    std::vector<uint32_t> lines;  // indices into edits_
  };

  static std::string_view nextLine(std::string_view bytes, size_t& pos, LineEnd& end);
  static void appendEnd(std::string& out, LineEnd end);
  void addLine(size_t start, std::string_view text, bool& hiding);
  uint32_t addSection(std::string_view name);

  std::string_view lineAt(size_t start) const;
  std::string_view lineOf(Ref line) const;
  std::string_view nameOf(Ref line, bool section) const;
  void noteName(size_t start, std::string_view line, std::string_view name);
  std::string_view sectionNameOf(uint32_t section) const;
  std::string_view keyNameOf(Ref key) const { return nameOf(key, false); }
  bool inSection(Ref key, uint32_t section) const;
  uint32_t sectionOf(Ref key) const;
  uint64_t keyHash(uint32_t section, std::string_view key) const;
  std::optional<uint32_t> findSection(uint64_t hash, std::string_view name) const;
  std::optional<Ref> findKey(uint64_t hash, uint32_t section, std::string_view key) const;
  Insertion& insertionOf(uint32_t section);

  struct Writer;
  struct Eraser;
  // Gives the document's lines in file order to `sink`: runs of unchanged lines of text_ as
  // sink.text(start, bytes), each line a change wrote as sink.line(ref, text, end).
  template <typename Sink>
  void walk(Sink& sink) const;
  void reparseWithout(Ref line, bool wholeSection);

  std::string text_;               // the bytes parsed, after a byte-order mark
  std::vector<Ref> sections_;      // each reachable section's header line, in file order
  std::vector<NameSpan> spans_;    // by line, in file order
  uint32_t textSections_ = 0;      // how many of sections_ (the first ones) are in text_
  IniNameTable sectionIndex_;      // name -> index into sections_
  IniNameTable keyIndex_;          // section and key name -> the key's line
  std::vector<Edit> edits_;        // the lines that changes wrote
  std::map<uint32_t, Insertion> insertions_;  // by section
  LineEnd newLineEnd_ = LineEnd::kCrLf;       // the line end of lines we add
  bool byteOrderMark_ = false;                // the bytes began with EF BB BF
};

}  // namespace platform
