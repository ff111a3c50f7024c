// Simulated time: sleeps advance it at once instead of waiting, and are logged.
//
// When only the card is simulated, the card lives in real time: the clock then follows this
// computer's (setRealTime), and a sleep really waits (it is still logged).
#pragma once

#include <cstdint>
#include <ctime>

namespace sim {

class SimClock {
public:
  uint64_t monotonicMs() const;
  void sleep(uint32_t ms);          // logs the sleep and advances the clock (or waits)
  void advance(uint64_t ms) { nowMs_ += ms; }

  // Local wall-clock time: a settable start (seconds since the epoch, local) plus elapsed time;
  // in real time, this computer's time.
  std::time_t wallClock() const;
  void setWallClock(std::time_t t);

  // Follow this computer's clock (true) or keep simulated time (false, the default).
  void setRealTime(bool real) { realTime_ = real; }
  bool realTime() const { return realTime_; }

  void reset();

private:
  uint64_t nowMs_ = 0;
  std::time_t wallStart_ = 1767225600;  // 2026-01-01 00:00:00 UTC
  bool realTime_ = false;
};

SimClock& Clock();

}  // namespace sim
