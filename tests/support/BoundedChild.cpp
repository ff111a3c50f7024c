#include "support/BoundedChild.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testing_support {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr int kPassed = 0, kFailed = 1, kThrew = 2;

void limit(int resource, rlim_t soft, rlim_t hard) {
  const struct rlimit bound { soft, hard };
  if (setrlimit(resource, &bound) != 0) _exit(kThrew);
}

[[noreturn]] void runChild(const ChildLimits& limits, const std::function<bool()>& body) {
  // Past the soft limit SIGXCPU ends the child; the hard limit, a little later, kills it.
  const rlim_t cpu = static_cast<rlim_t>(limits.cpuSeconds);
  limit(RLIMIT_CPU, cpu, cpu + 5);
  if (!kAddressSanitizer) {
    const rlim_t bytes = static_cast<rlim_t>(limits.memoryMb) << 20;
    limit(RLIMIT_AS, bytes, bytes);
  }
  int code = kThrew;
  try {
    code = body() ? kPassed : kFailed;
  } catch (...) {
  }
  std::fflush(stdout);
  _exit(code);  // no exit handlers and no leak check: they belong to the parent
}

std::string describe(int status, const ChildLimits& limits) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    if (signal == SIGXCPU || signal == SIGKILL)
      return "ran out of its " + std::to_string(limits.cpuSeconds) + " s of CPU time";
    return std::string("ended by signal ") + strsignal(signal);
  }
  if (WEXITSTATUS(status) == kFailed) return "its checks failed";
  return "it threw (out of memory at " + std::to_string(limits.memoryMb) + " MB?) or exited " +
         std::to_string(WEXITSTATUS(status));
}

// A "VmRSS:"-style line of /proc/self/status, in kilobytes; -1 when missing.
long statusKb(const char* field) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kb = -1;
  const size_t length = std::strlen(field);
  while (kb < 0 && std::fgets(line, sizeof line, status))
    if (std::strncmp(line, field, length) == 0) kb = std::atol(line + length);
  std::fclose(status);
  return kb;
}

}  // namespace

std::optional<size_t> PeakGrowth(const std::function<void()>& body) {
  // Resets the peak resident size to the present one.
  FILE* reset = std::fopen("/proc/self/clear_refs", "w");
  bool wasReset = reset && std::fputs("5", reset) >= 0;
  if (reset && std::fclose(reset) != 0) wasReset = false;
  const long before = statusKb("VmRSS:");
  body();
  const long peak = statusKb("VmHWM:");
  if (!wasReset || before < 0 || peak < before) return std::nullopt;
  return static_cast<size_t>(peak - before) << 10;
}

ChildOutcome RunBounded(const ChildLimits& limits, const std::function<bool()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) return {false, std::string("fork failed: ") + std::strerror(errno)};
  if (child == 0) runChild(limits, body);

  int status = 0;
  struct rusage usage {};
  pid_t done;
  while ((done = wait4(child, &status, 0, &usage)) < 0 && errno == EINTR) {
  }
  if (done != child) return {false, "lost the child"};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != kPassed) return {false, describe(status, limits)};
  const long peakMb = usage.ru_maxrss / 1024;  // kilobytes on Linux
  if (peakMb > static_cast<long>(limits.memoryMb))
    return {false, "peak resident size " + std::to_string(peakMb) + " MB, over its " +
                       std::to_string(limits.memoryMb) + " MB"};
  return {true, {}};
}

}  // namespace testing_support
