// The libpciaccess calls the real hardware I/O library makes, gathered in one table so that a
// test can answer them (a card that is there, a mapping the kernel refuses) without a card.
#pragma once

#include <pciaccess.h>

#include <cstdint>

namespace hwiodrv_real {

struct PciAccess {
  int (*systemInit)() = pci_system_init;
  void (*systemCleanup)() = pci_system_cleanup;
  pci_device_iterator* (*idMatchIteratorCreate)(const pci_id_match*) = pci_id_match_iterator_create;
  pci_device* (*deviceNext)(pci_device_iterator*) = pci_device_next;
  void (*iteratorDestroy)(pci_device_iterator*) = pci_iterator_destroy;
  int (*deviceProbe)(pci_device*) = pci_device_probe;
  pci_device* (*findBySlot)(uint32_t domain, uint32_t bus, uint32_t dev,
                            uint32_t func) = pci_device_find_by_slot;
  // Both answer 0, or the errno value of the failure.
  int (*mapRange)(pci_device*, pciaddr_t base, pciaddr_t size, unsigned flags,
                  void** memory) = pci_device_map_range;
  int (*unmapRange)(pci_device*, void* memory, pciaddr_t size) = pci_device_unmap_range;
};

// The calls in use: libpciaccess's, unless UsePciAccess put others.
const PciAccess& Pci();

// Replaces the calls (a default PciAccess gives libpciaccess's back). The library first lets go
// of its mapping and its PCI access through the calls it had, and starts afresh with the new.
void UsePciAccess(const PciAccess& calls);

}  // namespace hwiodrv_real
