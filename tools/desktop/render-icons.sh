#!/usr/bin/env bash
# Renders trezalia.svg into the hicolor PNG sizes under hicolor/ and the web
# app's icons under web/ (committed, so installing and building the site need
# no renderer). Needs rsvg-convert (Debian librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert missing (apt-get install librsvg2-bin)" >&2; exit 1; }
command -v convert >/dev/null || { echo "render-icons: convert missing (apt-get install imagemagick)" >&2; exit 1; }
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${s}x${s}/apps"
  rsvg-convert -w "$s" -h "$s" trezalia.svg -o "hicolor/${s}x${s}/apps/trezalia.png"
done

# The web app: the icon as it is at 192 and 512 px, and on the menu's navy
# (maskable, and Apple's home screen icon, which has no transparency): the
# picture 62 % of the side, inside the circle a mask may leave.
mkdir -p web
for s in 192 512; do
  rsvg-convert -w "$s" -h "$s" trezalia.svg -o "web/trezalia-$s.png"
done
for s in 180 512; do
  inner=$(( s * 62 / 100 ))
  rsvg-convert -w "$inner" -h "$inner" trezalia.svg -o "web/tmp.png"
  convert -size "${s}x${s}" xc:'#050c1c' web/tmp.png -gravity center -composite \
    -strip "PNG32:web/trezalia-tlo-$s.png"
  rm web/tmp.png
done
