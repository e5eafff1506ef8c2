#!/usr/bin/env bash
# Launch to the first presented frame, in milliseconds, for a game binary (default build/arena)
# in a window. Needs a display (run it under xvfb-run) and the preload built once:
#   cmake --build build --target first_present
#   xvfb-run -a -s "-screen 0 1280x720x24" tools/first-frame.sh [binary] [runs] [game options...]
# e.g. `tools/first-frame.sh build/arena 9 --scene "Start Scene"` for the menu's first frame, and
# SDL_AUDIODRIVER=dummy in the environment for a sound device where the display has none.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/arena}
runs=${2:-9}
shift $(($# < 2 ? $# : 2))
shim=$(pwd)/build/libfirst_present.so
prefs=$(mktemp)
trap 'rm -f "$prefs"' EXIT
for _ in $(seq "$runs"); do
  rm -f "$prefs"
  FIRST_PRESENT_START_NS=$(date +%s%N) FIRST_PRESENT_EXIT=1 LD_PRELOAD="$shim" \
    "$bin" --frames 1 --prefs "$prefs" "$@" 2>&1 >/dev/null | grep "first frame presented" | awk '{print $4}'
done | sort -g | awk '{a[NR] = $1} END {printf "launch to first presented frame: median %s ms (min %s, max %s, %d runs)\n", a[int((NR + 1) / 2)], a[1], a[NR], NR}'
