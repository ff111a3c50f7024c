// What the real hardware I/O library tells standard error when it cannot reach the card: the
// chip object shows only "BT8X8 not found", which is all a user would learn while the card is
// there.
#pragma once

#include <pciaccess.h>

#include <cstdint>

namespace hwiodrv_real {

// The PCI bus cannot be read (libpciaccess's start failed with `error`).
void TellPciUnreadable(int error);

// No device of `vendor` at all is on the PCI bus.
void TellNoCard(uint32_t vendor);

// The card `device` was found, but the kernel refused to map its register window (`size` bytes
// at `base`) with `error`: the errno and what usually causes it.
void TellMappingRefused(const pci_device& device, pciaddr_t base, pciaddr_t size, int error);

}  // namespace hwiodrv_real
