// The virtual-method table routines on classes of the test's own: a slot read and called, a
// method's index found (also in a subclass that inherits it), and a slot replaced so that a
// virtual call reaches the replacement, then put back.
#include "controls/dormant/RxhookVmt.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>

using namespace rxhook;

namespace {

// Slots under the ABI: 1 First, 2 Second, 3 and 4 the destructor.
class VmtProbe {
public:
  virtual int First() const;
  virtual int Second() const;
  virtual ~VmtProbe();
};

class VmtChild : public VmtProbe {
public:
  int Second() const override;
};

int VmtProbe::First() const { return 1; }
int VmtProbe::Second() const { return 2; }
VmtProbe::~VmtProbe() = default;
int VmtChild::Second() const { return 20; }

// What a slot holds is called with the object as its first argument.
using TMethod = int (*)(const VmtProbe*);

int replacementSecond(const VmtProbe*) { return 42; }

// A call the compiler cannot resolve without the table.
[[gnu::noinline]] int callSecond(const VmtProbe& probe) { return probe.Second(); }

void* address(TMethod method) { return reinterpret_cast<void*>(method); }

// The permissions ("r--p", ...) the process's memory map gives the address.
std::string permissionsAt(const void* where) {
  std::ifstream maps("/proc/self/maps");
  const auto at = reinterpret_cast<uintptr_t>(where);
  std::string line;
  while (std::getline(maps, line)) {
    uintptr_t start = 0, end = 0;
    char perms[5] = {};
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &end, perms) == 3 &&
        at >= start && at < end) {
      return perms;
    }
  }
  return {};
}

}  // namespace

TEST(RxhookVmtTest, ReadFindReplaceRestore) {
  VmtProbe probe;
  VmtChild child;
  const TVirtualTable table = VirtualTableOf(probe);
  const TVirtualTable childTable = VirtualTableOf<VmtProbe>(child);
  ASSERT_NE(table, childTable);
  const std::string permissions = permissionsAt(&table[1]);
  ASSERT_FALSE(permissions.empty());

  // Read: the slots hold the methods in declaration order.
  void* second = GetVirtualMethodAddress(table, 2);
  EXPECT_EQ(reinterpret_cast<TMethod>(GetVirtualMethodAddress(table, 1))(&probe), 1);
  EXPECT_EQ(reinterpret_cast<TMethod>(second)(&probe), 2);
  EXPECT_EQ(reinterpret_cast<TMethod>(GetVirtualMethodAddress(childTable, 2))(&child), 20);

  // Find: the inherited method keeps its slot in the subclass's table.
  EXPECT_EQ(FindVirtualMethodIndex(table, second), 2);
  EXPECT_EQ(FindVirtualMethodIndex(childTable, GetVirtualMethodAddress(table, 1)), 1);

  // Replace: the former address comes back, and virtual calls reach the replacement.
  EXPECT_EQ(SetVirtualMethodAddress(table, 2, address(replacementSecond)), second);
  EXPECT_EQ(callSecond(probe), 42);
  EXPECT_EQ(FindVirtualMethodIndex(table, address(replacementSecond)), 2);
  EXPECT_EQ(callSecond(child), 20) << "the subclass has a table of its own";

  // Restore.
  EXPECT_EQ(SetVirtualMethodAddress(table, 2, second), address(replacementSecond));
  EXPECT_EQ(callSecond(probe), 2);
  EXPECT_EQ(GetVirtualMethodAddress(table, 2), second);
  EXPECT_EQ(permissionsAt(&table[1]), permissions) << "the page's protection is given back";
}
