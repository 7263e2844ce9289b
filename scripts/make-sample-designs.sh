#!/bin/sh
# Writes the sample designs of data/designs again from their builder
# (tests/motpost/sample_designs.cpp), after a change to the builder, the catalogue or the rules.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target motpost_tests
MOTPOST_WRITE_SAMPLES=1 build/bin/motpost_tests --gtest_filter=SampleDesigns.AreThoseTheBuilderWrites
