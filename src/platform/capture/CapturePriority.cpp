#include "platform/capture/CapturePriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <cerrno>

namespace platform {

namespace {

constexpr int kHighNice = -10;
constexpr int kRealtimeNice = -20;

// The calling thread's nice value (setpriority with PRIO_PROCESS and 0 is per thread on Linux).
bool setNice(int nice) { return setpriority(PRIO_PROCESS, 0, nice) == 0; }

}  // namespace

bool SetThreadCapturePriority(CapturePriority priority) {
  sched_param param{};
  switch (priority) {
    case CapturePriority::Idle:
      return pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0;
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
