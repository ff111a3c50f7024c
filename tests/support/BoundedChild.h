// Runs part of a test in a child process held to a CPU time and a memory limit, so that a test
// bounds what an input costs without looking at a clock. Past its CPU seconds the kernel ends the
// child (RLIMIT_CPU); past its memory its allocations fail (RLIMIT_AS, except under
// AddressSanitizer, whose shadow memory needs far more address space than the program uses),
// and its peak resident size is checked against the same bound in either build.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

struct ChildLimits {
  int cpuSeconds = 30;
  size_t memoryMb = 1024;
};

struct ChildOutcome {
  bool passed = false;  // the body returned true within both limits
  std::string what;     // otherwise why not, for the failure message
};

// `body` runs in the child; true is a pass. A body that throws (std::bad_alloc at the memory
// limit) fails.
ChildOutcome RunBounded(const ChildLimits& limits, const std::function<bool()>& body);

// How much the process's resident size rose above its size before `body` ran, at its highest
// (bytes), so that a test bounds what its body costs apart from what the process held already
// (a child of RunBounded starts with all its parent's memory). Nothing when the system does not
// tell (no /proc, or a peak that cannot be reset).
std::optional<size_t> PeakGrowth(const std::function<void()>& body);

}  // namespace testing_support
