#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Timer.h"
#include "support/qt/EventWait.h"

using namespace gui;

namespace {

using test_support::RunUntil;

// Runs the event loop until a system timer of `ms` has fired twice: a running timer of a shorter
// interval would have fired by then, however slow the machine (Qt fires overdue timers in the
// order of their times).
void LetATimerOfFireTwice(int ms) {
  QTimer witness;
  witness.setTimerType(Qt::PreciseTimer);
  int ticks = 0;
  QObject::connect(&witness, &QTimer::timeout, [&] { ++ticks; });
  witness.start(ms);
  ASSERT_TRUE(RunUntil([&] { return ticks >= 2; }));
}

// The timers run on the simulated clock while it lives.
struct SimulatedTime {
  SimulatedTime() { TTimer::UseSimulatedTime(true); }
  ~SimulatedTime() { TTimer::UseSimulatedTime(false); }
};

}  // namespace

TEST(Timer, FiresWhenEnabledWithAnIntervalAndAHandler) {
  TTimer timer;
  int fired = 0;
  timer.SetInterval(10);
  EXPECT_FALSE(timer.Active());  // no handler yet
  timer.SetOnTimer([&](TTimer* sender) {
    EXPECT_EQ(sender, &timer);
    ++fired;
  });
  EXPECT_TRUE(timer.Active());
  EXPECT_TRUE(RunUntil([&] { return fired > 0; }));
}

TEST(Timer, IntervalZeroOrDisabledNeverFires) {
  struct Case {
    unsigned interval;
    bool enabled;
  } cases[] = {{0, true}, {10, false}};
  for (const Case& c : cases) {
    TTimer timer;
    int fired = 0;
    timer.SetEnabled(c.enabled);
    timer.SetInterval(c.interval);
    timer.SetOnTimer([&](TTimer*) { ++fired; });
    EXPECT_FALSE(timer.Active());
    LetATimerOfFireTwice(50);
    EXPECT_EQ(fired, 0) << c.interval << " " << c.enabled;
  }
}

TEST(Timer, ChangingIntervalOrEnabledStartsThePeriodAgain) {
  TTimer timer;
  timer.SetOnTimer([](TTimer*) {});
  EXPECT_EQ(timer.Interval(), 1000u);
  timer.SetInterval(60000);
  EXPECT_TRUE(timer.Active());
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Active());
  timer.SetInterval(0);
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.Active());  // interval 0 keeps it stopped
  timer.SetInterval(50);
  EXPECT_TRUE(timer.Active());
}

TEST(Timer, AHandlerCanStopItsTimer) {
  TTimer timer;
  int fired = 0;
  timer.SetInterval(5);
  timer.SetOnTimer([&](TTimer* t) {
    ++fired;
    t->SetEnabled(false);
  });
  EXPECT_TRUE(RunUntil([&] { return fired > 0; }));
  LetATimerOfFireTwice(20);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.Active());
}

// The action runs once, before the handler of whichever timer fires next, and may stop that
// timer: a stopped timer's handler is not called.
TEST(Timer, TheActionBeforeTheNextTickRunsOnceBeforeAnyHandler) {
  TTimer first, second;
  std::vector<std::string> calls;
  first.SetInterval(5);
  second.SetInterval(5);
  first.SetOnTimer([&](TTimer* t) {
    calls.push_back("first");
    t->SetEnabled(false);
  });
  second.SetOnTimer([&](TTimer* t) {
    calls.push_back("second");
    t->SetEnabled(false);
  });
  TTimer::RunBeforeNextTick([&] { calls.push_back("action"); });
  EXPECT_TRUE(RunUntil([&] { return calls.size() >= 3; }));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], "action");

  TTimer stopped;
  bool fired = false;
  stopped.SetInterval(5);
  stopped.SetOnTimer([&](TTimer*) { fired = true; });
  TTimer::RunBeforeNextTick([&] { stopped.SetEnabled(false); });
  LetATimerOfFireTwice(20);
  EXPECT_FALSE(fired);
}

// FireDue fires a timer only within a quarter of its interval of its time, starts its period
// again, and skips disabled timers and timers a handler destroyed on the way. On the simulated
// clock, which moves only as told (no timer's period ends on the way here).
TEST(Timer, FireDueFiresOnlyTimersNearlyDueAndStartsTheirPeriodAgain) {
  const SimulatedTime simulated;
  TTimer due, disabled;
  auto destroyed = std::make_unique<TTimer>();
  int fired = 0, firedDisabled = 0, firedDestroyed = 0;
  due.SetInterval(100);
  due.SetOnTimer([&](TTimer*) {
    ++fired;
    destroyed.reset();
  });
  destroyed->SetInterval(100);
  destroyed->SetOnTimer([&](TTimer*) { ++firedDestroyed; });
  disabled.SetInterval(100);
  disabled.SetOnTimer([&](TTimer*) { ++firedDisabled; });
  disabled.SetEnabled(false);

  TTimer::FireDue();
  EXPECT_EQ(fired, 0) << "100 ms away";
  TTimer::AdvanceSimulatedTime(74);
  TTimer::FireDue();
  EXPECT_EQ(fired, 0) << "26 ms away";
  TTimer::AdvanceSimulatedTime(1);
  TTimer::FireDue();
  EXPECT_EQ(fired, 1) << "due within 25 ms";
  EXPECT_EQ(firedDisabled, 0);
  EXPECT_TRUE(due.Active());
  TTimer::FireDue();
  EXPECT_EQ(fired, 1) << "its period started again";
  // Whichever of the two came first, the one destroyed fired at most before it went.
  EXPECT_LE(firedDestroyed, 1);
  EXPECT_FALSE(destroyed);
}

// On the simulated clock timers fire only as the clock is moved, in the order of their times;
// a period started again (Enabled off and on) counts from that moment.
TEST(Timer, OnTheSimulatedClockTimersFireInTheOrderOfTheirTimes) {
  std::vector<std::string> calls;
  TTimer fast, slow;
  auto simulated = std::make_unique<SimulatedTime>();
  fast.SetInterval(30);
  slow.SetInterval(50);
  fast.SetOnTimer([&](TTimer*) { calls.push_back("fast"); });
  slow.SetOnTimer([&](TTimer*) { calls.push_back("slow"); });
  LetATimerOfFireTwice(50);
  EXPECT_TRUE(calls.empty()) << "no system timer runs";
  TTimer::AdvanceSimulatedTime(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"fast", "slow", "fast", "fast", "slow"}));

  fast.SetEnabled(false);
  TTimer::AdvanceSimulatedTime(30);  // 10 ms left of slow's period
  slow.SetEnabled(false);
  slow.SetEnabled(true);
  calls.clear();
  TTimer::AdvanceSimulatedTime(49);
  EXPECT_TRUE(calls.empty());
  TTimer::AdvanceSimulatedTime(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"slow"}));
  fast.SetEnabled(true);
  simulated.reset();
  EXPECT_TRUE(fast.Active()) << "back on the system's timers";
}
