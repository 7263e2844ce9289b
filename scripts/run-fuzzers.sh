#!/bin/sh
# Runs the fuzz targets of a fuzz build for a number of seconds each:
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS [JOBS [NAME...]]
# JOBS targets run at once (default 1); the NAMEs choose targets (default all). Target fuzz_NAME
# starts from its seed corpus tests/fuzz/NAME and keeps what it learns in BUILD_DIR/fuzz-corpus/NAME
# (the checkout is never written). An input that crashes a target, or that takes longer than
# 10 s, is saved in BUILD_DIR/fuzz-crashes/NAME/; replay it with BUILD_DIR/bin/fuzz_NAME FILE.
# The runs made by each target are told at its end. The script fails when any target found one.
set -e
build=${1:?build directory}
seconds=${2:-60}
jobs=${3:-1}
[ $# -ge 3 ] && shift 3 || shift $#
cd "$(dirname "$0")/.."

names="$*"
if [ -z "$names" ]; then
    for target in "$build"/bin/fuzz_*; do
        [ -x "$target" ] && names="$names ${target##*/fuzz_}"
    done
fi

# One target's run; its outcome goes to BUILD_DIR/fuzz-NAME.status.
run_target() {
    name=$1
    corpus="$build/fuzz-corpus/$name"
    crashes="$build/fuzz-crashes/$name"
    mkdir -p "$corpus" "$crashes"
    seeds=""
    [ -d "tests/fuzz/$name" ] && seeds="tests/fuzz/$name"
    if "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" $seeds \
            >"$build/fuzz-$name.log" 2>&1; then
        echo ok >"$build/fuzz-$name.status"
    else
        echo failed >"$build/fuzz-$name.status"
    fi
}

running=0
for name in $names; do
    echo "== fuzz_$name for $seconds s"
    run_target "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait

failed=""
for name in $names; do
    if [ "$(cat "$build/fuzz-$name.status")" = ok ]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$name.log")
        echo "fuzz_$name: $runs runs in $seconds s, clean"
    else
        failed="$failed $name"
        echo "fuzz_$name found a crash:"
        tail -n 40 "$build/fuzz-$name.log"
    fi
done
if [ -n "$failed" ]; then
    echo "Fuzz targets that found a crash:$failed (inputs in $build/fuzz-crashes/)"
    exit 1
fi
