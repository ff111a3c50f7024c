#include "sim/SimClock.h"

#include <chrono>
#include <thread>

#include "sim/EventLog.h"
#include "sim/SimMachine.h"

namespace sim {

uint64_t SimClock::monotonicMs() const {
  if (!realTime_) return nowMs_;
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SimClock::sleep(uint32_t ms) {
  Log().add({Event::Kind::Sleep, ms});
  if (realTime_)
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  else
    nowMs_ += ms;
}

std::time_t SimClock::wallClock() const {
  if (realTime_) return std::time(nullptr);
  return wallStart_ + static_cast<std::time_t>(nowMs_ / 1000);
}

void SimClock::setWallClock(std::time_t t) { wallStart_ = t - static_cast<std::time_t>(nowMs_ / 1000); }

void SimClock::reset() { *this = SimClock(); }

SimClock& Clock() {
  return MachinePart<SimClock>();
}

}  // namespace sim
