// The priority a capture runs at, the capture window's list: realtime, high, normal, idle. On
// Linux it is set per thread (idle: the lowest nice value, 19): the capture's own threads take it
// and end with the capture, so a lowered priority never outlives it; the GUI thread is raised for
// "High" and "Realtime" only and put back afterwards. Raising needs the CAP_SYS_NICE privilege or
// a nice limit (RLIMIT_NICE) that allows it; without, the thread keeps its priority.
#pragma once

namespace platform {

enum class CapturePriority { Realtime = 0, High = 1, Normal = 2, Idle = 3 };

// Gives the calling thread `priority`; false when the system refused.
bool SetThreadCapturePriority(CapturePriority priority);

// Raises the calling thread for "High" and "Realtime" while it lives, and puts back the priority
// it had; false from raised() when the system refused.
class RaisedThreadPriority {
public:
  explicit RaisedThreadPriority(CapturePriority priority);
  ~RaisedThreadPriority();
  RaisedThreadPriority(const RaisedThreadPriority&) = delete;
  RaisedThreadPriority& operator=(const RaisedThreadPriority&) = delete;

  bool refused() const { return refused_; }

private:
  int nice_ = 0;
  bool changed_ = false;
  bool refused_ = false;
};

}  // namespace platform
