#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, when they are missing.
# Runs apt-get directly as root, through sudo otherwise. Safe to run again: it installs nothing
# that is already there.
#   scripts/setup.sh          the desktop game and its tests
#   scripts/setup.sh --web    also the web build and its browser tests (emscripten, Debian's
#                             source packages, chromium, npm, fonttools to cut the fonts down,
#                             openssl for the local server's certificate)
#   scripts/setup.sh --lint   also the code checks (clang-tidy, clang-format)
set -euo pipefail

web=0
lint=0
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    --lint) lint=1 ;;
    *) echo "usage: scripts/setup.sh [--web] [--lint]" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  fonts-dejavu-core
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth time
  python3
)
[ "$lint" -eq 1 ] && packages+=(clang-tidy clang-format)
if [ "$web" -eq 1 ]; then
  packages+=(emscripten dpkg-dev chromium fonttools openssl)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The web build compiles the SDL family from Debian's source packages: apt needs their index.
need_sources=0
if [ "$web" -eq 1 ] && ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
  need_sources=1
fi

if [ ${#missing[@]} -eq 0 ] && [ "$need_sources" -eq 0 ]; then
  echo "setup: all ${#packages[@]} required packages are already installed."
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

if [ "$need_sources" -eq 1 ]; then
  # The archives this machine already uses for binary packages, for source packages too.
  echo "setup: adding the source package index (deb-src) of this machine's archives, for the web build"
  src_list="$(
    shopt -s nullglob
    for f in /etc/apt/sources.list.d/*.sources; do
      [ "$(basename "$f")" = arena-src.sources ] && continue
      sed -e 's/^Types:.*/Types: deb-src/' "$f"; echo
    done
  )"
  legacy="$(grep -hE '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' || true)"
  [ -n "$src_list" ] && printf '%s\n' "$src_list" | "${as_root[@]}" tee /etc/apt/sources.list.d/arena-src.sources >/dev/null
  [ -n "$legacy" ] && printf '%s\n' "$legacy" | "${as_root[@]}" tee /etc/apt/sources.list.d/arena-src.list >/dev/null
  "${as_root[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: done."
  exit 0
fi

echo "setup: installing ${#missing[@]} missing Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done."
