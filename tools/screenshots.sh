#!/usr/bin/env bash
# Screenshots of the menu, a round in each control scheme, the lost panel, the shop (a page of the
# ship in use, and a frame in the middle of a slide to the next page), the splash, the information
# pages and the about panel on every window shape the layout is made for, drawn headless by the
# game itself.
#   tools/screenshots.sh [out-dir] [arena-binary]      (defaults: screenshots/, build/arena)
# Files are named <screen>-<width>x<height>.png.
set -euo pipefail
out=${1:-screenshots}
arena=${2:-build/arena}
[ -x "$arena" ] || { echo "screenshots: no game at $arena (build it first)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shapes="960x540 1280x720 1920x1080 2400x1080 2560x1080 1024x768 720x1280"

# Saved progress with each control scheme chosen, as a player chooses it at the first start.
for scheme in pointer sticks; do
  routine=FirstControllsFunction
  [ "$scheme" = sticks ] && routine=SecondControllsFunction
  printf '0.3 click %s\n' "$routine" >"$work/$scheme.input"
  "$arena" --headless --scene "Start Scene" --frames 40 --prefs "$work/$scheme.prefs" --input "$work/$scheme.input"
done

for shape in $shapes; do
  for scheme in pointer sticks; do cp "$work/$scheme.prefs" "$work/run.prefs"
    "$arena" --headless --size "$shape" --scene Level01 --frames 420 --seed 3 --autoplay --prefs "$work/run.prefs" \
      --screenshot "$out/round-$scheme-$shape.png"
  done
  cp "$work/pointer.prefs" "$work/run.prefs"
  "$arena" --headless --size "$shape" --scene "Start Scene" --frames 90 --prefs "$work/run.prefs" \
    --screenshot "$out/menu-$shape.png"
  cp "$work/pointer.prefs" "$work/run.prefs"
  printf '0.5 click OptionsButton\n' >"$work/options.input"
  "$arena" --headless --size "$shape" --scene "Start Scene" --frames 90 --prefs "$work/run.prefs" \
    --input "$work/options.input" --screenshot "$out/options-$shape.png"
  # Nobody at the controls: the enemies win in the end.
  cp "$work/pointer.prefs" "$work/run.prefs"
  "$arena" --headless --size "$shape" --scene Level01 --frames 2400 --seed 3 --prefs "$work/run.prefs" \
    --screenshot "$out/lost-$shape.png"
  # The shop with the saved progress of the README's picture: its first page, then half-way to the
  # second page.
  here=$(dirname "$0")
  printf '0.5 click ShopButton\n1.5 click NextButton\n' >"$work/shop.input"
  cp "$here/../docs/shop.prefs" "$work/run.prefs"
  "$arena" --headless --size "$shape" --scene "Start Scene" --frames 80 --prefs "$work/run.prefs" \
    --input "$work/shop.input" --screenshot "$out/shop-$shape.png"
  cp "$here/../docs/shop.prefs" "$work/run.prefs"
  "$arena" --headless --size "$shape" --scene "Start Scene" --frames 98 --prefs "$work/run.prefs" \
    --input "$work/shop.input" --screenshot "$out/shop-slide-$shape.png"
  # The splash's card half faded, its loading screen, each information page and the about panel.
  "$arena" --headless --size "$shape" --frames 30 --prefs "$work/run.prefs" --screenshot "$out/splash-$shape.png"
  "$arena" --headless --size "$shape" --frames 150 --prefs "$work/run.prefs" --screenshot "$out/loading-$shape.png"
  for page in 1 2 3 4; do
    { echo "0.3 click InfoButton"; for ((j = 1; j < page; j++)); do echo "$j click InfoPanel${j}NextButton"; done; } \
      >"$work/info.input"
    cp "$work/pointer.prefs" "$work/run.prefs"
    "$arena" --headless --size "$shape" --scene "Start Scene" --seconds $((page + 1)) --prefs "$work/run.prefs" \
      --input "$work/info.input" --screenshot "$out/info$page-$shape.png"
  done
  printf '0.3 click MyInfoButton\n' >"$work/about.input"
  cp "$work/pointer.prefs" "$work/run.prefs"
  "$arena" --headless --size "$shape" --scene "Start Scene" --frames 60 --prefs "$work/run.prefs" \
    --input "$work/about.input" --screenshot "$out/about-$shape.png"
done
echo "screenshots: wrote $(ls "$out"/*.png | wc -l) pictures to $out"
