#!/bin/sh
# Makes the sample designs of data/designs again from their texts (data/designs/*.toml) through
# the program's own import and save: each design file, its profile (with the notes beside it) and
# the description list. Run it after a change to a text, the catalogue or the rules; the test
# SampleDesigns.AreWhatTheirTextsGive checks that the shipped files are what the texts give.
set -e
cd "$(dirname "$0")/.."
# The build directory of `make` (BUILD), configured as `make build` does when it is not yet.
build=${BUILD:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target motpost
# The profiles carry the day the samples were first written, 31 Dec 2026, so that they stay as
# they are from day to day.
SOURCE_DATE_EPOCH=1798675200
export SOURCE_DATE_EPOCH
rm -f data/designs/DESCRIPT.ION
for text in $(LC_ALL=C ls data/designs/*.toml); do
    status=0
    "$build/bin/motpost" --catalogue data/catalogue.toml --import "$text" || status=$?
    # Status 1: saved, but the design does not fit (the overloaded hauler is meant not to).
    if [ "$status" -gt 1 ]; then
        exit "$status"
    fi
done
