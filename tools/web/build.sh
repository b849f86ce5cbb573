#!/usr/bin/env bash
# Builds the browser site into $WEB/site (or $WEB_SITE): index.html, the game
# (trezalia.js, trezalia.wasm), the media package (dane.js, trezalia.data)
# made from $WEB_MEDIA (default media/), the icons, the web app manifest, the
# media licences; then strona.py gives it its version, the offline worker
# (offline.js) and a .gz and .br beside each file.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WEB=${WEB:-$ROOT/build-web}
JOBS=${JOBS:-2}
SITE=${WEB_SITE:-$WEB/site}
MEDIA=${WEB_MEDIA:-$ROOT/media}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export WEB JOBS

"$ROOT/tools/web/build-libs.sh"

GAME=$WEB/game
emcmake cmake -S "$ROOT/tools/web" -B "$GAME" -DWEB_PREFIX="$WEB/prefix" >/dev/null 2>&1 ||
  emcmake cmake -S "$ROOT/tools/web" -B "$GAME" -DWEB_PREFIX="$WEB/prefix"
cmake --build "$GAME" -j"$JOBS"

mkdir -p "$SITE"
# The media package, made again only when a file in the folder changed.
key=$(cd "$MEDIA" && find . -type f ! -name '*.md' ! -name 'LICENSE*' -print0 | sort -z |
      xargs -0 sha256sum | sha256sum | cut -c1-16)
pack=$WEB/packs/$key
if [ ! -f "$pack/dane.js" ]; then
  rm -rf "$pack.tmp" && mkdir -p "$pack.tmp"
  ( cd "$pack.tmp" && python3 /usr/share/emscripten/tools/file_packager.py trezalia.data \
      --preload "$MEDIA@/media" --exclude '*.md' 'LICENSE*' \
      --js-output=dane.js --no-node >/dev/null 2>"$pack.log" ) || { cat "$pack.log" >&2; exit 1; }
  mv "$pack.tmp" "$pack"
fi
cp "$pack/dane.js" "$pack/trezalia.data" "$SITE/"
cp "$GAME/trezalia.js" "$GAME/trezalia.wasm" "$ROOT/tools/web/index.html" "$SITE/"
cp "$ROOT/tools/desktop/hicolor/64x64/apps/trezalia.png" "$SITE/trezalia.png"
cp "$ROOT"/tools/desktop/web/*.png "$ROOT/tools/web/trezalia.webmanifest" "$SITE/"
mkdir -p "$SITE/licencje"
cp "$ROOT"/media/CREDITS.md "$ROOT"/media/LICENSE-* "$ROOT/third_party/allegro5/LICENSE.txt" "$SITE/licencje/" 2>/dev/null || true
wersja=$(python3 "$ROOT/tools/web/strona.py" "$SITE" "$WEB/skompresowane")
echo "web: site in $SITE, version $wersja" >&2
