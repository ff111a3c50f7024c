// vyx_bounded_run RESULT CPU_SECONDS ADDRESS_SPACE_MB PROGRAM [ARGUMENT...]
//
// Runs PROGRAM under RLIMIT_CPU (and RLIMIT_AS when ADDRESS_SPACE_MB is not 0) and writes how it
// ended and what it cost to RESULT: "exited status peak_kb cpu_ms". The program is started from
// this small process, so that its peak memory is its own and not that of the test that asked
// (a child's peak starts with what it shares with its parent).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s RESULT CPU_SECONDS ADDRESS_SPACE_MB PROGRAM [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  const rlim_t cpuSeconds = std::strtoul(argv[2], nullptr, 10);
  const rlim_t addressSpaceMb = std::strtoul(argv[3], nullptr, 10);
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit cpu{cpuSeconds, cpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit space{addressSpaceMb << 20, addressSpaceMb << 20};
    if (addressSpaceMb > 0) setrlimit(RLIMIT_AS, &space);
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
  const long cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
  std::fprintf(result, "%d %d %ld %ld\n", exited ? 1 : 0,
               exited ? WEXITSTATUS(status) : WTERMSIG(status), usage.ru_maxrss, cpuMs);
  std::fclose(result);
  return 0;
}
