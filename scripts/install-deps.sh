#!/bin/sh
# Installs the Debian packages the build and the tests need, when they are missing.
# Without the rights to install, it prints the one line to run instead.
set -e

packages="cmake ninja-build g++ clang clang-format pkg-config libncurses-dev libgtest-dev libgmock-dev \
libbenchmark-dev libtomlplusplus-dev libcli11-dev tmux"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && apt-get install -y -qq $missing
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo apt-get install -y -qq $missing
else
    echo "Missing packages:$missing"
    echo "Install them with: sudo apt-get install$missing"
    exit 1
fi
