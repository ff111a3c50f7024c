// Work run in a child process under limits on processor time and memory, with what it cost: how
// it ended, how much memory it took at its peak and how much processor time it used. Tests bound
// the cost of a load with it instead of timing anything.
#pragma once

#include <sys/resource.h>
#include <sys/time.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct ChildLimits {
  // RLIMIT_CPU: past it the child is ended by SIGXCPU.
  int cpuSeconds = 120;
  // RLIMIT_AS, where the build allows it (AddressSanitizer reserves terabytes of address space
  // for itself; there the peak below is all that bounds the memory). 0: none.
  int addressSpaceMb = 4096;
};

struct ChildCost {
  bool exited = false;    // by exit, not by a signal
  int status = -1;        // the exit code, or the signal that ended it
  int64_t peakRssKb = 0;  // the peak resident memory; for a forked child what it added
  int64_t cpuMs = 0;      // user and system time

  bool succeeded() const { return exited && status == 0; }
  // "exit 0, peak 12 MB, 340 ms of processor time", for failure messages.
  std::string describe() const;
};

// True in the sanitizer build, whose memory figures are several times a plain build's.
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// Runs `body` in a forked child (its result is the exit code; an exception is exit code 3). The
// peak counts only what the child added to its memory after the fork.
ChildCost RunForked(const std::function<int()>& body, const ChildLimits& limits = {});

// The resident memory of this process now, in KB.
int64_t ResidentKb();

// Reads what the bounded runner (tests/support/bounded) wrote: "exited status peak_kb cpu_ms".
bool ReadChildCost(const std::string& file, ChildCost& cost);

// For the child and the runner: a limit on this process (and what it starts), and a time of
// the resource usage in milliseconds.
inline void SetLimit(int resource, rlim_t value) {
  const rlimit r{value, value};
  setrlimit(resource, &r);
}
inline int64_t Millis(const timeval& t) { return int64_t(t.tv_sec) * 1000 + t.tv_usec / 1000; }

}  // namespace testing_support
