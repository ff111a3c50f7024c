#include "hwiodrv/real/Reasons.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace hwiodrv_real {

namespace {

// What usually stands behind the error of a refused mapping, on the kernels users run.
const char* mappingAdvice(int error) {
  switch (error) {
    case EACCES: return " Mapping the card's registers needs root.";
    case EPERM:
      return " The kernel does not permit it: a locked-down kernel (Secure Boot) refuses it in "
             "every case.";
    case EINVAL:
    case EBUSY:
      return " A driver (bttv) holds the region, and a kernel built with "
             "CONFIG_IO_STRICT_DEVMEM refuses to map it unless booted with iomem=relaxed.";
    default: return "";
  }
}

}  // namespace

void TellPciUnreadable(int error) {
  std::fprintf(stderr, "hwiodrv: the PCI bus cannot be read: %s.\n", std::strerror(error));
  std::fflush(stderr);
}

void TellNoCard(uint32_t vendor) {
  std::fprintf(stderr, "hwiodrv: no card: the PCI bus holds no device of vendor %04" PRIx32 ".\n",
               vendor);
  std::fflush(stderr);
}

void TellMappingRefused(const pci_device& device, pciaddr_t base, pciaddr_t size, int error) {
  std::fprintf(stderr,
               "hwiodrv: the card %04x:%04x at %04x:%02x:%02x.%x was found, but its registers "
               "(%" PRIu64 " bytes at 0x%" PRIx64 ") cannot be mapped: %s.%s\n",
               unsigned(device.vendor_id), unsigned(device.device_id), unsigned(device.domain_16),
               unsigned(device.bus), unsigned(device.dev), unsigned(device.func), uint64_t(size),
               uint64_t(base), std::strerror(error), mappingAdvice(error));
  std::fflush(stderr);
}

}  // namespace hwiodrv_real
