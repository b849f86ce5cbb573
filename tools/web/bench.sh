#!/usr/bin/env bash
# make web-bench: serves build-web/ over HTTP and runs bench.js in chromium.
set -euo pipefail
: "${SRC:=$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$SRC"
T=$(mktemp -d /tmp/trezalia-web-bench.XXXXXX)
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null; wait 2>/dev/null; rm -rf "$T"' EXIT
( cd tests/web
  [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error )
python3 tools/web/serve.py build-web 0 >"$T/port" &
SERVER=$!
for _ in $(seq 200); do [ -s "$T/port" ] && break; sleep 0.05; done
NODE_PATH=$SRC/tests/web/node_modules SRC=$SRC node tools/web/bench.js \
  "http://127.0.0.1:$(head -n1 "$T/port")/" build-web/site docs/screenshots/menu.png
