// The real hardware I/O library on a machine that the test makes up: its libpciaccess calls
// answer with a card at a slot (or none), and the kernel's answer to the mapping is the test's.
// What the chip object gets back stays as it was; standard error hears why a card that is there
// cannot be used.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "hwiodrv/hwiodrv.h"
#include "hwiodrv/real/PciAccess.h"

// The library's exports, linked in here rather than loaded.
extern "C" {
PciGetHardwareResourcesFn pciGetHardwareResources;
MemoryMapFn memoryMap;
MemoryUnmapFn memoryUnmap;
MemoryReadFn memoryRead;
MemoryWriteFn memoryWrite;
}

namespace {

using hwiodrv_real::PciAccess;

// The made-up machine: one Bt878 at 0000:03:00.0 with a 4 KiB register window, or nothing.
struct Machine {
  bool cardPresent = true;
  int initError = 0;
  int mapError = 0;
  pci_device card{};
  std::vector<uint32_t> registers = std::vector<uint32_t>(1024);
  int iterators = 0;  // open ones
  bool iterated = false;
};

Machine* machine = nullptr;
pci_device_iterator* const kIterator = reinterpret_cast<pci_device_iterator*>(&machine);

PciAccess madeUpCalls() {
  PciAccess calls;
  calls.systemInit = [] { return machine->initError; };
  calls.systemCleanup = [] {};
  calls.idMatchIteratorCreate = [](const pci_id_match* match) {
    ++machine->iterators;
    machine->iterated = !machine->cardPresent ||
                        (match->vendor_id != machine->card.vendor_id) ||
                        (match->device_id != PCI_MATCH_ANY &&
                         match->device_id != machine->card.device_id);
    return kIterator;
  };
  calls.deviceNext = [](pci_device_iterator*) -> pci_device* {
    if (machine->iterated) return nullptr;
    machine->iterated = true;
    return &machine->card;
  };
  calls.iteratorDestroy = [](pci_device_iterator*) { --machine->iterators; };
  calls.deviceProbe = [](pci_device*) { return 0; };
  calls.findBySlot = [](uint32_t domain, uint32_t bus, uint32_t dev,
                        uint32_t func) -> pci_device* {
    const pci_device& c = machine->card;
    const bool there = machine->cardPresent && domain == c.domain_16 && bus == c.bus &&
                       dev == c.dev && func == c.func;
    return there ? &machine->card : nullptr;
  };
  calls.mapRange = [](pci_device*, pciaddr_t, pciaddr_t, unsigned, void** memory) {
    if (machine->mapError) return machine->mapError;
    *memory = machine->registers.data();
    return 0;
  };
  calls.unmapRange = [](pci_device*, void*, pciaddr_t) { return 0; };
  return calls;
}

class RealLibraryTest : public ::testing::Test {
protected:
  void SetUp() override {
    machine = &machine_;
    machine_.card.vendor_id = 0x109E;
    machine_.card.device_id = 0x036E;
    machine_.card.bus = 3;
    machine_.card.regions[0].base_addr = 0xE0000000;
    machine_.card.regions[0].size = 4096;
    hwiodrv_real::UsePciAccess(madeUpCalls());
  }
  void TearDown() override {
    hwiodrv_real::UsePciAccess(PciAccess());  // lets go of the made-up machine first
    EXPECT_EQ(machine_.iterators, 0);
    machine = nullptr;
  }

  // The chip object's look-up: each id of the family in turn, until one is found.
  int32_t findCard(uint32_t& location, uint32_t& base) {
    uint32_t size = 0;
    for (uint32_t device : {0x350u, 0x351u, 0x36Eu, 0x36Fu})
      if (pciGetHardwareResources(0x109E, device, &location, &base, &size) == 0) return 0;
    return 1;
  }

  Machine machine_;
};

TEST_F(RealLibraryTest, ACardThatMapsIsReadAndWrittenWithoutAWord) {
  uint32_t location = 0, base = 0;
  testing::internal::CaptureStderr();
  ASSERT_EQ(findCard(location, base), 0);
  EXPECT_EQ(location, 3u << 8);
  EXPECT_EQ(base, 0xE0000000u);
  ASSERT_EQ(memoryMap(location, base), 1u);
  memoryWrite(0x10C, 0xABCD);
  EXPECT_EQ(machine_.registers[0x10C / 4], 0xABCDu);
  EXPECT_EQ(memoryRead(0x10C), 0xABCDu);
  EXPECT_EQ(memoryRead(4096), 0xFFFFFFFFu) << "outside the window";
  memoryUnmap(location, base);
  EXPECT_EQ(memoryRead(0x10C), 0xFFFFFFFFu);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A refused mapping is refused to the chip object as before, and standard error names the card,
// the error and what usually causes it.
TEST_F(RealLibraryTest, ARefusedMappingSaysWhyOnStandardError) {
  struct Case {
    int error;
    const char* cause;  // in the advice; empty: the error alone
  } cases[] = {
      {EACCES, "needs root"},
      {EPERM, "Secure Boot"},
      {EINVAL, "iomem=relaxed"},
      {EBUSY, "iomem=relaxed"},
      {EIO, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    machine_.mapError = c.error;
    uint32_t location = 0, base = 0;
    ASSERT_EQ(findCard(location, base), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(memoryMap(location, base), 0u);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(memoryRead(0), 0xFFFFFFFFu);
    EXPECT_NE(told.find("card 109e:036e at 0000:03:00.0 was found"), std::string::npos) << told;
    EXPECT_NE(told.find("4096 bytes at 0xe0000000"), std::string::npos) << told;
    EXPECT_NE(told.find(std::strerror(c.error)), std::string::npos) << told;
    EXPECT_NE(told.find(c.cause), std::string::npos) << told;
    EXPECT_EQ(told.find("iomem=relaxed") != std::string::npos,
              std::string(c.cause) == "iomem=relaxed")
        << told;
  }
}

// Without a card, or without the PCI bus, the look-up says so once, not for every id it is
// asked; a card of the family with another id is no reason to speak.
TEST_F(RealLibraryTest, ALookUpThatFindsNothingSaysWhyOnce) {
  struct Case {
    const char* what;
    bool present;
    uint16_t device;
    int initError;
    int32_t found;
    const char* told;
  } cases[] = {
      {"no card", false, 0x036E, 0, 1, "hwiodrv: no card: the PCI bus holds no device of vendor 109e.\n"},
      {"no PCI bus", false, 0x036E, EACCES, 1, "cannot be read: Permission denied"},
      {"the last id of the family", true, 0x036F, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hwiodrv_real::UsePciAccess(madeUpCalls());  // a new loading of the library
    machine_.cardPresent = c.present;
    machine_.card.device_id = c.device;
    machine_.initError = c.initError;
    uint32_t location = 0, base = 0;
    testing::internal::CaptureStderr();
    const int32_t first = findCard(location, base);
    const int32_t again = findCard(location, base);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, c.found);
    EXPECT_EQ(again, c.found);
    if (*c.told == '\0') {
      EXPECT_EQ(told, "");
    } else {
      EXPECT_NE(told.find(c.told), std::string::npos) << told;
      EXPECT_EQ(told.find('\n'), told.size() - 1) << "one line\n" << told;
    }
  }
}

}  // namespace
