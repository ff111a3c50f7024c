// The signals that end the program, seen from outside: a child process installs the handlers and
// is sent signals; what it did is read from its exit status and from a pipe.
#include "platform/signals/TerminationSignals.h"
#include "support/qt/EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

int witness = -1;  // the child's end of the pipe

void tellWitness() noexcept {
  const char byte = 'E';
  [[maybe_unused]] ssize_t n = write(witness, &byte, 1);
}

std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  return "status " + std::to_string(status);
}

// What the child does after installing the handlers with an emergency action that writes 'E'.
enum class Then {
  RunLoop,          // one signal, then the event loop: the shut-down exits with 7
  NoLoop,           // two signals without an event loop in between: the second ends it
  SignalWhileShut,  // a second signal while the shut-down runs (it may wait at a box) ends it
  Ignored,          // SIGHUP ignored before: it stays ignored
};

[[noreturn]] void child(Then then) {
  if (then == Then::Ignored) signal(SIGHUP, SIG_IGN);
  platform::SetTerminationEmergency(tellWitness);
  platform::InstallTerminationSignals([then] {
    if (then == Then::SignalWhileShut) raise(SIGTERM);
    _exit(7);
  });
  switch (then) {
    case Then::RunLoop:
    case Then::SignalWhileShut: {
      raise(SIGTERM);
      QEventLoop loop;
      // The handler ends the process from the loop's first pass; the bound only ends a child
      // whose handler never ran.
      QTimer::singleShot(test_support::kEventBoundMs, &loop, &QEventLoop::quit);
      loop.exec();
      _exit(3);
    }
    case Then::NoLoop:
      raise(SIGINT);
      raise(SIGINT);
      _exit(4);
    case Then::Ignored:
      raise(SIGHUP);
      _exit(5);
  }
  _exit(6);
}

struct Case {
  const char* what;
  Then then;
  std::string ended;
  std::string witnessed;
};

TEST(TerminationSignals, TheFirstSignalShutsDownInOrderAndASecondOneEndsAtOnce) {
  const Case cases[] = {
      {"the shut-down runs on the GUI thread", Then::RunLoop, "exit 7", ""},
      {"a second signal before the GUI thread answers", Then::NoLoop,
       "signal " + std::to_string(SIGINT), "E"},
      {"a second signal during the shut-down", Then::SignalWhileShut,
       "signal " + std::to_string(SIGTERM), "E"},
      {"an ignored signal", Then::Ignored, "exit 5", ""},
  };
  for (const Case& c : cases) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      witness = fds[1];
      child(c.then);
    }
    close(fds[1]);
    char buffer[8] = {};
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(howItEnded(status), c.ended) << c.what;
    EXPECT_EQ(std::string(buffer, got > 0 ? size_t(got) : 0), c.witnessed) << c.what;
  }
}

}  // namespace
