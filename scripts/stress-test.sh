#!/usr/bin/env bash
# Runs the sanitizer build's test suite (build-asan/, as scripts/test.sh builds it) several times
# while every processor it runs on is kept busy by a process that only burns time, so that a test
# whose verdict depends on the machine's load shows itself. Prints each run's verdict and time;
# exits non-zero when any run failed. Each run's ctest output is kept in build-asan/stress/.
#
#   bash scripts/stress-test.sh [--runs N] [--cores N] [--jobs N] [--machine-fonts]
#
#   --runs N         runs of the suite (default 1)
#   --cores N        the suite and the hogs share processors 0..N-1 (taskset), one hog on each;
#                    default: every processor of this machine
#   --jobs N         tests run in parallel (ctest -j; default: the cores, at most 4)
#   --machine-fonts  the tests draw in every font this machine has, as the program does, in
#                    place of the few faces tests/fonts/fonts.conf pins them to: a test that then
#                    fails shows a font dependence before a user meets it
set -euo pipefail
cd "$(dirname "$0")/.."

runs=1
cores=$(nproc)
jobs=
fonts=pinned
usage() { sed -n '2,16s/^# \{0,1\}//p' "$0"; exit "${1:-0}"; }
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=${2:?}; shift 2 ;;
    --cores) cores=${2:?}; shift 2 ;;
    --jobs) jobs=${2:?}; shift 2 ;;
    --machine-fonts) fonts=machine; shift ;;
    -h|--help) usage 0 ;;
    *) echo "unknown option: $1" >&2; usage 2 >&2 ;;
  esac
done
for n in "$runs" "$cores" ${jobs:+"$jobs"}; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "not a positive number: $n" >&2; exit 2; }
done
all=$(nproc --all)
if [ "$cores" -gt "$all" ]; then
  echo "--cores $cores: this machine has $all processors" >&2
  exit 2
fi
jobs=${jobs:-$(( cores < 4 ? cores : 4 ))}
cpus="0-$(( cores - 1 ))"

if [ ! -f build-asan/CTestTestfile.cmake ]; then
  echo "no sanitizer build in build-asan/: build it first (bash scripts/test.sh does)" >&2
  exit 2
fi
command -v taskset >/dev/null || { echo "taskset (util-linux) is missing" >&2; exit 2; }

# One hog per processor, each held to its own; all of them go when the script ends, however.
hogs=()
stop_hogs() {
  for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${hogs[@]}"; do wait "$pid" 2>/dev/null || true; done
  hogs=()
}
trap stop_hogs EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for (( cpu = 0; cpu < cores; cpu++ )); do
  taskset -c "$cpu" yes >/dev/null &
  hogs+=($!)
done

mkdir -p build-asan/stress
# The test mains pin the fonts unless told to leave the machine's (tests/support/main).
machine_fonts=0
[ "$fonts" = machine ] && machine_fonts=1
echo "== $runs run(s) of the suite on processors $cpus (ctest -j $jobs), a hog on each," \
  "$fonts fonts"
failed=0
for (( run = 1; run <= runs; run++ )); do
  log=build-asan/stress/run-$run.log
  start=$(date +%s)
  if (cd build-asan && export VYX_TEST_MACHINE_FONTS=$machine_fonts && \
        QT_QPA_PLATFORM=offscreen VYX_SIM=1 \
        taskset -c "$cpus" ctest --timeout 300 -j "$jobs" --output-on-failure) >"$log" 2>&1; then
    verdict=passed
  else
    verdict=FAILED
    failed=$(( failed + 1 ))
  fi
  seconds=$(( $(date +%s) - start ))
  printf 'run %d/%d: %s in %dm%02ds (%s)\n' "$run" "$runs" "$verdict" $(( seconds / 60 )) \
    $(( seconds % 60 )) "$(grep -m1 'tests passed' "$log" || echo 'no summary')"
  if [ "$verdict" = FAILED ]; then
    sed -n '/The following tests FAILED/,$p' "$log"
    grep -E '^\[  FAILED  \]|Failure$' "$log" | sort -u | head -40 || true
  fi
done
echo "== $(( runs - failed )) of $runs run(s) passed; logs in build-asan/stress/"
[ "$failed" -eq 0 ]
