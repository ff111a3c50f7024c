#include "support/BoundedChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string ChildCost::describe() const {
  std::ostringstream out;
  out << (exited ? "exit " : "signal ") << status << ", peak " << peakRssKb / 1024 << " MB, "
      << cpuMs << " ms of processor time";
  return out.str();
}

int64_t ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The child tells its resident memory at its start through a pipe: a forked child shares the
// test's pages but counts only some of them (not those of its libraries) as its own at first.
ChildCost RunForked(const std::function<int()>& body, const ChildLimits& limits) {
  std::fflush(nullptr);
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    const int64_t start = ResidentKb();
    if (write(channel[1], &start, sizeof start) != ssize_t(sizeof start)) _exit(4);
    close(channel[1]);
    SetLimit(RLIMIT_CPU, rlim_t(limits.cpuSeconds));
    if (!kAddressSanitizer && limits.addressSpaceMb > 0)
      SetLimit(RLIMIT_AS, rlim_t(limits.addressSpaceMb) << 20);
    int code = 3;
    try {
      code = body();
    } catch (...) {
    }
    std::fflush(nullptr);
    _exit(code);  // none of this process's exit handlers (test framework, leak check)
  }
  close(channel[1]);
  int64_t start = 0;
  const bool told = pid > 0 && read(channel[0], &start, sizeof start) == ssize_t(sizeof start);
  close(channel[0]);
  ChildCost cost;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !told) return cost;
  cost.exited = WIFEXITED(status);
  cost.status = cost.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  cost.peakRssKb = std::max<int64_t>(usage.ru_maxrss - start, 0);
  cost.cpuMs = Millis(usage.ru_utime) + Millis(usage.ru_stime);
  return cost;
}

bool ReadChildCost(const std::string& file, ChildCost& cost) {
  std::ifstream in(file);
  int exited = 0;
  if (!(in >> exited >> cost.status >> cost.peakRssKb >> cost.cpuMs)) return false;
  cost.exited = exited != 0;
  return true;
}

}  // namespace testing_support
