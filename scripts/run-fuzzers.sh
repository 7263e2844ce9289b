#!/bin/sh
# Runs every fuzz target of a fuzz build for a number of seconds each:
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS
# Target fuzz_NAME starts from its seed corpus tests/fuzz/NAME and keeps what it learns in
# BUILD_DIR/fuzz-corpus/NAME (the checkout is never written). An input that crashes a target, or
# that takes longer than 10 s, is saved in BUILD_DIR/fuzz-crashes/NAME/; replay it with
# BUILD_DIR/bin/fuzz_NAME FILE. The script fails when any target found one.
set -e
build=${1:?build directory}
seconds=${2:-60}
cd "$(dirname "$0")/.."

failed=""
for target in "$build"/bin/fuzz_*; do
    [ -x "$target" ] || continue
    name=${target##*/fuzz_}
    corpus="$build/fuzz-corpus/$name"
    crashes="$build/fuzz-crashes/$name"
    mkdir -p "$corpus" "$crashes"
    seeds=""
    [ -d "tests/fuzz/$name" ] && seeds="tests/fuzz/$name"
    echo "== fuzz_$name for $seconds s"
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" $seeds \
            >"$build/fuzz-$name.log" 2>&1; then
        failed="$failed $name"
        tail -n 40 "$build/fuzz-$name.log"
    else
        grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz-$name.log" || true
    fi
done
if [ -n "$failed" ]; then
    echo "Fuzz targets that found a crash:$failed (inputs in $build/fuzz-crashes/)"
    exit 1
fi
