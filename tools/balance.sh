#!/usr/bin/env bash
# The balance report: the built-in player (--autoplay, headless) over many seeds, in the career from
# a new save and in endless rounds of every difficulty, with a fresh ship and a fully upgraded one
# (cursor 1 with fire rate and health at level 5). Every run writes its per-second samples
# (--sample) and its final state (--dump-state); tools/balance-report.py sums them up into a
# Markdown report with charts drawn by build/chart.
#   tools/balance.sh [--seeds N] [--out DIR] [--build DIR] [--jobs N]
#                    [--career-minutes M] [--endless-minutes M]
# Defaults: 32 seeds, balance-report/, build/, one job per core, 30 and 15 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=32 out=balance-report build=build jobs=$(nproc) career=30 endless=15
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds=$2 ;;
    --out) out=$2 ;;
    --build) build=$2 ;;
    --jobs) jobs=$2 ;;
    --career-minutes) career=$2 ;;
    --endless-minutes) endless=$2 ;;
    *) echo "balance: unknown option $1 (see the head of $0)" >&2; exit 2 ;;
  esac
  [ $# -ge 2 ] || { echo "balance: $1 needs a value" >&2; exit 2; }
  shift 2
done
for n in "$seeds" "$jobs" "$career" "$endless"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "balance: \"$n\" is not a whole number above 0" >&2; exit 2; }
done
arena=$build/arena chart=$build/chart
for b in "$arena" "$chart"; do
  [ -x "$b" ] || { echo "balance: no $b (build it first: cmake --build $build)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s.%N)

# Saved progress in the store's own format: a header with the entry count and the CRC-32 of the
# body, then one "type value key" line per entry, sorted by key. Both ships have chosen their
# controls already (the first-start options panel is behind them).
python3 - "$work" <<'PY'
import struct, sys, zlib
def prefs(path, entries):
    body = "".join(f"{t} {v} {k}\n" for k, (t, v) in sorted(entries.items()))
    with open(path, "w") as f:
        f.write(f"arena-prefs 1 {len(entries)} {zlib.crc32(body.encode()):08x}\n{body}")
five = struct.pack(">f", 5.0).hex()
prefs(f"{sys.argv[1]}/fresh.prefs", {"firstInstallSave": ("i", 1)})
prefs(f"{sys.argv[1]}/upgraded.prefs", {"firstInstallSave": ("i", 1),
      "cur1FRSave": ("f", five), "cur1FRPriceSave": ("i", -1),
      "cur1HTSave": ("f", five), "cur1HTPriceSave": ("i", -1)})
PY

# One job a line: mode ship seed.
for seed in $(seq 1 "$seeds"); do
  for ship in fresh upgraded; do
    echo "career $ship $seed"
    for d in Extreme Hard Medium Easy; do echo "$d $ship $seed"; done
  done
done >"$work/jobs"

run_one() {
  local mode=$1 ship=$2 seed=$3
  local dir="$work/$mode-$ship-$seed"
  mkdir -p "$dir"
  cp "$work/$ship.prefs" "$dir/prefs.txt"
  local how=()
  if [ "$mode" = career ]; then
    how=(--scene Level01 --seconds $((career * 60)))
  else
    printf '0 click EndlessModeButton\n0.1 click %sButton\n' "$mode" >"$dir/input.txt"
    how=(--scene "Start Scene" --input "$dir/input.txt" --seconds $((endless * 60)))
  fi
  "$arena" --headless --autoplay --seed "$seed" --prefs "$dir/prefs.txt" "${how[@]}" \
    --sample "$dir/samples.tsv" --dump-state "$dir/state.json" 2>"$dir/log.txt" ||
    { echo "balance: run $mode $ship $seed failed:" >&2; cat "$dir/log.txt" >&2; return 255; }
}
export -f run_one
export work arena career endless
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$work/jobs"
runs=$(wc -l <"$work/jobs")
times >"$work/times"  # this shell's children: every run's CPU time
cpu=$(tail -1 "$work/times")
wall=$(python3 -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.1f}')" "$start" "$(date +%s.%N)")
python3 tools/balance-report.py --runs "$work" --out "$out" --chart "$chart" --seeds "$seeds" \
  --career-minutes "$career" --endless-minutes "$endless" --wall "$wall" --cpu "$cpu" --count "$runs"
echo "balance: $runs runs in ${wall} s; the report is $out/README.md"
