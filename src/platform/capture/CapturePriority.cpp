#include "platform/capture/CapturePriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <cerrno>

namespace platform {

namespace {

// "Idle" is the lowest nice value rather than the idle class (SCHED_IDLE): a thread of the idle
// class gets no time at all while every processor is busy, so a capture's writer never reached
// its time limit there and stopping the capture waited for the writer without end. At nice 19
// it yields to every normal thread and still gets a small share.
constexpr int kIdleNice = 19;
constexpr int kHighNice = -10;
constexpr int kRealtimeNice = -20;

// The calling thread's nice value (setpriority with PRIO_PROCESS and 0 is per thread on Linux).
bool setNice(int nice) { return setpriority(PRIO_PROCESS, 0, nice) == 0; }

}  // namespace

bool SetThreadCapturePriority(CapturePriority priority) {
  sched_param param{};
  switch (priority) {
    case CapturePriority::Idle:
      return setNice(kIdleNice);
    case CapturePriority::Normal:
      return true;
    case CapturePriority::High:
      return setNice(kHighNice);
    case CapturePriority::Realtime:
      // A round-robin real-time thread: the writer blocks whenever it has nothing to do.
      param.sched_priority = 1;
      return pthread_setschedparam(pthread_self(), SCHED_RR, &param) == 0 ||
             setNice(kRealtimeNice);
  }
  return false;
}

RaisedThreadPriority::RaisedThreadPriority(CapturePriority priority) {
  if (priority != CapturePriority::High && priority != CapturePriority::Realtime) return;
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, 0);
  if (now == -1 && errno != 0) return;
  nice_ = now;
  changed_ = setNice(priority == CapturePriority::High ? kHighNice : kRealtimeNice);
  refused_ = !changed_;
}

RaisedThreadPriority::~RaisedThreadPriority() {
  if (changed_) setNice(nice_);
}

}  // namespace platform
