#include "controls/RxgifLines.h"

#include <limits>

#include "gui/Exceptions.h"

namespace rxgif {

namespace {

// The line ends are 32-bit: a GIF file's lines cannot reach 4 GB, a program's edits are refused.
void checkRoom(size_t used, size_t more) {
  if (more > std::numeric_limits<uint32_t>::max() - used) throw gui::EOutOfMemory();
}

}  // namespace

void TGIFLines::checkIndex(int index) const {
  if (index < 0 || index >= Count()) {
    throw gui::EStringListError(gui::FormatText(gui::texts::kListIndexError, index));
  }
}

std::string TGIFLines::Get(int index) const {
  checkIndex(index);
  const size_t from = begin(index);
  return bytes_.substr(from, ends_[size_t(index)] - from);
}

void TGIFLines::Insert(int index, const std::string& s) {
  if (index < 0 || index > Count()) {
    throw gui::EStringListError(gui::FormatText(gui::texts::kListIndexError, index));
  }
  if (index == Count()) {
    Append(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    return;
  }
  checkRoom(bytes_.size(), s.size());
  const size_t at = begin(index);
  bytes_.insert(at, s);
  ends_.insert(ends_.begin() + index, uint32_t(at));
  for (size_t i = size_t(index); i < ends_.size(); ++i) ends_[i] += uint32_t(s.size());
}

void TGIFLines::Delete(int index) {
  checkIndex(index);
  const size_t from = begin(index);
  const uint32_t length = ends_[size_t(index)] - uint32_t(from);
  bytes_.erase(from, length);
  ends_.erase(ends_.begin() + index);
  for (size_t i = size_t(index); i < ends_.size(); ++i) ends_[i] -= length;
}

void TGIFLines::Clear() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  ends_.clear();
  ends_.shrink_to_fit();
}

int TGIFLines::Add(const std::string& s) {
  Append(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  return Count() - 1;
}

void TGIFLines::Append(const uint8_t* bytes, size_t count) {
  checkRoom(bytes_.size(), count);
  bytes_.append(reinterpret_cast<const char*>(bytes), count);
  ends_.push_back(uint32_t(bytes_.size()));
}

void TGIFLines::AppendLines(const TGIFLines& source) {
  if (&source == this) {
    const TGIFLines copy = source;
    AppendLines(copy);
    return;
  }
  checkRoom(bytes_.size(), source.bytes_.size());
  const uint32_t base = uint32_t(bytes_.size());
  bytes_ += source.bytes_;
  ends_.reserve(ends_.size() + source.ends_.size());
  for (uint32_t end : source.ends_) ends_.push_back(base + end);
}

}  // namespace rxgif
