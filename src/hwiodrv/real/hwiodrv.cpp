// The hardware I/O library over libpciaccess: finds the card on the PCI bus and maps its register
// window (BAR0) for 32-bit register reads and writes.
//
// Resource words handed to the chip object:
//   resource1 = PCI location: domain << 16 | bus << 8 | device << 3 | function
//   resource2 = low 32 bits of BAR0's physical base (checked again when mapping)
//   resource3 = BAR0 size in bytes
//
// Mapping needs root, and a kernel that lets a program map the card's registers. Without them
// every call still answers safely: the look-up reports "not found" or the mapping is refused,
// and standard error hears why (Reasons.h).
#include <cerrno>
#include <cstdint>
#include <type_traits>

#include "hwiodrv/hwiodrv.h"
#include "hwiodrv/real/PciAccess.h"
#include "hwiodrv/real/Reasons.h"

using hwiodrv_real::Pci;

namespace {

// The library's whole state: PCI access and the one mapping the chip object uses.
struct State {
  bool pciReady = false;
  bool pciTried = false;
  bool vendorChecked = false;  // after the first look-up that found nothing
  pci_device* device = nullptr;
  volatile uint8_t* window = nullptr;
  uint64_t size = 0;

  bool ensurePci() {
    if (!pciTried) {
      pciTried = true;
      const int error = Pci().systemInit();
      pciReady = error == 0;
      if (!pciReady) hwiodrv_real::TellPciUnreadable(error);
    }
    return pciReady;
  }

  void unmapWindow() {
    if (window) Pci().unmapRange(device, const_cast<uint8_t*>(window), size);
    window = nullptr;
    device = nullptr;
    size = 0;
  }

  // The mapping and libpciaccess released; the next call starts afresh.
  void release() {
    unmapWindow();
    if (pciReady) Pci().systemCleanup();
    pciReady = pciTried = vendorChecked = false;
  }

  // Unloading the library (or the process ending) releases the mapping and libpciaccess.
  ~State() { release(); }
};

State& state() {
  static State s;
  return s;
}

// Set before any code runs, and never destroyed: the state's release at unloading still uses it.
constinit hwiodrv_real::PciAccess calls{};

uint32_t packLocation(const pci_device* d) {
  return static_cast<uint32_t>(d->domain_16) << 16 | static_cast<uint32_t>(d->bus) << 8 |
         static_cast<uint32_t>(d->dev & 0x1F) << 3 | (d->func & 0x7);
}

pci_device* findByLocation(uint32_t location) {
  return Pci().findBySlot(location >> 16, (location >> 8) & 0xFF, (location >> 3) & 0x1F,
                                 location & 0x7);
}

// BAR0 of a card must be a memory region.
bool usableBar0(const pci_device* d) {
  const pci_mem_region& bar = d->regions[0];
  return !bar.is_IO && bar.base_addr != 0 && bar.size >= 4;
}

bool inWindow(uint32_t offset) {
  const State& s = state();
  return s.window && (offset & 3) == 0 && uint64_t{offset} + 4 <= s.size;
}

// The first usable device that matches, or null.
pci_device* firstMatch(const pci_id_match& match) {
  pci_device_iterator* it = Pci().idMatchIteratorCreate(&match);
  if (!it) return nullptr;
  pci_device* found = nullptr;
  while (pci_device* d = Pci().deviceNext(it)) {
    if (Pci().deviceProbe(d) != 0 || !usableBar0(d)) continue;
    found = d;
    break;
  }
  Pci().iteratorDestroy(it);
  return found;
}

// Whether any device of the vendor is on the bus, usable or not.
bool vendorPresent(uint32_t vendor) {
  const pci_id_match match{vendor, PCI_MATCH_ANY, PCI_MATCH_ANY, PCI_MATCH_ANY, 0, 0, 0};
  pci_device_iterator* it = Pci().idMatchIteratorCreate(&match);
  if (!it) return false;
  const bool present = Pci().deviceNext(it) != nullptr;
  Pci().iteratorDestroy(it);
  return present;
}

}  // namespace

namespace hwiodrv_real {

const PciAccess& Pci() { return calls; }

void UsePciAccess(const PciAccess& replacement) {
  state().release();
  calls = replacement;
}

}  // namespace hwiodrv_real

HWIODRV_EXPORT int32_t pciGetHardwareResources(uint32_t vendor, uint32_t device,
                                               uint32_t* resource1, uint32_t* resource2,
                                               uint32_t* resource3) {
  State& s = state();
  if (!s.ensurePci()) return -1;
  const pci_id_match match{vendor, device, PCI_MATCH_ANY, PCI_MATCH_ANY, 0, 0, 0};
  pci_device* d = firstMatch(match);
  if (!d) {
    // The chip object asks for each device id of the family in turn: only a bus without any
    // device of the vendor means that no card is there.
    if (!s.vendorChecked && !vendorPresent(vendor)) hwiodrv_real::TellNoCard(vendor);
    s.vendorChecked = true;
    return 1;
  }
  if (resource1) *resource1 = packLocation(d);
  if (resource2) *resource2 = static_cast<uint32_t>(d->regions[0].base_addr);
  if (resource3) *resource3 = static_cast<uint32_t>(d->regions[0].size);
  return 0;
}

HWIODRV_EXPORT int32_t isDriverOpened() { return state().ensurePci() ? 1 : 0; }

HWIODRV_EXPORT uint32_t memoryMap(uint32_t resource1, uint32_t resource2) {
  State& s = state();
  if (!s.ensurePci()) return 0;
  s.unmapWindow();
  pci_device* d = findByLocation(resource1);
  if (!d || Pci().deviceProbe(d) != 0 || !usableBar0(d)) return 0;
  const pci_mem_region& bar = d->regions[0];
  if (static_cast<uint32_t>(bar.base_addr) != resource2) return 0;  // not the card we found
  void* memory = nullptr;
  const int error = Pci().mapRange(d, bar.base_addr, bar.size, PCI_DEV_MAP_FLAG_WRITABLE, &memory);
  if (error != 0 || !memory) {
    hwiodrv_real::TellMappingRefused(*d, bar.base_addr, bar.size, error != 0 ? error : EFAULT);
    return 0;
  }
  s.device = d;
  s.window = static_cast<volatile uint8_t*>(memory);
  s.size = bar.size;
  return 1;
}

HWIODRV_EXPORT void memoryUnmap(uint32_t, uint32_t) { state().unmapWindow(); }

// Offsets outside the window (or unaligned) read as an absent device does and are not written.
HWIODRV_EXPORT uint32_t memoryRead(uint32_t offset) {
  if (!inWindow(offset)) return 0xFFFFFFFF;
  return *reinterpret_cast<volatile uint32_t*>(state().window + offset);
}

HWIODRV_EXPORT void memoryWrite(uint32_t offset, uint32_t value) {
  if (!inWindow(offset)) return;
  *reinterpret_cast<volatile uint32_t*>(state().window + offset) = value;
}

static_assert(std::is_same_v<decltype(pciGetHardwareResources), PciGetHardwareResourcesFn>);
static_assert(std::is_same_v<decltype(isDriverOpened), IsDriverOpenedFn>);
static_assert(std::is_same_v<decltype(memoryMap), MemoryMapFn>);
static_assert(std::is_same_v<decltype(memoryUnmap), MemoryUnmapFn>);
static_assert(std::is_same_v<decltype(memoryRead), MemoryReadFn>);
static_assert(std::is_same_v<decltype(memoryWrite), MemoryWriteFn>);
