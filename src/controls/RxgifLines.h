// TGIFLines: the lines of a GIF comment or extension, one per data sub-block. A file may hold
// millions of sub-blocks of one byte each, so the lines share one buffer and cost a few bytes
// each, not an object each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/Strings.h"

namespace rxgif {

class TGIFLines : public gui::TStrings {
public:
  int Count() const override { return int(ends_.size()); }
  // EStringListError "List index out of bounds" for a bad index.
  std::string Get(int index) const override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  // A line of `count` bytes appended without a string of its own.
  void Append(const uint8_t* bytes, size_t count);
  // Every line of `source` appended.
  void AppendLines(const TGIFLines& source);
  // The bytes of all lines together.
  size_t TotalBytes() const { return bytes_.size(); }

private:
  void checkIndex(int index) const;
  size_t begin(int index) const { return index == 0 ? 0 : ends_[size_t(index) - 1]; }

  std::string bytes_;           // the lines one after another
  std::vector<uint32_t> ends_;  // where each line ends in bytes_
};

}  // namespace rxgif
