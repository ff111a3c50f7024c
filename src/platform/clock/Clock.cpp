#include "platform/clock/Clock.h"

#include <chrono>
#include <thread>

#include "platform/environment/Environment.h"
#include "sim/SimClock.h"

namespace platform {

void StartClock() {
  if (CardSimulated() && !MachineSimulated()) sim::Clock().setRealTime(true);
}

void SleepMs(uint32_t ms) {
  if (MachineSimulated()) {
    sim::Clock().sleep(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t MonotonicMs() {
  if (MachineSimulated()) return sim::Clock().monotonicMs();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::tm LocalTimeNow() {
  std::time_t t = MachineSimulated() ? sim::Clock().wallClock() : std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

}  // namespace platform
