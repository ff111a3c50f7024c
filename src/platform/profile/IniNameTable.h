// The index of a profile document's names: an open-addressing hash table whose 8-byte slots each
// hold a reference to a name that lives elsewhere (a line of the document) and the top 24 bits
// of its hash. A million names cost some 11 to 22 MB, where a table of nodes holding a copy of
// each name cost several times that; a probe reads a name only where those bits agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class IniNameTable {
public:
  // What a slot refers to: the document decides what the number means.
  using Ref = uint64_t;
  // References are below this: the other 24 bits of a slot hold the hash's top bits.
  static constexpr Ref kRefEnd = (Ref(1) << 40) - 1;

  // The reference filed under `hash` that `same` accepts, or nothing.
  template <typename Same>
  std::optional<Ref> find(uint64_t hash, Same&& same) const {
    if (slots_.empty()) return std::nullopt;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint64_t slot = slots_[i];
      if (slot == 0) return std::nullopt;
      if ((slot & kTopMask) == top(hash) && same(refOf(slot))) return refOf(slot);
    }
  }

  // Files `ref` under `hash`; the caller has made sure that no reference to an equal name is
  // filed. When the table grows, `hashOf(ref)` gives the hash of each reference filed so far.
  template <typename HashOf>
  void insert(uint64_t hash, Ref ref, HashOf&& hashOf) {
    if ((count_ + 1) * 4 > slots_.size() * 3) {
      std::vector<uint64_t> old(slots_.size() < 16 ? 16 : slots_.size() * 2, 0);
      old.swap(slots_);
      for (uint64_t slot : old)
        if (slot != 0) place(hashOf(refOf(slot)), refOf(slot));
    }
    place(hash, ref);
    ++count_;
  }

  // The reference `from`, filed under `hash`, becomes `to`.
  void replace(uint64_t hash, Ref from, Ref to);

  size_t size() const { return count_; }

private:
  static constexpr uint64_t kTopMask = (uint64_t(1) << 24) - 1;
  static uint64_t top(uint64_t hash) { return hash >> 40; }
  // 0 marks a free slot, so a reference is kept plus one.
  static Ref refOf(uint64_t slot) { return (slot >> 24) - 1; }
  static uint64_t slotOf(uint64_t hash, Ref ref) { return ((ref + 1) << 24) | top(hash); }
  void place(uint64_t hash, Ref ref);

  std::vector<uint64_t> slots_;  // a power of two of them, at most three quarters in use
  size_t count_ = 0;
};

}  // namespace platform
