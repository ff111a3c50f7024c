// The simulated machine's one reset. Every singleton of the machine — the devices here and the
// platform's simulated backends above — is a part made by MachinePart, which joins it to the
// reset as it is made; ResetMachine then puts every part made so far back as it was made. A part
// not made yet needs no reset. tests/SimMachine.sh fails on a singleton of the machine made any
// other way, so that none is left out.
#pragma once

#include <functional>
#include <new>
#include <type_traits>

namespace sim {

// The order the reset takes. A backend's reset may drive the devices (putting the display mode
// back sets the desktop's), and a device's reset may record (ending a process logs its end), so
// the backends go first and the records last.
enum class ResetStage { Backend, Device, Record };

// Every part made so far, stage by stage, each stage in the order its parts were made.
void ResetMachine();

// Adds a part's reset; MachinePart calls it.
void JoinMachine(ResetStage stage, std::function<void()> reset);

// The one T of the machine, made at first use with its reset() joined to ResetMachine. Never
// destroyed: the simulated machine outlives every destructor run at exit. A part without
// reset() must hold nothing beyond its interface's vtable (a stateless backend).
template <class T, ResetStage stage = ResetStage::Device>
T& MachinePart() {
  static T& part = []() -> T& {
    T& made = *new T;
    if constexpr (requires(T& t) { t.reset(); })
      JoinMachine(stage, [&made] { made.reset(); });
    else
      static_assert(std::is_polymorphic_v<T> && sizeof(T) == sizeof(void*),
                    "a part of the simulated machine with state needs a reset()");
    return made;
  }();
  return part;
}

}  // namespace sim
