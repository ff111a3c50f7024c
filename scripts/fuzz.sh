#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# them in one of two ways:
#
#   scripts/fuzz.sh regress [TARGET...]   every stored input of fuzz/corpus/<name> and
#                                         fuzz/regressions/<name>, then FUZZ_RUNS (default 2000,
#                                         or the count in the target's <name>.runs) mutations
#                                         from seed 1: the same commit, the same verdict.
#   scripts/fuzz.sh SECONDS [TARGET...]   a random campaign of SECONDS per target; a finding is
#                                         written to fuzz/regressions/<name>/ and the run fails.
#
# A target's source is fuzz/<folder>/<name>.cpp, in the folder of the src/ unit it fuzzes; its
# companions <name>.limits and <name>.runs sit beside it, and its stored inputs are kept by name.
# Without TARGET names every target is run. The test command runs `regress`.
#
# Both ways hold every input to a time and memory limit (libFuzzer's -timeout, seconds, and
# -rss_limit_mb, which also bounds a single allocation): an input past either is a finding. A
# target sets its own limits, and its longest input (-max_len, bytes), in its <name>.limits:
# libFuzzer flags, one a line, '#' starts a comment; they override the defaults below.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-regress}
shift || true
jobs=${VYX_JOBS:-$(nproc)}

# The targets' sources; the stored inputs are none.
sources() {
  find fuzz -name '*.cpp' -not -path 'fuzz/corpus/*' -not -path 'fuzz/regressions/*' | sort
}
[ -n "$(sources)" ] || { echo "no fuzz targets"; exit 0; }
cmake -S . -B build-fuzz -G Ninja -DVYX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  while IFS= read -r src; do targets+=("$(basename "$src" .cpp)"); done < <(sources)
fi

# Generous next to what any input of ours needs, even on a loaded machine (the time is counted
# on the wall clock), and far below what a reader that grows with the square of its input takes.
default_limits=(-timeout=60 -rss_limit_mb=2048)

# The file beside target $1's source with extension $2 (it may not exist).
companion() {
  local src
  src=$(sources | grep "/$1\.cpp$" || true)
  echo "${src%.cpp}.$2"
}

# The flags of the target's <name>.limits, one a line.
target_limits() {
  local file line
  file=$(companion "$1" limits)
  [ -f "$file" ] || return 0
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [ -n "$line" ] && echo "$line"
  done <"$file"
}

export QT_QPA_PLATFORM=offscreen VYX_SIM=1
failed=()
for name in "${targets[@]}"; do
  bin=./build-fuzz/bin/fuzz_$name
  [ -x "$bin" ] || { echo "no fuzz target $name"; exit 2; }
  mkdir -p "fuzz/regressions/$name"
  work=$(mktemp -d)
  inputs=()
  [ -d "fuzz/corpus/$name" ] && inputs+=("$PWD/fuzz/corpus/$name")
  inputs+=("$PWD/fuzz/regressions/$name")
  mapfile -t limits < <(target_limits "$name")
  limits=("${default_limits[@]}" "${limits[@]}")
  if [ "$mode" = regress ]; then
    # A target whose inputs are slow to run names a smaller run count in its <name>.runs.
    runs=${FUZZ_RUNS:-2000}
    runs_file=$(companion "$name" runs)
    [ -f "$runs_file" ] && runs=$(cat "$runs_file")
    # New inputs go to the scratch folder named first; the stored ones are only read.
    args=(-seed=1 -runs="$runs" "-artifact_prefix=/tmp/vyx-fuzz-$name-")
    echo "fuzz $name: stored inputs and $runs runs from seed 1 (${limits[*]})"
  else
    args=(-max_total_time="$mode" "-artifact_prefix=$PWD/fuzz/regressions/$name/")
    echo "fuzz $name: ${mode}s campaign (${limits[*]})"
  fi
  if ! "$bin" "${args[@]}" "${limits[@]}" -print_final_stats=1 "$work" "${inputs[@]}" >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    failed+=("$name")
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/log" | tr '\n' ' '
    echo
  fi
  rm -rf "$work"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}"
  exit 1
fi
