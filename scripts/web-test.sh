#!/usr/bin/env bash
# Builds the web site (scripts/web.sh), serves it on localhost and runs the browser tests in
# tests/web/ with Playwright driving Debian's Chromium. Playwright (the npm package
# playwright-core, no browser download) is installed once into ~/.cache/arena-web/node.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web.sh
. scripts/web-env.sh
cache="$web_cache"
node_dir="$cache/node"
if [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  echo "web-test: installing playwright-core into $node_dir"
  mkdir -p "$node_dir"
  (cd "$node_dir" && { [ -f package.json ] || npm init -y >/dev/null; } && npm install --silent --no-audit --no-fund playwright-core@1)
fi

chromium_bin="${ARENA_CHROMIUM:-$(command -v chromium || true)}"
if [ -z "$chromium_bin" ]; then
  echo "web-test: chromium was not found (scripts/setup.sh --web installs it)" >&2
  exit 1
fi

log="$(mktemp)"
node web/serve.js build-web/site 0 127.0.0.1 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do grep -q '^serving' "$log" && break; sleep 0.05; done
url="$(sed -n 's/^serving .* at \(http[^ ]*\)$/\1/p' "$log")"
[ -n "$url" ] || { cat "$log" >&2; echo "web-test: the site server did not start" >&2; exit 1; }

ARENA_SITE="$url" ARENA_NODE_MODULES="$node_dir/node_modules" ARENA_CHROMIUM="$chromium_bin" \
  node --test --test-concurrency=1 tests/web/
