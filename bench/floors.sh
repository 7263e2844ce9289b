#!/bin/sh
# The programs measured as whole processes against their floors, and the ratios printed: each
# row runs the program and its floor in turn, ROUNDS times, a few runs of each a round, and gives
# the median of the rounds' ratios, so that the machine's drift between rounds cancels.
#
#   bench/floors.sh [BUILD] [ROUNDS] [ROWS]
#
# BUILD is a release build directory (default build); ROWS chooses some of: sheet profile
# resave keys idle (default all). Needs hyperfine and python3 (scripts/install-deps.sh --bench).
set -e

build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
rows=${3:-"sheet profile resave keys idle"}
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../data"
bin="$build/bin"
work=$(mktemp -d "${TMPDIR:-/tmp}/floors-XXXXXX")
trap 'rm -rf "$work"' EXIT

for tool in hyperfine python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh --bench"; exit 2; }
done

# The mean seconds of each command of one hyperfine call, one a line.
means() {
    python3 -c 'import json, sys
for r in json.load(open(sys.argv[1]))["results"]: print(r["mean"])' "$1"
}

# ratio NAME RUNS PROGRAM FLOOR: the median over the rounds of (program's mean / floor's mean).
ratio() {
    name=$1 runs=$2 program=$3 floor=$4
    : >"$work/ratios"
    round=0
    while [ "$round" -lt "$rounds" ]; do
        hyperfine -N -i --style none --warmup 1 --runs "$runs" --export-json "$work/run.json" \
            "$program" "$floor" >/dev/null 2>&1
        means "$work/run.json" | paste -sd' ' >>"$work/ratios"
        round=$((round + 1))
    done
    python3 -c 'import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
print("%-34s %8.2f ms against %8.2f ms  ratio %.2f x" % (sys.argv[2],
      1000 * statistics.median(r[0] for r in rows), 1000 * statistics.median(r[1] for r in rows),
      statistics.median(r[0] / r[1] for r in rows)))' "$work/ratios" "$name"
}

# A directory of COUNT designs: the sample designs in turn under numbered names, saved once by
# the program so that every later re-save leaves the same bytes.
designs_of() {
    count=$1 directory="$work/designs-$1"
    mkdir -p "$directory"
    set -- "$data"/designs/*.MTD
    k=0
    while [ "$k" -lt "$count" ]; do
        for sample in "$@"; do
            [ "$k" -lt "$count" ] || break
            cp "$sample" "$directory/$(printf 'D%07d.MTD' "$k")"
            k=$((k + 1))
        done
    done
    "$bin/motpost" --resave "$directory" >/dev/null || true
    echo "$directory"
}

for row in $rows; do
    case $row in
    sheet)
        ratio "geoscribe --sheet, against true" 20 \
            "$bin/geoscribe --sheet $data/systems/KORRIN.STM --seed 1" "true"
        ;;
    profile)
        ratio "motpost --profile, against cat" 20 \
            "$bin/motpost --profile $data/designs/JEEP.MTD" "cat $data/designs/JEEP.MTD"
        ;;
    resave)
        for count in 100 1000 10000; do
            directory=$(designs_of "$count")
            runs=$((2000 / count + 1))
            ratio "motpost --resave, $count designs" "$runs" \
                "$bin/motpost --resave $directory" "$bin/resave_floor $directory"
        done
        ;;
    keys)
        mkdir -p "$work/drive"
        cp "$data"/designs/* "$work/drive/"
        (cd "$work/drive" && DRIVE_A="$work/drive" XDG_RUNTIME_DIR="$work" START=P \
            python3 "$here/terminal_floor.py" keys $((rounds * 5)) \
            -- "$bin/motoria" JEEP.MTD -- less "$data/catalogue.toml")
        ;;
    idle)
        mkdir -p "$work/drive"
        cp "$data"/designs/* "$work/drive/"
        (cd "$work/drive" && DRIVE_A="$work/drive" XDG_RUNTIME_DIR="$work" START=P \
            python3 "$here/terminal_floor.py" idle 20 "Post-Design Menu" \
            -- "$bin/motoria" JEEP.MTD)
        ;;
    *)
        echo "unknown row $row (sheet profile resave keys idle)"
        exit 2
        ;;
    esac
done
