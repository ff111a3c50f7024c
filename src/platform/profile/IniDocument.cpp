#include "platform/profile/IniDocument.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/profile/NameCase.h"

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The blanks that reads trim from names and values. Bytes from 0x80 up are letters of
// Windows-1251 and never blanks.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

// "[name]" -> name; false when the line is no section header.
bool sectionName(std::string_view line, std::string_view& name) {
  line = trim(line);
  if (line.empty() || line.front() != '[') return false;
  auto close = line.find(']');
  name = trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

// "key=value" -> key; false when the line is no key line (no '=', an empty key, a comment).
bool keyName(std::string_view line, std::string_view& key) {
  auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trim(line.substr(0, eq));
  return !key.empty() && key.front() != ';';
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A key that would not read back as itself: it would end up a section header, a comment, part of
// the value or a line of its own.
bool storableKey(std::string_view key) {
  return !key.empty() && key.front() != ';' && key.front() != '[' &&
         key.find('=') == std::string_view::npos && !hasLineBreak(key);
}

bool storableSection(std::string_view section) {
  return section.find(']') == std::string_view::npos && !hasLineBreak(section);
}

// Spreads a name's hash over all 64 bits: the index files by the low bits and keeps the top ones.
uint64_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

uint64_t sectionHash(std::string_view name) { return mix(NameHash(name, AnsiCaseFold())); }

bool sameName(std::string_view a, std::string_view b) { return SameName(a, b, AnsiCaseFold()); }

}  // namespace

// What a change set or erase touches, line by line, is text of its own; the rest stays in text_.
struct IniDocument::Writer {
  LineEnd newLineEnd;
  std::string out;
  bool open = false;  // the last line written has no line end: one goes there before more lines

  void text(size_t, std::string_view lines) {
    if (lines.empty()) return;
    close();
    // A line ending in a lone CR now meets one that begins with a LF (a line was added or removed
    // between them): the two would read as one CRLF and a blank line would go. The CR gets a LF
    // of its own.
    if (!out.empty() && out.back() == '\r' && lines.front() == '\n') out += '\n';
    out += lines;
    open = lines.back() != '\n' && lines.back() != '\r';
  }
  void line(Ref, std::string_view text, LineEnd end) {
    close();
    out += text;
    appendEnd(out, end);
    open = end == LineEnd::kNone;
  }
  void close() {
    if (open) appendEnd(out, newLineEnd);
    open = false;
  }
};

// Writes the document without one key line, or without one section's header and every line up
// to the next header (its own lines, the keys added to it among them).
struct IniDocument::Eraser {
  Ref target;
  bool wholeSection;
  Writer out;
  bool dropping = false;

  bool keep(Ref ref, std::string_view text) {
    if (!wholeSection) return ref != target;
    std::string_view name;
    if (dropping && sectionName(text, name)) dropping = false;
    if (ref == target) dropping = true;
    return !dropping;
  }
  void text(size_t from, std::string_view lines) {
    size_t pos = 0;
    while (pos < lines.size()) {
      const size_t start = pos;
      LineEnd end = LineEnd::kNone;
      std::string_view text = nextLine(lines, pos, end);
      if (keep(from + start, text)) out.text(from + start, lines.substr(start, pos - start));
    }
  }
  void line(Ref ref, std::string_view text, LineEnd end) {
    if (keep(ref, text)) out.line(ref, text, end);
  }
};

IniDocument::IniDocument() = default;

IniDocument IniDocument::parse(std::string_view bytes) {
  IniDocument doc;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    doc.byteOrderMark_ = true;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  // Names are placed by 32-bit offsets; the profile functions never read a file of more than a
  // 256th of this.
  if (bytes.size() > UINT32_MAX) throw std::length_error("profile document too large");
  doc.text_.assign(bytes);
  bool firstEnd = true, hiding = false;
  size_t pos = 0;
  while (pos < doc.text_.size()) {
    const size_t start = pos;
    LineEnd end = LineEnd::kNone;
    std::string_view text = nextLine(doc.text_, pos, end);
    if (firstEnd && end != LineEnd::kNone) {
      doc.newLineEnd_ = end;
      firstEnd = false;
    }
    doc.addLine(start, text, hiding);
  }
  return doc;
}

// Indexes the line at `start` when a look-up can reach it: a header of a new name opens a
// section, the first line of a key in a section that look-ups reach is that key's line. Any
// other line only stays in text_. `hiding` is set within a section that an earlier one of the
// same name hides.
void IniDocument::addLine(size_t start, std::string_view text, bool& hiding) {
  std::string_view name;
  if (sectionName(text, name)) {
    const uint64_t hash = sectionHash(name);
    hiding = findSection(hash, name).has_value();
    if (hiding) return;
    noteName(start, text, name);
    sections_.push_back(start);
    textSections_ = static_cast<uint32_t>(sections_.size());
    sectionIndex_.insert(hash, sections_.size() - 1,
                         [this](Ref s) { return sectionHash(sectionNameOf(uint32_t(s))); });
    return;
  }
  std::string_view key;
  if (hiding || sections_.empty() || !keyName(text, key)) return;
  const auto section = static_cast<uint32_t>(sections_.size() - 1);
  const uint64_t hash = keyHash(section, key);
  if (findKey(hash, section, key)) return;
  noteName(start, text, key);
  keyIndex_.insert(hash, start, [this](Ref k) { return keyHash(sectionOf(k), keyNameOf(k)); });
}

// Notes where the name of the line at `start` lies when a look-up could not find it from the
// line's start alone.
void IniDocument::noteName(size_t start, std::string_view line, std::string_view name) {
  const auto offset = static_cast<size_t>(name.data() - line.data());
  const size_t after = offset + name.size();
  const bool plain = line.front() == '['
                         ? offset == 1 && (after == line.size() || line[after] == ']')
                         : offset == 0 && line[after] == '=';
  if (!plain) spans_.push_back({start, uint32_t(offset), uint32_t(name.size())});
}

void IniDocument::appendEnd(std::string& out, LineEnd end) {
  if (end == LineEnd::kCrLf) out += "\r\n";
  if (end == LineEnd::kLf) out += '\n';
  if (end == LineEnd::kCr) out += '\r';
}

// The line that starts at `pos`, without its line end; moves `pos` past the line end.
std::string_view IniDocument::nextLine(std::string_view bytes, size_t& pos, LineEnd& end) {
  size_t stop = pos;
  while (stop < bytes.size() && bytes[stop] != '\n' && bytes[stop] != '\r') ++stop;
  std::string_view text = bytes.substr(pos, stop - pos);
  if (stop == bytes.size()) {
    end = LineEnd::kNone;
    pos = bytes.size();
  } else if (bytes[stop] == '\n') {
    end = LineEnd::kLf;
    pos = stop + 1;
  } else if (stop + 1 < bytes.size() && bytes[stop + 1] == '\n') {
    end = LineEnd::kCrLf;
    pos = stop + 2;
  } else {
    end = LineEnd::kCr;
    pos = stop + 1;
  }
  return text;
}

std::string_view IniDocument::lineAt(size_t start) const {
  size_t pos = start;
  LineEnd end = LineEnd::kNone;
  return nextLine(text_, pos, end);
}

std::string_view IniDocument::lineOf(Ref line) const {
  return line >= kEdited ? std::string_view(edits_[line - kEdited].text) : lineAt(line);
}

// The name of a header or key line, read from its start up to the end of the name, so that a
// compare costs the name's length and not its line's.
std::string_view IniDocument::nameOf(Ref line, bool section) const {
  if (line >= kEdited) {
    std::string_view text = edits_[line - kEdited].text;  // "[name]" or "name=value"
    return section ? text.substr(1, text.size() - 2) : text.substr(0, text.find('='));
  }
  auto span = std::lower_bound(spans_.begin(), spans_.end(), line,
                               [](const NameSpan& s, Ref at) { return s.line < at; });
  const std::string_view text = text_;
  if (span != spans_.end() && span->line == line)
    return text.substr(line + span->offset, span->size);
  size_t begin = section ? line + 1 : line, end = begin;
  if (section)
    while (end < text.size() && text[end] != ']' && text[end] != '\n' && text[end] != '\r') ++end;
  else
    while (text[end] != '=') ++end;  // a key line that is indexed holds its '='
  return text.substr(begin, end - begin);
}

std::string_view IniDocument::sectionNameOf(uint32_t section) const {
  return nameOf(sections_[section], true);
}

// Whether the key line belongs to the section: a line of text_ lies between the section's
// header and the next reachable one (lines of hidden sections are never indexed).
bool IniDocument::inSection(Ref key, uint32_t section) const {
  if (key >= kEdited) return edits_[key - kEdited].section == section;
  return section < textSections_ && sections_[section] < key &&
         (section + 1 == textSections_ || key < sections_[section + 1]);
}

uint32_t IniDocument::sectionOf(Ref key) const {
  if (key >= kEdited) return edits_[key - kEdited].section;
  const auto begin = sections_.begin(), end = begin + textSections_;
  return static_cast<uint32_t>(std::upper_bound(begin, end, key) - begin - 1);
}

uint64_t IniDocument::keyHash(uint32_t section, std::string_view key) const {
  return mix(NameHash(key, AnsiCaseFold()) ^ ((uint64_t(section) + 1) * 0x9E3779B97F4A7C15ull));
}

std::optional<uint32_t> IniDocument::findSection(uint64_t hash, std::string_view name) const {
  auto found = sectionIndex_.find(
      hash, [&](Ref s) { return sameName(sectionNameOf(uint32_t(s)), name); });
  if (!found) return std::nullopt;
  return static_cast<uint32_t>(*found);
}

std::optional<IniDocument::Ref> IniDocument::findKey(uint64_t hash, uint32_t section,
                                                     std::string_view key) const {
  return keyIndex_.find(
      hash, [&](Ref k) { return inSection(k, section) && sameName(keyNameOf(k), key); });
}

template <typename Sink>
void IniDocument::walk(Sink& sink) const {
  // The changes inside text_ in file order: each section's added keys at their place, each
  // rewritten key at its line; added keys first where both fall on one place.
  struct Change {
    size_t at;
    bool rewrite;
    uint32_t index;  // the section of added keys, the edit of a rewritten line
  };
  std::vector<Change> changes;
  for (const auto& [section, insertion] : insertions_)
    if (section < textSections_) changes.push_back({insertion.at, false, section});
  for (size_t e = 0; e < edits_.size(); ++e)
    if (edits_[e].origin != kNowhere) changes.push_back({edits_[e].origin, true, uint32_t(e)});
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return a.at != b.at ? a.at < b.at : a.rewrite < b.rewrite;
  });

  const std::string_view text = text_;
  auto added = [&](uint32_t section) {
    auto insertion = insertions_.find(section);
    if (insertion == insertions_.end()) return;
    for (uint32_t e : insertion->second.lines)
      sink.line(kEdited + e, edits_[e].text, newLineEnd_);
  };
  size_t pos = 0;
  for (const Change& change : changes) {
    sink.text(pos, text.substr(pos, change.at - pos));
    pos = change.at;
    if (!change.rewrite) {
      added(change.index);
      continue;
    }
    LineEnd end = LineEnd::kNone;
    nextLine(text, pos, end);
    sink.line(kEdited + change.index, edits_[change.index].text, end);
  }
  sink.text(pos, text.substr(pos));
  for (auto s = textSections_; s < sections_.size(); ++s) {
    sink.line(sections_[s], edits_[sections_[s] - kEdited].text, newLineEnd_);
    added(s);
  }
}

std::string IniDocument::serialize() const {
  Writer writer{newLineEnd_, {}};
  writer.out.reserve(text_.size() + kByteOrderMark.size() + 2);
  if (byteOrderMark_) writer.out += kByteOrderMark;
  walk(writer);
  return std::move(writer.out);
}

uint32_t IniDocument::addSection(std::string_view name) {
  const auto section = static_cast<uint32_t>(sections_.size());
  edits_.push_back({"[" + std::string(name) + "]", kNowhere, section});
  sections_.push_back(kEdited + edits_.size() - 1);
  sectionIndex_.insert(sectionHash(name), section,
                       [this](Ref s) { return sectionHash(sectionNameOf(uint32_t(s))); });
  insertions_[section].at = text_.size();
  return section;
}

std::optional<std::string_view> IniDocument::find(std::string_view section,
                                                  std::string_view key) const {
  section = trim(section);
  key = trim(key);
  auto s = findSection(sectionHash(section), section);
  if (!s) return std::nullopt;
  auto k = findKey(keyHash(*s, key), *s, key);
  if (!k) return std::nullopt;
  std::string_view text = lineOf(*k);
  return unquote(trim(text.substr(text.find('=') + 1)));
}

bool IniDocument::storable(std::string_view section, std::string_view key) {
  return storableSection(trim(section)) && storableKey(trim(key));
}

std::string_view IniDocument::valueRead(std::string_view value) {
  return unquote(trim(value.substr(0, value.find_first_of("\r\n"))));
}

bool IniDocument::set(std::string_view sectionName, std::string_view keyName,
                      std::string_view value) {
  if (!storable(sectionName, keyName)) return false;
  sectionName = trim(sectionName);
  keyName = trim(keyName);
  value = value.substr(0, value.find_first_of("\r\n"));

  auto found = findSection(sectionHash(sectionName), sectionName);
  const uint32_t section = found ? *found : addSection(sectionName);
  const uint64_t hash = keyHash(section, keyName);

  if (auto key = findKey(hash, section, keyName)) {
    std::string text = std::string(keyNameOf(*key)) + "=" + std::string(value);
    if (*key >= kEdited) {
      edits_[*key - kEdited].text = std::move(text);
    } else {
      edits_.push_back({std::move(text), size_t(*key), section});
      keyIndex_.replace(hash, *key, kEdited + edits_.size() - 1);
    }
    return true;
  }
  Insertion& insertion = insertionOf(section);
  edits_.push_back({std::string(keyName) + "=" + std::string(value), kNowhere, section});
  insertion.lines.push_back(static_cast<uint32_t>(edits_.size() - 1));
  keyIndex_.insert(hash, kEdited + edits_.size() - 1,
                   [this](Ref k) { return keyHash(sectionOf(k), keyNameOf(k)); });
  return true;
}

// Where a section of text_ takes new keys: after the last non-blank line of its own lines,
// before the blank lines that part it from the next section. Found once: every key added later
// goes after the one added before it, so that a section followed by a long run of blank lines
// is read through once, not once a key.
IniDocument::Insertion& IniDocument::insertionOf(uint32_t section) {
  Insertion& insertion = insertions_[section];
  if (insertion.at != kNowhere) return insertion;
  size_t pos = sections_[section];
  LineEnd end = LineEnd::kNone;
  nextLine(text_, pos, end);  // the header
  insertion.at = pos;
  // Its own lines end at the next header: a hidden section's, or the next reachable one's.
  const size_t bound = section + 1 < textSections_ ? sections_[section + 1] : text_.size();
  std::string_view name;
  while (pos < bound) {
    std::string_view line = nextLine(text_, pos, end);
    if (sectionName(line, name)) break;
    if (!trim(line).empty()) insertion.at = pos;
  }
  return insertion;
}

bool IniDocument::erase(std::string_view sectionName, std::string_view keyName) {
  sectionName = trim(sectionName);
  keyName = trim(keyName);
  auto section = findSection(sectionHash(sectionName), sectionName);
  if (!section) return false;
  auto key = findKey(keyHash(*section, keyName), *section, keyName);
  if (!key) return false;
  reparseWithout(*key, false);
  return true;
}

bool IniDocument::eraseSection(std::string_view sectionName) {
  sectionName = trim(sectionName);
  auto section = findSection(sectionHash(sectionName), sectionName);
  if (!section) return false;
  reparseWithout(sections_[*section], true);
  return true;
}

// After lines went away, a key or a section that they hid shows again: the document is parsed
// anew from its own bytes without them. Removals are rare (no store of the program makes one at
// a save), so their cost does not matter. The line end of added lines stays the one the file
// began with.
void IniDocument::reparseWithout(Ref line, bool wholeSection) {
  Eraser eraser{line, wholeSection, Writer{newLineEnd_, {}}};
  if (byteOrderMark_) eraser.out.out += kByteOrderMark;
  walk(eraser);
  const LineEnd newLineEnd = newLineEnd_;
  *this = parse(eraser.out.out);
  newLineEnd_ = newLineEnd;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (uint32_t s = 0; s < sections_.size(); ++s) names.emplace_back(sectionNameOf(s));
  return names;
}

size_t IniDocument::heldLines() const { return sections_.size() + keyIndex_.size(); }

}  // namespace platform
