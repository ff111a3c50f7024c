#include "platform/signals/TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Where the orderly shut-down stands: nothing asked; asked through the pipe, not yet taken up
// by the GUI thread; taken up (it runs, or waits for a capture to finish). A signal in either of
// the last two ends the program at once.
enum State : int { kIdle, kRequested, kStarted };

std::atomic<int> state{kIdle};
std::atomic<bool> orderly{false};
std::atomic<TerminationEmergency> emergency{nullptr};
int wakeUp[2] = {-1, -1};  // the self-pipe: the handler writes, the GUI thread reads

struct sigaction previous[kSignalCount] = {};
bool installed[kSignalCount] = {};
bool handlersIn = false;

std::function<void()>& shutDownAction() {
  static std::function<void()> action;
  return action;
}

QPointer<QSocketNotifier>& notifier() {
  static QPointer<QSocketNotifier> watcher;
  return watcher;
}

// The first signal asks the GUI thread. Any later one (or one with nobody to ask) ends the
// program now, after the emergency action: whether the GUI thread has not taken up the first or
// its shut-down does not get to the end (it waits at a box nobody answers, or it hangs), the
// sender means it.
void onSignal(int sig) {
  const int savedErrno = errno;
  if (orderly.load()) {
    int expected = kIdle;
    if (state.compare_exchange_strong(expected, kRequested)) {
      const char byte = 1;
      [[maybe_unused]] ssize_t written = write(wakeUp[1], &byte, 1);
      errno = savedErrno;
      return;
    }
  }
  if (TerminationEmergency action = emergency.exchange(nullptr)) action();
  for (int i = 0; i < kSignalCount; ++i)
    if (kSignals[i] == sig) sigaction(sig, &previous[i], nullptr);
  // Blocked until this handler returns; then it meets the handler before ours or its default.
  raise(sig);
  errno = savedErrno;
}

// A signal the program was started with ignored (nohup) is left ignored.
void installHandlers() {
  if (handlersIn) return;
  struct sigaction action {};
  action.sa_handler = onSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    installed[i] = previous[i].sa_handler != SIG_IGN;
    if (installed[i]) sigaction(kSignals[i], &action, nullptr);
  }
  handlersIn = true;
}

void removeHandlersIfUnused() {
  if (!handlersIn || orderly.load() || emergency.load()) return;
  for (int i = 0; i < kSignalCount; ++i)
    if (installed[i]) sigaction(kSignals[i], &previous[i], nullptr);
  handlersIn = false;
}

// On the GUI thread, woken by the pipe.
void takeUpShutDown() {
  char bytes[16];
  while (read(wakeUp[0], bytes, sizeof bytes) > 0) {
  }
  int expected = kRequested;
  if (!state.compare_exchange_strong(expected, kStarted)) return;
  if (shutDownAction()) shutDownAction()();
}

bool openPipe() {
  if (wakeUp[0] >= 0) return true;
  return pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) == 0;
}

}  // namespace

void InstallTerminationSignals(std::function<void()> shutDown) {
  shutDownAction() = std::move(shutDown);
  if (!openPipe()) return;  // no pipe: the signals keep their default action
  if (!notifier()) {
    notifier() = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier().data(), &QSocketNotifier::activated, [] { takeUpShutDown(); });
  }
  state = kIdle;
  orderly = true;
  installHandlers();
}

void RemoveTerminationSignals() {
  orderly = false;
  delete notifier().data();
  shutDownAction() = nullptr;
  state = kIdle;
  removeHandlersIfUnused();
}

void SetTerminationEmergency(TerminationEmergency action) {
  emergency = action;
  if (action)
    installHandlers();
  else
    removeHandlersIfUnused();
}

}  // namespace platform
