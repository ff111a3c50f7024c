#!/usr/bin/env bash
# Installs what is missing, builds vyx twice and runs the whole test suite in both builds:
#   - the optimised build (build-release/), the program as users run it, benchmarks included:
#     every test case runs in a process of its own;
#   - the build with the address and undefined-behaviour sanitizers (build-asan/): each test
#     program runs as 4 processes that share out its cases, since a process start costs much
#     under the sanitizers;
# warnings are errors in both. The tests draw in the fonts tests/fonts/fonts.conf names, whatever
# fonts the machine has. Then every fuzz target runs over its stored inputs and a fixed number of
# runs from a fixed seed (scripts/fuzz.sh regress), so that the same commit always gets the same
# verdict. VYX_JOBS sets the parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${VYX_JOBS:-$(nproc)}
export VYX_JOBS=$jobs
start=$(date +%s)
stage() { echo "== $1 ($(( $(date +%s) - start )) s)"; }

# Every test program finds the simulated machine and Qt's offscreen platform by itself; these
# say it for the programs ctest lists the cases of, too.
run_tests() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen VYX_SIM=1 ctest --output-on-failure -j "$jobs" \
    --timeout 300)
}

stage "optimised build"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYX_WERROR=ON \
  -DVYX_TESTS=ON -DVYX_TEST_SHARDS=0
cmake --build build-release -j "$jobs"

stage "tests (optimised build)"
run_tests build-release

stage "sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYX_WERROR=ON \
  -DVYX_SANITIZE=ON -DVYX_BENCH=OFF -DVYX_TEST_SHARDS=4
cmake --build build-asan -j "$jobs"

stage "tests (sanitizer build)"
run_tests build-asan

stage "fuzz targets as regressions"
bash scripts/fuzz.sh regress
stage "done"
