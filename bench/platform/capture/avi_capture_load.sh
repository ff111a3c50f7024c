#!/usr/bin/env bash
# The AVI capture benchmark (bench_avi_capture's BM_Capture: 768 x 576, 25 frames a second, raw
# and Motion JPEG, 44.1 kHz stereo sound) on a machine whose other cores are busy: one busy
# process per core but one, at normal priority, as `stress --cpu N` makes them. Each binary given
# runs in turn under the same load, so that a build of today's code and one of an earlier commit
# are compared in one run:
#
#   bash bench/platform/capture/avi_capture_load.sh build-release/bin/bench_avi_capture \
#     [/tmp/base/bench_avi_capture]
#
# VYX_BENCH_AVI_SECONDS sets each capture's length (default 20 here); VYX_BENCH_LOAD the number of
# busy processes (default: the cores less one). Counters: frames, dropped (goal 0), processor
# time per frame.
set -euo pipefail
[ $# -ge 1 ] || { sed -n 2,14p "$0"; exit 2; }
export VYX_BENCH_AVI_SECONDS=${VYX_BENCH_AVI_SECONDS:-20}
busy=${VYX_BENCH_LOAD:-$(( $(nproc) - 1 ))}

pids=()
stop_load() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop_load EXIT
for ((i = 0; i < busy; i++)); do
  ( while :; do :; done ) &
  pids+=($!)
done
echo "load: $busy busy processes on $(nproc) cores"

for bin in "$@"; do
  echo "== $bin"
  "$bin" --benchmark_filter='BM_Capture' --benchmark_counters_tabular=true
done
