// This process's resident memory, now and at its peak, so that a test can bound what one piece of
// work adds (in a child of RunBounded, whose peak starts with what it shares with the test).
#pragma once

#include <cstdint>

namespace testing_support {

// The resident memory now, in KB.
int64_t ResidentKb();
// The largest resident memory so far, in KB.
int64_t PeakResidentKb();

}  // namespace testing_support
