#!/usr/bin/env bash
# The code checks CI runs after the tests: clang-tidy over src/ with the checks of .clang-tidy
# must report nothing, and every tracked C++ file must follow
# .clang-format (scripts/format.sh --check). Needs the compile commands of a configured build/
# (scripts/test.sh makes one; this script configures it when it is missing).
set -euo pipefail
cd "$(dirname "$0")/.."

# The format check: "on", a file that differs from .clang-format fails the checks ("off" only
# reports how many differ, for a change of the style that is not yet applied to the tree).
format_check=on
scripts/setup.sh --lint
[ -f build/compile_commands.json ] ||
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARENA_TESTS=ON -DARENA_BENCH=ON >/dev/null

log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "lint: clang-tidy over src/"
run-clang-tidy -p build -quiet -j"$(nproc)" "$PWD/src/" >"$log" 2>&1 || true
findings=$(sed "s/\x1b\[[0-9;]*m//g" "$log" | grep -E "^$PWD/src/.*: (warning|error):" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "lint: clang-tidy found $(printf '%s\n' "$findings" | wc -l) problems in src/" >&2
  exit 1
fi
if grep -qE '^(Error|error):|clang-tidy.*not found' "$log"; then
  grep -E '^(Error|error):' "$log" | head -5
  echo "lint: clang-tidy did not run cleanly" >&2
  exit 1
fi
echo "lint: clang-tidy reports nothing over the $(grep -c '"file": "'"$PWD"'/src/' build/compile_commands.json) files of src/"

case "$format_check" in
  on)
    echo "lint: clang-format over the tracked C++ files"
    scripts/format.sh --check ;;
  off)
    # Reported, never failed, until the switch above is on.
    status=0
    summary=$(scripts/format.sh --check 2>&1 | tail -1) || status=$?
    echo "lint: the format check is off (format_check in scripts/lint.sh); as it stands, ${summary#format: }"
    [ "$status" -le 1 ] ;;
  *) echo "lint: format_check is \"$format_check\"; it is on or off" >&2; exit 2 ;;
esac
