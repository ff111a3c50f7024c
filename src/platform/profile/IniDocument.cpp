#include "platform/profile/IniDocument.h"

#include <utility>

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

}  // namespace

IniDocument::IniDocument() { addSection({}, false); }

IniDocument IniDocument::parse(std::string_view bytes) {
  IniDocument doc;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    doc.byteOrderMark_ = true;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  bool firstEnd = true;
  size_t pos = 0;
  while (pos < bytes.size()) {
    LineEnd end = LineEnd::kNone;
    std::string_view text = nextLine(bytes, pos, end);
    if (firstEnd && end != LineEnd::kNone) {
      doc.newLineEnd_ = end;
      firstEnd = false;
    }
    doc.addLine(text, end);
  }
  doc.hiding_ = false;
  return doc;
}

// Files the line that follows the document's lines: a header of a new name opens a section, the
// first line of a key in a section that look-ups reach becomes that key's line, and every other
// line joins the run of lines before it.
void IniDocument::addLine(std::string_view text, LineEnd end) {
  std::string_view name;
  if (sectionName(text, name)) {
    if (sectionIndex_.find(name) == sectionIndex_.end()) {
      hiding_ = false;
      Section& section = addSection(name, false);
      section.lines.push_back({std::string(text), end, LineKind::kHeader});
      section.own = 1;
      return;
    }
    hiding_ = true;  // an earlier section of this name hides this one
  }
  Section& section = sections_.back();
  std::string_view key;
  if (!hiding_ && sections_.size() > 1 && keyName(text, key) && !section.keys.contains(key)) {
    section.lines.push_back({std::string(text), end, LineKind::kKey});
    section.keys.emplace(key, section.lines.size() - 1);
    section.own = section.lines.size();
    return;
  }
  addRun(section, text, end);
}

// Adds a line to the run at the end of the section, or starts a run there. A section's own
// lines and the hidden sections after them never share a run, so that new keys go before the
// hidden ones.
void IniDocument::addRun(Section& section, std::string_view text, LineEnd end) {
  const bool inOwnPart = !hiding_;
  if (!section.lines.empty() && section.lines.back().kind == LineKind::kRun &&
      (section.lines.size() - 1 < section.own) == inOwnPart) {
    Line& run = section.lines.back();
    appendEnd(run.text, run.end);
    run.text += text;
    run.end = end;
  } else {
    section.lines.push_back({std::string(text), end, LineKind::kRun});
  }
  if (inOwnPart) section.own = section.lines.size();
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

std::string IniDocument::serialize() const {
  size_t total = 0;
  for (const auto& section : sections_)
    for (const auto& line : section.lines) total += line.text.size() + 2;
  std::string out;
  out.reserve(total + kByteOrderMark.size());
  if (byteOrderMark_) out += kByteOrderMark;

  const Line* last = nullptr;
  for (auto s = sections_.rbegin(); s != sections_.rend() && !last; ++s)
    if (!s->lines.empty()) last = &s->lines.back();
  for (const auto& section : sections_)
    for (const auto& line : section.lines) {
      out += line.text;
      // A last line without a line end stays so; an earlier one got lines after it.
      appendEnd(out, line.end == LineEnd::kNone && &line != last ? newLineEnd_ : line.end);
    }
  return out;
}

IniDocument::Section& IniDocument::addSection(std::string_view name, bool withHeader) {
  sections_.emplace_back();
  Section& section = sections_.back();
  if (withHeader)
    section.lines.push_back({"[" + std::string(name) + "]", newLineEnd_, LineKind::kHeader});
  section.own = section.lines.size();
  // The preamble (index 0) is not a section that look-ups can reach.
  if (sections_.size() > 1) sectionIndex_.emplace(name, sections_.size() - 1);
  return section;
}

std::optional<std::string_view> IniDocument::find(std::string_view section,
                                                  std::string_view key) const {
  auto s = sectionIndex_.find(trim(section));
  if (s == sectionIndex_.end()) return std::nullopt;
  const Section& sec = sections_[s->second];
  auto k = sec.keys.find(trim(key));
  if (k == sec.keys.end()) return std::nullopt;
  std::string_view text = sec.lines[k->second].text;
  return unquote(trim(text.substr(text.find('=') + 1)));
}

bool IniDocument::storable(std::string_view section, std::string_view key) {
  return storableSection(trim(section)) && storableKey(trim(key));
}

bool IniDocument::set(std::string_view sectionName, std::string_view keyName,
                      std::string_view value) {
  if (!storable(sectionName, keyName)) return false;
  sectionName = trim(sectionName);
  keyName = trim(keyName);
  value = value.substr(0, value.find_first_of("\r\n"));

  auto s = sectionIndex_.find(sectionName);
  Section& section = s != sectionIndex_.end() ? sections_[s->second] : addSection(sectionName, true);

  auto k = section.keys.find(keyName);
  if (k != section.keys.end()) {
    Line& line = section.lines[k->second];
    std::string_view oldKey = trim(std::string_view(line.text).substr(0, line.text.find('=')));
    line.text = std::string(oldKey) + "=" + std::string(value);
    return true;
  }
  // Only runs of other lines lie after the insertion point: the key index stays as it is.
  const size_t at = insertionPoint(section);
  section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(at),
                       {std::string(keyName) + "=" + std::string(value), newLineEnd_,
                        LineKind::kKey});
  section.keys.emplace(keyName, at);
  ++section.own;
  return true;
}

// Where a new key goes: after the last non-blank line of the section's own lines, before the
// blank lines that part it from the next section. A run that holds that line is split after it.
size_t IniDocument::insertionPoint(Section& section) {
  for (size_t i = section.own; i-- > 1;) {
    Line& line = section.lines[i];
    if (line.kind != LineKind::kRun) return i + 1;
    size_t pos = 0, cut = std::string::npos, textEnd = 0;
    LineEnd cutEnd = LineEnd::kNone;
    while (pos < line.text.size()) {
      const size_t start = pos;
      LineEnd end = LineEnd::kNone;
      std::string_view text = nextLine(line.text, pos, end);
      if (trim(text).empty()) continue;
      cut = pos;
      textEnd = start + text.size();
      cutEnd = end;
    }
    if (cut == std::string::npos) continue;  // blank lines only
    if (cutEnd == LineEnd::kNone) return i + 1;  // the run ends with that line
    Line tail{line.text.substr(cut), line.end, LineKind::kRun};
    line.text.resize(textEnd);
    line.end = cutEnd;
    if (tail.text.empty() && tail.end == LineEnd::kNone) return i + 1;  // nothing after the cut
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(i + 1),
                         std::move(tail));
    ++section.own;
    return i + 1;
  }
  return 1;
}

bool IniDocument::erase(std::string_view sectionName, std::string_view keyName) {
  auto s = sectionIndex_.find(trim(sectionName));
  if (s == sectionIndex_.end()) return false;
  Section& section = sections_[s->second];
  auto k = section.keys.find(trim(keyName));
  if (k == section.keys.end()) return false;
  section.lines.erase(section.lines.begin() + static_cast<std::ptrdiff_t>(k->second));
  reparse();
  return true;
}

bool IniDocument::eraseSection(std::string_view sectionName) {
  auto s = sectionIndex_.find(trim(sectionName));
  if (s == sectionIndex_.end()) return false;
  Section& section = sections_[s->second];
  section.lines.erase(section.lines.begin(),
                      section.lines.begin() + static_cast<std::ptrdiff_t>(section.own));
  reparse();
  return true;
}

// After lines went away, a key or a section that they hid shows again: the document is parsed
// anew from its own bytes. Removals are rare (no store of the program makes one at a save), so
// their cost does not matter. The line end of added lines stays the one the file began with.
void IniDocument::reparse() {
  const LineEnd newLineEnd = newLineEnd_;
  *this = parse(serialize());
  newLineEnd_ = newLineEnd;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> names;
  for (size_t i = 1; i < sections_.size(); ++i) {
    std::string_view name;
    sectionName(sections_[i].lines.front().text, name);
    names.emplace_back(name);
  }
  return names;
}

size_t IniDocument::heldLines() const {
  size_t count = 0;
  for (const auto& section : sections_) count += section.lines.size();
  return count;
}

}  // namespace platform
