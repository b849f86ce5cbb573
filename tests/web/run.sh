#!/usr/bin/env bash
# make web-test: the page script's own test (przegladarka_test.js), then
# the site built by make web, and beside it the same game with
# the fixture media of the gallery and quiz tests (build-web/site-gallery,
# build-web/site-quiz), served over HTTP from 127.0.0.1 and driven in
# Debian's chromium by suite.js (a class's cases against pouchdb-server and
# a native device, URZADZENIE), and under a finger by dotyk.js. The menu's
# reference pictures are the native game's (TREZALIA, make build), in Polish
# and in English. Pictures of
# a failure go to $WEB_TEST_OUT.
set -euo pipefail
: "${SRC:=$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$SRC"
export WEB=${WEB:-$SRC/build-web}
T=$(mktemp -d /tmp/trezalia-web.XXXXXX)
SERVER=""
cleanup() {
  [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$T"
}
trap cleanup EXIT

# The page script alone, against stand-ins (seconds).
SRC=$SRC node tests/web/przegladarka_test.js

source tests/fixtures/gallery/media.sh
source tests/fixtures/quiz/media.sh
( gallery_media "$T/gallery" ) || { echo "web-test: the gallery fixture could not be made" >&2; exit 1; }
( quiz_judging_media "$T/quiz" ) || { echo "web-test: the quiz fixture could not be made" >&2; exit 1; }
WEB_MEDIA=$T/gallery WEB_SITE=$WEB/site-gallery bash tools/web/build.sh
WEB_MEDIA=$T/quiz WEB_SITE=$WEB/site-quiz bash tools/web/build.sh

# The pinned DevTools client, installed again when its lock file changed.
( cd tests/web
  [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error )
# The class's server of the class cases (pouchdb-server, pinned in tests/sync).
( cd tests/sync
  [ -x node_modules/.bin/pouchdb-server ] || npm ci --omit=optional --no-audit --no-fund --loglevel=error )

python3 tools/web/serve.py "$WEB" 0 >"$T/port" &
SERVER=$!
for _ in $(seq 200); do [ -s "$T/port" ] && break; sleep 0.05; done
[ -s "$T/port" ] || { echo "web-test: the server did not start" >&2; exit 1; }

# The reference menu: the native game's (TREZALIA), in a private Xvfb, the
# pointer off the items.
( source tests/lib/e2e.sh
  start_x
  make_workdir
  start_game
  move 5 760
  wait_menu
  cp "$E2E_TMP/last.png" "$T/menu.png"
  key Escape
  until_true "the native game to end" test -s "$E2E_TMP/status"
  # The same menu in English, as an English system gets it.
  GRA_LANG=en_US.UTF-8 start_game
  move 5 760
  wait_menu
  cp "$E2E_TMP/last.png" "$T/menu-en.png"
  key Escape
  until_true "the native game to end" test -s "$E2E_TMP/status" ) ||
  { echo "web-test: no reference menu from the native game" >&2; exit 1; }

export WEB_TEST_OUT=${WEB_TEST_OUT:-$WEB/test-out}
mkdir -p "$WEB_TEST_OUT"
URL="http://127.0.0.1:$(head -n1 "$T/port")/"
status=0
SRC=$SRC node tests/web/suite.js "$URL" "$T/menu.png" "$T/menu-en.png" || status=1
# Under a finger: presses of every length, small targets, an upright tablet.
SRC=$SRC node tests/web/dotyk.js "$URL" "$T/menu.png" || status=1
exit $status
