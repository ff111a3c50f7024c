// Time and sleeping. With the whole machine simulated, time is simulated: a sleep returns at
// once and advances the clock, so tests of code that waits run in no time and see every wait.
// Otherwise it is this computer's time, also for a simulated card.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Puts the simulated card on this computer's clock when only the card is simulated. Called once
// at start-up, before the card is opened.
void StartClock();

void SleepMs(uint32_t ms);
uint64_t MonotonicMs();

// The local date and time now.
std::tm LocalTimeNow();

}  // namespace platform
