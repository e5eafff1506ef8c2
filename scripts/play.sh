#!/usr/bin/env bash
# Sets up, builds an optimised game in build-play/ (the tests build in build/) and starts it in a
# window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DARENA_TESTS=OFF -DARENA_BENCH=OFF >/dev/null
cmake --build build-play --target arena -j"$(nproc)"
exec build-play/arena "$@"
