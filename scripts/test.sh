#!/usr/bin/env bash
# Sets up, checks the include rules of the layers, builds and runs the whole test suite: debug build,
# sanitizer build, the 32-bit ARM cross build with its tests under qemu, then 30 seconds of fuzzing
# per reader of outside bytes.
#
# The phases overlap: while one build's tests run (their scripted plays leave most cores idle at the
# end), the next build compiles at a lower priority. Each test run's output is kept in
# build/<preset>-tests.log and printed once it is over.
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

# Runs a build's tests in the background; `finish` waits for them and prints their output.
tests_pid=""
tests_preset=""
start_tests() {
    tests_preset=$1
    mkdir -p build
    local log="build/$tests_preset-tests.log"
    (
        start=$SECONDS
        status=0
        ctest --preset "$tests_preset" -j "$jobs" >"$log" 2>&1 || status=$?
        echo "=== $tests_preset tests done in $((SECONDS - start)) s (exit $status)" >>"$log"
        exit "$status"
    ) &
    tests_pid=$!
}
finish_tests() {
    [ -n "$tests_pid" ] || return 0
    local status=0
    wait "$tests_pid" || status=$?
    echo "=== $tests_preset tests"
    cat "build/$tests_preset-tests.log"
    # The sanitizer and ARM trees take gigabytes each; keep only the debug one for rebuilds.
    [ "$tests_preset" = debug ] || rm -rf "build/$tests_preset"
    tests_pid=""
    [ "$status" -eq 0 ] || { echo "=== $tests_preset tests FAILED" >&2; exit "$status"; }
}
# A failed build stops the run; tests still running in the background go with it.
trap '[ -z "$tests_pid" ] || pkill -P "$tests_pid" 2>/dev/null || true' EXIT

for preset in debug asan armhf; do
    build "$preset"
    finish_tests
    start_tests "$preset"
done
echo "=== fuzz build and runs"
start=$SECONDS
FUZZ_SKIP_RUN=1 nice -n 5 scripts/fuzz.sh
finish_tests
scripts/fuzz.sh
echo "=== fuzz done in $((SECONDS - start)) s"
