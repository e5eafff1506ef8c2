#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, freetype, SDL2_ttf, SDL2_mixer) from Debian's
# source packages with emscripten, once, into a cache folder outside the tree. Nothing is fetched
# but Debian's own source packages; emscripten's "ports" are never used.
#   ARENA_WEB_CACHE  the cache folder (default ~/.cache/arena-web)
set -euo pipefail

. "$(dirname "$0")/web-env.sh"
cache="$web_cache"
prefix="$web_prefix"
jobs="$(nproc)"

# name of the Debian source package, folder prefix of its upstream tarball
libs=(
  "libsdl2 SDL2-"
  "freetype freetype-"
  "libsdl2-ttf SDL2_ttf-"
  "libsdl2-mixer SDL2_mixer-"
)
# Box2D only while the game's build still asks for it.
if grep -q 'find_package(box2d' "$(dirname "$0")/../CMakeLists.txt"; then libs+=("box2d box2d-"); fi

stamp_ok() { [ -f "$prefix/.built-$1" ]; }

fetch_source() {  # $1 source package
  mkdir -p "$cache/src"
  if ! ls "$cache/src/$1"_*.dsc >/dev/null 2>&1; then
    (cd "$cache/src" && apt-get source -qq --download-only "$1")
  fi
}

unpack() {  # $1 source package, $2 folder prefix; prints the unpacked folder
  local tarball
  tarball="$(ls "$cache/src/$1"_*.orig.tar.* | grep -v -e ft2demos -e ft2docs -e '\.asc$' | head -n1)"
  mkdir -p "$cache/build"
  local dir
  dir="$(ls -d "$cache/build/$2"*/ 2>/dev/null | head -n1 || true)"
  if [ -z "$dir" ]; then
    tar -xf "$tarball" -C "$cache/build"
    dir="$(ls -d "$cache/build/$2"*/ | head -n1)"
  fi
  echo "${dir%/}"
}

cmake_build() {  # $1 source folder, then extra cmake arguments
  local src="$1"; shift
  rm -rf "$src/web-build"
  emcmake cmake -S "$src" -B "$src/web-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$src/web-build.log" 2>&1 \
    || { tail -n 30 "$src/web-build.log" >&2; return 1; }
  emmake cmake --build "$src/web-build" -j"$jobs" >>"$src/web-build.log" 2>&1 \
    || { tail -n 30 "$src/web-build.log" >&2; return 1; }
  cmake --install "$src/web-build" >>"$src/web-build.log" 2>&1
}

for entry in "${libs[@]}"; do
  read -r pkg folder <<<"$entry"
  if stamp_ok "$pkg"; then continue; fi
  echo "web-deps: building $pkg with emscripten (once; cached in $cache)"
  fetch_source "$pkg"
  src="$(unpack "$pkg" "$folder")"
  case "$pkg" in
    libsdl2)
      cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF ;;
    freetype)
      cmake_build "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2-ttf)
      cmake_build "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" ;;
    libsdl2-mixer)
      cmake_build "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" ;;
    box2d)
      cmake_build "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF ;;
  esac
  touch "$prefix/.built-$pkg"
done
echo "web-deps: libraries ready in $prefix"
