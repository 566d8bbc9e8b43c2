#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for FUZZ_SECONDS (30) from its checked-in seed corpus, all at once. Fails on any crash, hang,
# memory blow-up or sanitizer report; the input that did it is kept under build/<preset>/findings/.
# FUZZ_PRESET picks the tree: fuzz (the default) builds only the targets and the game's libraries;
# asan has them beside the sanitizer tests (scripts/test.sh fuzzes there, so the libraries compile once).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
preset=${FUZZ_PRESET:-fuzz}
build=build/$preset
corpus=tests/fuzz/corpus

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Build only.
[ -z "${FUZZ_SKIP_RUN:-}" ] || exit 0

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:handle_abort=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

rm -rf "$build/findings" "$build/logs"
mkdir -p "$build/findings" "$build/logs"
targets=()
for seeds in "$corpus"/*/; do
    targets+=("$(basename "$seeds")")
done

pids=()
for target in "${targets[@]}"; do
    binary="$build/tests/fuzz/fuzz_$target"
    [ -x "$binary" ] || { echo "fuzz: no target built for corpus $target" >&2; exit 1; }
    # New inputs go to a scratch corpus; the checked-in seeds stay as they are.
    work="$build/corpus/$target"
    mkdir -p "$work"
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$work" "$corpus/$target" >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log="$build/logs/$target.log"
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ "$status" -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:" "$log"; then
        failed=1
        echo "=== fuzz $target FAILED (exit $status) after ${runs:-?} executions; last lines of $log:"
        tail -n 60 "$log"
        ls "$build/findings" | sed -n "s|^$target-|  kept input: $build/findings/$target-|p"
    else
        printf '=== fuzz %-18s %8s executions in %s s\n' "$target" "${runs:-?}" "$seconds"
    fi
done
exit "$failed"
