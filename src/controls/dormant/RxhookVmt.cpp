#include "controls/dormant/RxhookVmt.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace rxhook {

namespace {

// The protection the process's memory map gives the page at `page`; -1 when it is not mapped
// or the map cannot be read. Tables normally lie in relocated read-only data, but a program
// linked without that protection has them writable, and its neighbours must stay so.
int pageProtection(uintptr_t page) {
  FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return -1;
  int protection = -1;
  char line[512];
  while (protection < 0 && std::fgets(line, sizeof line, maps)) {
    uintptr_t start = 0, end = 0;
    char perms[5] = {};
    if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &end, perms) != 3) continue;
    if (page < start || page >= end) continue;
    protection = (perms[0] == 'r' ? PROT_READ : 0) | (perms[1] == 'w' ? PROT_WRITE : 0) |
                 (perms[2] == 'x' ? PROT_EXEC : 0);
  }
  std::fclose(maps);
  return protection;
}

}  // namespace

void* GetVirtualMethodAddress(TVirtualTable Class, int Index) { return Class[Index - 1]; }

void* SetVirtualMethodAddress(TVirtualTable Class, int Index, void* Method) {
  void** slot = &Class[Index - 1];
  void* former = *slot;
  const uintptr_t pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
  const uintptr_t page = reinterpret_cast<uintptr_t>(slot) & ~(pageSize - 1);
  const int protection = pageProtection(page);
  if (protection < 0) return former;
  // Writable, not executable: the table holds addresses, never code.
  if (mprotect(reinterpret_cast<void*>(page), pageSize, PROT_READ | PROT_WRITE) != 0) return former;
  *slot = Method;
  mprotect(reinterpret_cast<void*>(page), pageSize, protection);
  return former;
}

int FindVirtualMethodIndex(TVirtualTable Class, void* Method) {
  int index = 1;
  while (Class[index - 1] != Method) ++index;
  return index;
}

}  // namespace rxhook
