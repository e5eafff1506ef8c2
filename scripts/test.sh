#!/usr/bin/env bash
# Sets up, builds everything and runs the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Tests and benchmarks on by name; scripts/play.sh builds the game alone in build-play/.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARENA_TESTS=ON -DARENA_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure --no-tests=error -j"$(nproc)"
