#!/usr/bin/env bash
# Sets up, checks the include rules of the layers, builds and runs the whole test suite: debug build,
# sanitizer build, the 32-bit ARM cross build with its tests under qemu, then 30 seconds of fuzzing
# per reader of outside bytes. The fuzz targets are built in the sanitizer tree (clang), which they
# share the game's libraries with.
#
# The phases overlap: while one build's tests run (their scripted plays leave most cores idle at the
# end), the next build compiles at a lower priority; the ARM tests, the longest, run beside the rest.
# Each test run's output is kept in build/<preset>-tests.log and printed once it is over.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "=== layers"
scripts/check-layers.sh

jobs=$(nproc)

build() {
    local preset=$1
    echo "=== $preset build"
    local start=$SECONDS
    cmake --preset "$preset" >/dev/null
    nice -n 5 cmake --build --preset "$preset"
    echo "=== $preset built in $((SECONDS - start)) s"
}

# Runs a build's tests in the background; `finish_tests <preset> [keep]` waits for them and prints their
# output, then drops the tree unless told to keep it.
declare -A tests_pids=()
start_tests() {
    local preset=$1
    mkdir -p build
    local log="build/$preset-tests.log"
    (
        start=$SECONDS
        status=0
        ctest --preset "$preset" -j "$jobs" >"$log" 2>&1 || status=$?
        echo "=== $preset tests done in $((SECONDS - start)) s (exit $status)" >>"$log"
        exit "$status"
    ) &
    tests_pids[$preset]=$!
}
finish_tests() {
    local preset=$1 keep=${2:-}
    local status=0
    wait "${tests_pids[$preset]}" || status=$?
    unset "tests_pids[$preset]"
    echo "=== $preset tests"
    cat "build/$preset-tests.log"
    # The sanitizer and ARM trees take gigabytes each; keep only the debug one for rebuilds.
    [ "$preset" = debug ] || [ -n "$keep" ] || rm -rf "build/$preset"
    [ "$status" -eq 0 ] || { echo "=== $preset tests FAILED" >&2; exit "$status"; }
}
# A failed build stops the run; tests still running in the background go with it.
stop_tests() {
    local pid
    for pid in "${tests_pids[@]}"; do pkill -P "$pid" 2>/dev/null || true; done
}
trap stop_tests EXIT

# The ARM tests under emulation take longest: they start second and run on beside the sanitizer
# build and its tests. The fuzzers run last, once the sanitizer tests are over.
build debug
start_tests debug
build armhf
finish_tests debug
start_tests armhf
build asan
start_tests asan
finish_tests asan keep
echo "=== fuzz runs"
start=$SECONDS
FUZZ_PRESET=asan scripts/fuzz.sh
echo "=== fuzz done in $((SECONDS - start)) s"
rm -rf build/asan
finish_tests armhf
echo "=== all done in $SECONDS s"
