#!/bin/sh
# Installs what is missing, builds the game and runs it. Extra arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec build/veltra "$@"
