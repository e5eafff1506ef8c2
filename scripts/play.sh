#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DARENA_TESTS=OFF -DARENA_BENCH=OFF >/dev/null
cmake --build build --target arena -j"$(nproc)"
exec build/arena "$@"
