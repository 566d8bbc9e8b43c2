#!/usr/bin/env bash
# Sets up, checks the include rules of the layers, builds and runs the whole test suite: debug build,
# sanitizer build, the 32-bit ARM cross build with its tests under qemu, then 30 seconds of fuzzing
# per reader of outside bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "=== layers"
scripts/check-layers.sh
for preset in debug asan armhf; do
    echo "=== $preset build"
    start=$SECONDS
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    # As many tests at once as there are cores: the emulated build spends most of its time in tests.
    ctest --preset "$preset" -j "$(nproc)"
    echo "=== $preset done in $((SECONDS - start)) s"
    # The sanitizer and ARM trees take several gigabytes each; keep only the debug one for rebuilds.
    [ "$preset" = debug ] || rm -rf "build/$preset"
done
echo "=== fuzz build and runs"
start=$SECONDS
scripts/fuzz.sh
echo "=== fuzz done in $((SECONDS - start)) s"
