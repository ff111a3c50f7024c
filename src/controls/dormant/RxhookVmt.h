// Reading and patching a class's table of virtual methods. The layout these routines rely on is
// the Itanium C++ ABI's, which GCC and Clang follow on Linux: the first word of a polymorphic
// object points at its class's table, and slot 1 there holds the first virtual function in
// declaration order (overrides keep the slot of the method they override; a virtual destructor
// takes two slots). Any other ABI is refused when this header is compiled.
//
// A patched slot changes every object of the class (and of subclasses that share the table), not
// one object. Calls the compiler resolved without the table (it knew the object's exact type) do
// not see the patch.
#pragma once

#include <cstring>
#include <type_traits>

#if !defined(__linux__) || !defined(__GXX_ABI_VERSION) || defined(_MSC_VER) || \
    !(defined(__x86_64__) || defined(__i386__) || defined(__aarch64__))
#error "The virtual-method table routines need the Itanium C++ ABI (GCC or Clang on Linux)"
#endif

namespace rxhook {

// A class's table of virtual methods, as the class's objects point at it.
using TVirtualTable = void**;

// The table of the object's class (its dynamic type's table at the object's start).
template <class T>
  requires std::is_polymorphic_v<T>
TVirtualTable VirtualTableOf(const T& object) {
  TVirtualTable table;
  std::memcpy(&table, static_cast<const void*>(&object), sizeof table);
  return table;
}

// The address in slot Index (from 1) of the table.
void* GetVirtualMethodAddress(TVirtualTable Class, int Index);
// Writes Method into slot Index and returns the address it held. The slot's page is made
// writable for the write and then given its former protection back; when its protection cannot
// be changed nothing is written (the former address is still returned).
void* SetVirtualMethodAddress(TVirtualTable Class, int Index, void* Method);
// The first slot from 1 up that holds Method. The search has no end of its own: Method must be
// one of the class's virtual methods.
int FindVirtualMethodIndex(TVirtualTable Class, void* Method);

}  // namespace rxhook
