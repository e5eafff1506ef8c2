#!/usr/bin/env bash
# Lays out the web site from a finished web build (scripts/web.sh runs it): the game's .js, .wasm
# and .data under names that carry their content's hash (a browser keeps them for good), the page
# that names them and the files it keeps for offline play, build.json (the newest build, which
# pages already out there look for at each start), the service worker that serves the kept files,
# the web app manifest with icons and screenshots drawn by the desktop build, and a brotli and a
# gzip copy of every compressible file for web/serve.js.
#   scripts/web-site.sh [SITE_FOLDER]     (default build-web/site)
#   ARENA_WEB_STAMP=text                  a label mixed into the build's identity (two builds of
#                                         the same sources with different labels are two versions)
set -euo pipefail
cd "$(dirname "$0")/.."
site="${1:-build-web/site}"
for f in build-web/arena.js build-web/arena.wasm build-web/arena.data build/webicon build/arena; do
  [ -e "$f" ] || { echo "web-site: $f is missing (scripts/web.sh builds it)" >&2; exit 1; }
done

rm -rf "$site"
mkdir -p "$site"
hash16() { sha256sum "$@" | cut -c1-16; }
declare -A named
for ext in js wasm data; do
  name="arena.$(hash16 "build-web/arena.$ext").$ext"
  cp "build-web/arena.$ext" "$site/$name"
  named[$ext]="$name"
done
build="$(printf '%s %s %s %s' "${named[js]}" "${named[wasm]}" "${named[data]}" "${ARENA_WEB_STAMP:-}" | hash16)"
sed -e "s/@ARENA_JS@/${named[js]}/g" -e "s/@ARENA_WASM@/${named[wasm]}/g" -e "s/@ARENA_DATA@/${named[data]}/g" \
  -e "s/@BUILD@/$build/g" web/index.html >"$site/index.html"
cp web/manifest.webmanifest "$site/"
build/webicon "$site"

# The install dialog's pictures: ten seconds of an endless round played by the built-in player, at a
# phone's shape (844x390 CSS pixels at ratio 2) and a wide one.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for shot in "phone 1688x780" "wide 1280x720"; do
  read -r label size <<<"$shot"
  build/arena --headless --size "$size" --scene EndlessMode --frames 600 --seed 3 --autoplay --no-adverts \
    --prefs "$work/prefs-$label.txt" --screenshot "$site/screenshot-$label.png" >/dev/null
done

# What a page keeps for offline play, and the newest build for the pages already out there.
kept=("index.html" "${named[js]}" "${named[wasm]}" "${named[data]}" manifest.webmanifest icon-192.png)
list="$(printf '"%s", ' "${kept[@]}")"
list="[${list%, }]"
sed -i "s/@FILES@/$list/" "$site/index.html"
printf '{"build": "%s", "files": %s}\n' "$build" "$list" >"$site/build.json"
cp web/sw.js "$site/sw.js"

node web/precompress.js "$site" | tail -n 1
echo "web: site ready in $site, build $build ($(du -sh --exclude='*.br' --exclude='*.gz' "$site" | cut -f1) before compression)"
