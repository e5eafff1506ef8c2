#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) into build-web/site/: the page, the game's .js,
# .wasm and .data files, a web app manifest with icons and screenshots drawn by the game, and a
# service worker that keeps every file for offline play, each file also precompressed (brotli,
# gzip); see scripts/web-site.sh. Everything comes from Debian's packages and source packages
# (built once into ~/.cache/arena-web); nothing is downloaded at build time.
#   scripts/web.sh            build the site
#   scripts/web.sh --serve    build, then serve it on every address of this machine, over http on
#                             port 8080 and over https on 8443 (PORT=NNNN, HTTPS_PORT=NNNN to
#                             change) with a certificate made here (scripts/web-cert.sh), for a
#                             browser here or a phone on the network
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

# The icons and the install screenshots come from the desktop build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target webicon arena -j"$(nproc)" >/dev/null

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
emmake cmake --build build-web -j"$(nproc)"

site=build-web/site
scripts/web-site.sh "$site"

if [ "$serve" -eq 1 ]; then
  scripts/web-cert.sh "$web_cache/tls"
  exec node web/serve.js "$site" "${PORT:-8080}" 0.0.0.0 --https "${HTTPS_PORT:-8443}" --tls "$web_cache/tls"
fi
