#!/usr/bin/env bash
# Formats the tracked C++ files (src/, tests/, bench/, tools/) with the style of .clang-format.
#   scripts/format.sh           rewrites every file that differs, in place (running it again
#                               changes nothing)
#   scripts/format.sh --check   changes nothing; names each file that differs with the number
#                               of its lines that would change, and exits 1 when any does
#   scripts/format.sh --diff    as --check, and prints the changes as a unified diff
# Needs Debian's clang-format (scripts/setup.sh --lint installs it). Another major version lays
# some lines out differently, so the check refuses to run with one; CLANG_FORMAT names the binary.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly wanted_major=14
mode=format
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  --diff) mode=diff ;;
  *) echo "usage: scripts/format.sh [--check | --diff]" >&2; exit 2 ;;
esac

tool=${CLANG_FORMAT:-clang-format}
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "format: $tool is not installed (scripts/setup.sh --lint installs it)" >&2
  exit 2
fi
version=$("$tool" --version)
major=$(sed -nE 's/.*version ([0-9]+)\..*/\1/p' <<<"$version")
if [ "$major" != "$wanted_major" ]; then
  if [ "$mode" = format ]; then
    echo "format: warning: $version; the style is kept with clang-format $wanted_major" >&2
  else
    echo "format: $version cannot check the style kept with clang-format $wanted_major" >&2
    exit 2
  fi
fi

files=()
# (a file deleted but not yet staged is still listed by git; there is nothing of it to format)
while IFS= read -r -d '' f; do [ -f "$f" ] && files+=("$f"); done < <(git ls-files -z -- '*.cpp' '*.cc' '*.h' '*.hpp')
[ ${#files[@]} -gt 0 ] || { echo "format: no tracked C++ files" >&2; exit 2; }

if [ "$mode" = format ]; then
  # -i rewrites a file only when its text changes.
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$tool" -i --style=file
  echo "format: ${#files[@]} files formatted"
  exit 0
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export tool out
# One line per file that differs, "removed added path", and its diff beside it; a file clang-format
# cannot read or format is an error, never a pass.
check_one() {
  local f=$1 key
  key=$(printf '%s' "$f" | tr '/' '%')
  if ! "$tool" --style=file "$f" >"$out/$key.new" 2>"$out/$key.err"; then
    echo "format: clang-format failed on $f: $(head -3 "$out/$key.err")" >&2
    return 1
  fi
  if ! cmp -s "$f" "$out/$key.new"; then
    diff -u --label "a/$f" --label "b/$f" "$f" "$out/$key.new" >"$out/$key.diff" || true
    # (the first two lines are the diff's header)
    printf '%s %s %s\n' "$(tail -n +3 "$out/$key.diff" | grep -c '^-')" "$(tail -n +3 "$out/$key.diff" | grep -c '^+')" \
      "$f" >"$out/$key.count"
  fi
  rm -f "$out/$key.new" "$out/$key.err"
}
export -f check_one
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'check_one "$0"'; then
  echo "format: the check could not run on every file" >&2
  exit 2
fi

shopt -s nullglob
counts=("$out"/*.count)
if [ ${#counts[@]} -eq 0 ]; then
  echo "format: all ${#files[@]} tracked C++ files follow .clang-format"
  exit 0
fi
if [ "$mode" = diff ]; then cat "$out"/*.diff; fi
sort -k3 "${counts[@]}" | awk '{printf "%s: %d lines would go, %d would come\n", $3, $1, $2}'
sort -k3 "${counts[@]}" | awk -v all="${#files[@]}" '{n++; r += $1; a += $2}
  END {printf "format: %d of %d tracked C++ files differ from .clang-format (%d lines would go, %d would come); scripts/format.sh rewrites them\n", n, all, r, a}'
exit 1
