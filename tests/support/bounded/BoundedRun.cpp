// vyx-bounded-run RESULT CPU_SECONDS ADDRESS_SPACE_MB PROGRAM [ARGUMENT...]
//
// Runs PROGRAM under RLIMIT_CPU (and RLIMIT_AS when ADDRESS_SPACE_MB is not 0) and writes how it
// ended and what it cost to RESULT: "exited status peak_kb cpu_ms". The program is started from
// this small process, so that its peak memory is its own and not that of the test that asked.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/BoundedChild.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s RESULT CPU_SECONDS ADDRESS_SPACE_MB PROGRAM [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  const long cpuSeconds = std::strtol(argv[2], nullptr, 10);
  const long addressSpaceMb = std::strtol(argv[3], nullptr, 10);
  const pid_t pid = fork();
  if (pid == 0) {
    testing_support::SetLimit(RLIMIT_CPU, rlim_t(cpuSeconds));
    if (addressSpaceMb > 0) testing_support::SetLimit(RLIMIT_AS, rlim_t(addressSpaceMb) << 20);
    execv(argv[4], argv + 4);
    std::perror(argv[4]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 1;
  FILE* result = std::fopen(argv[1], "w");
  if (!result) return 1;
  const bool exited = WIFEXITED(status);
  std::fprintf(result, "%d %d %ld %lld\n", exited ? 1 : 0,
               exited ? WEXITSTATUS(status) : WTERMSIG(status), usage.ru_maxrss,
               static_cast<long long>(testing_support::Millis(usage.ru_utime) +
                                      testing_support::Millis(usage.ru_stime)));
  std::fclose(result);
  return 0;
}
