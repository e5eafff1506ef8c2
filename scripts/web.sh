#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) into build-web/site/: the page, the game's .js,
# .wasm and .data files, a web app manifest with icons drawn from the game's art, and a service
# worker that keeps every file for offline play. Everything comes from Debian's packages and
# source packages (built once into ~/.cache/arena-web); nothing is downloaded at build time.
#   scripts/web.sh            build the site
#   scripts/web.sh --serve    build, then serve it on every address of this machine, port 8080
#                             (PORT=NNNN to change), for a browser here or a phone on the network
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
case "${1:-}" in
  "") ;;
  --serve) serve=1 ;;
  *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
esac

scripts/setup.sh --web
. scripts/web-env.sh
prefix="$web_prefix"
scripts/web-deps.sh

# The icons come from the desktop build's art code.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target webicon -j"$(nproc)" >/dev/null

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
emmake cmake --build build-web -j"$(nproc)"

site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp build-web/arena.js build-web/arena.wasm build-web/arena.data "$site/"
cp web/index.html web/manifest.webmanifest "$site/"
build/webicon "$site"
# The service worker's cache is named after the build, so a new build replaces the old files.
version="$(cat "$site"/arena.* "$site"/index.html | sha256sum | cut -c1-16)"
sed "s/@VERSION@/$version/" web/sw.js >"$site/sw.js"
echo "web: site ready in $site ($(du -sh "$site" | cut -f1))"

if [ "$serve" -eq 1 ]; then
  exec node web/serve.js "$site" "${PORT:-8080}" 0.0.0.0
fi
