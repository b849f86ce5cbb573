#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run; with "test" also
# what the test suites need, with "media" what the media generators need (and
# node with npm, when the machine has none), with "deb" what building and
# checking the Debian packages needs, with "windows" what the Windows build
# (MinGW, NSIS) and its tests under Wine need, with "web" what the browser
# build and its tests need (emscripten, chromium, node with npm, gzip and
# brotli for the precompressed files, the tools that fetch and unpack Debian
# source packages). Only what is missing is installed.
set -euo pipefail

# GoogleTest too: a build with tests (cmake's default, make build) builds the
# unit tests and stops without it.
pkgs=(build-essential cmake pkg-config
      liballegro5-dev liballegro-image5-dev liballegro-ttf5-dev
      liballegro-audio5-dev liballegro-acodec5-dev libgtest-dev googletest
      libcurl4-openssl-dev nlohmann-json3-dev libqrencode-dev)
deb=(dpkg-dev debhelper lintian appstream desktop-file-utils fakeroot man-db)
if [ "${1:-}" = "test" ]; then
  pkgs+=(unicode-cldr-core xvfb xauth xdotool imagemagick x11-utils
        python3 python3-pil python3-numpy nodejs curl zbar-tools "${deb[@]}")
  # npm for the class's test server (Debian's own package, or the one nodejs brings).
  command -v npm >/dev/null || pkgs+=(npm)
fi

# The class's sync tests run against pouchdb-server, pinned by
# tests/sync/package-lock.json; in memory only, so its optional on-disk
# adapters (which compile native code) are left out.
npm_testow() {
  [ "${1:-}" = "test" ] || return 0
  local d
  d="$(cd "$(dirname "$0")/.." && pwd)/tests/sync"
  [ -x "$d/node_modules/.bin/pouchdb-server" ] && return 0
  echo "Installing the class's test server (npm ci in tests/sync)" >&2
  (cd "$d" && npm ci --omit=optional --no-audit --no-fund >&2)
}
if [ "${1:-}" = "deb" ]; then
  pkgs+=("${deb[@]}")
fi
if [ "${1:-}" = "windows" ]; then
  pkgs=(cmake make dpkg-dev g++-mingw-w64-x86-64-posix nsis icoutils imagemagick zip
        wine wine64 xvfb xauth xdotool x11-utils python3 python3-pil python3-numpy)
fi
if [ "${1:-}" = "media" ]; then
  pkgs=(python3 python3-pil python3-numpy fonts-liberation2 fonts-texgyre fonts-urw-base35 unicode-cldr-core optipng
        librsvg2-bin imagemagick)
fi
if [ "${1:-}" = "web" ]; then
  pkgs=(build-essential cmake emscripten binaryen chromium dpkg-dev patch python3 gzip brotli
        imagemagick python3-pil python3-numpy)
  command -v npm >/dev/null || pkgs+=(nodejs npm)
fi
if [ "${1:-}" = "bench" ]; then
  pkgs+=(libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils time python3 python3-pil python3-numpy)
fi

missing=()
if [ "${1:-}" = "media" ] && ! command -v npm >/dev/null; then pkgs+=(nodejs npm); fi
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then npm_testow "${1:-}"; exit 0; fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >&2
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
npm_testow "${1:-}"
