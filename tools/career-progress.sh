#!/usr/bin/env bash
# How far a player gets in the career in 5 minutes of play, from a new save: the built-in player
# (--autoplay) and a scripted one that holds the pointer on the middle of the window and takes
# the next level (or a restart) every 2 s, each over three seeds. One line per run:
#   tools/career-progress.sh [binary]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/arena}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "0.5 pointer 640 360"
  echo "0.6 press"
  for t in $(seq 2 2 298); do
    echo "$t click NextLevelButton"
    echo "$t.05 click CareerRestartButton"
  done
} > "$work/centre.txt"
for player in autoplay held-centre; do
  for seed in 1 2 3; do
    run="$work/$player-$seed"
    mkdir "$run"
    if [ "$player" = autoplay ]; then how=(--autoplay); else how=(--input "$work/centre.txt"); fi
    "$bin" --headless --scene Level01 --frames 18000 --seed "$seed" --prefs "$run/prefs.txt" "${how[@]}" \
      --dump-state "$run/state.json" >/dev/null 2>&1
    python3 - "$player" "$seed" "$run/state.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[3]))["statics"]
levels, stats = s["LevelsScript"], s["StatsPanel"]
print(f"{sys.argv[1]:<12} seed {sys.argv[2]}: level {levels['currentLevelFloat']:g}, "
      f"{levels['killsNumPerGame']:g}/{levels['wantedKilledEnemiesNum']:g} kills into it, "
      f"{s['ScoresScript']['totalKillsNumber']:g} kills in all, {stats['totalLostsInt']} rounds lost")
PY
  done
done
