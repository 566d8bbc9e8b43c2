#!/usr/bin/env bash
# Instructions of a steady late frame, counted by callgrind (this machine has no hardware counters).
#   bench/late-frame-instructions.sh [BENCH_BINARY] [HOURS]
# BENCH_BINARY: a release build's bench (default build/release/bench/quenchola_bench). HOURS: how far
# the seeded scripted play goes before the frames are counted (default 10). The play is made once,
# natively, and kept in a folder per binary and hours (under /dev/shm or the temp folder); then the
# game goes on from it under callgrind, which counts only the measured frames (MeasuredLateFrames).
# Prints the frames, the instructions and the instructions per frame, and leaves callgrind's output
# file for callgrind_annotate.
set -euo pipefail
bench=${1:-build/release/bench/quenchola_bench}
hours=${2:-10}
root=/dev/shm
[ -d "$root" ] || root=${TMPDIR:-/tmp}
key=$(realpath "$bench" | md5sum | cut -c1-8)
dir="$root/quenchola-late-$key-$hours"
out="${CALLGRIND_OUT:-$root/callgrind.late-frames-$key.out}"
export QUENCHOLA_BENCH_LATE_DIR="$dir" QUENCHOLA_BENCH_LATE_HOURS="$hours"
if [ ! -f "$dir/bench-played-seconds" ]; then
    echo "playing $hours game hours into $dir" >&2
    "$bench" --benchmark_filter='^BM_LateFrames/' >/dev/null
fi
valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect='*MeasuredLateFrames*' \
    "$bench" --benchmark_filter='^BM_LateFrames/' --benchmark_format=json > "$out.json" 2>"$out.log"
frames=$(python3 -c 'import json,sys; print(int(json.load(open(sys.argv[1]))["benchmarks"][0]["frames"]))' "$out.json")
instructions=$(grep -m1 '^summary:\|^totals:' "$out" | awk '{print $2}')
echo "frames $frames instructions $instructions per_frame $((instructions / frames))"
