// Waiting for an event in a test: the event loop runs until what the test needs has happened (a
// frame arrived, a state was reached). The bound is a safety net against a test that would hang,
// never a measurement: a test passes however slow the machine is, up to it. Tests never wait
// for a time to pass.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace test_support {

// Long enough for the slowest machine under the sanitizers; short enough to end a hanging test.
constexpr int kEventBoundMs = 60000;

// Runs the event loop until `done` holds or `boundMs` have passed; says whether it holds.
inline bool RunUntil(const std::function<bool()>& done, int boundMs = kEventBoundMs) {
  const QDeadlineTimer bound(boundMs);
  while (!done() && !bound.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

// Calls `action` once, from whichever event loop runs (a nested one too), as soon as `ready`
// holds: a test's step that needs an event of the code under test, in place of a fixed delay.
class WhenReady {
public:
  WhenReady(std::function<bool()> ready, std::function<void()> action)
      : ready_(std::move(ready)), action_(std::move(action)) {
    poll_.callOnTimeout([this] {
      if (!ready_()) return;
      poll_.stop();
      action_();
    });
    poll_.start(5);
  }
  bool done() const { return !poll_.isActive(); }

private:
  std::function<bool()> ready_;
  std::function<void()> action_;
  QTimer poll_;
};

}  // namespace test_support
