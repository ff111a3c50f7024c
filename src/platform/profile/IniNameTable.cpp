#include "platform/profile/IniNameTable.h"

namespace platform {

void IniNameTable::place(uint64_t hash, Ref ref) {
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = slotOf(hash, ref);
}

void IniNameTable::replace(uint64_t hash, Ref from, Ref to) {
  if (slots_.empty()) return;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask)
    if (slots_[i] == slotOf(hash, from)) {
      slots_[i] = slotOf(hash, to);
      return;
    }
}

}  // namespace platform
