#!/bin/sh
# Installs the Debian packages the build and the tests need, when they are missing; with --bench
# also those of the benchmarks.
# Without the rights to install, it prints the one line to run instead.
set -e

# libclang-rt-dev: clang's runtime libraries, libFuzzer's among them (make fuzz).
packages="cmake ninja-build g++ clang libclang-rt-dev clang-format pkg-config libncurses-dev libgtest-dev \
libgmock-dev libbenchmark-dev libtomlplusplus-dev libcli11-dev tmux python3 python3-html5lib python3-markdown"
# Wanted but not needed: the browser tests are skipped without Chromium, and without pdftotext
# (poppler-utils) the print test leaves out whether a table is split across pages.
optional="chromium poppler-utils"
# hyperfine: for the whole-process benchmarks (bench/floors.sh) only; the tests never need it.
if [ "$1" = "--bench" ]; then
    packages="$packages hyperfine"
fi

missing_of() {
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            printf ' %s' "$p"
        fi
    done
}

missing=$(missing_of $packages)
missing_optional=$(missing_of $optional)

[ -z "$missing$missing_optional" ] && exit 0

if [ "$(id -u)" = 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root="sudo"
else
    if [ -n "$missing" ]; then
        echo "Missing packages:$missing"
        echo "Install them with: sudo apt-get install$missing$missing_optional"
        exit 1
    fi
    echo "Not installed:$missing_optional (their tests are skipped); to add them: sudo apt-get install$missing_optional"
    exit 0
fi

$as_root apt-get update -qq
if [ -n "$missing" ]; then
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
# One at a time, so that a package this system cannot have keeps none of the others out.
for p in $missing_optional; do
    if ! $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; then
        echo "Could not install $p: the tests that need it are skipped"
    fi
done
