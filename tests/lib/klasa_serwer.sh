# The class's server for the sync tests: pouchdb-server from npm (pinned in
# tests/sync/package-lock.json), standing in for Apache CouchDB, on
# 127.0.0.1 on a free port, with an administrator, stopped by its pid at the
# end. Sourced; sets SERWER (http://127.0.0.1:PORT) and ADMIN (user:password).
set -u
: "${SRC:=$(pwd)}"
SYNC_DIR="$SRC/tests/sync"
SERWER_PID=""
SERWER_TMP=$(mktemp -d /tmp/trezalia-klasa.XXXXXX)
ADMIN="admin:admin-haslo"

serwer_cleanup() {
  [ -n "$SERWER_PID" ] && kill "$SERWER_PID" 2>/dev/null
  [ -n "${POSREDNIK_PID:-}" ] && kill "$POSREDNIK_PID" 2>/dev/null
  rm -rf "$SERWER_TMP"
}
trap serwer_cleanup EXIT

# The server installed from the lockfile when missing; exit 77 (skipped) only
# when npm is not on the machine at all.
if [ ! -x "$SYNC_DIR/node_modules/.bin/pouchdb-server" ]; then
  command -v npm >/dev/null || { echo "npm not installed: the class's server cannot run, skipped" >&2; exit 77; }
  (cd "$SYNC_DIR" && npm ci --omit=optional --no-audit --no-fund >&2) || { echo "npm ci failed" >&2; exit 1; }
fi

wolny_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# Waits up to $2 seconds for a URL to answer.
czekaj_na() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    curl -s -o /dev/null "$1" && return 0
    sleep 0.1
  done
  echo "$1 did not answer within $2 s" >&2
  return 1
}

PORT=$(wolny_port)
SERWER="http://127.0.0.1:$PORT"
(cd "$SERWER_TMP" && exec "$SYNC_DIR/node_modules/.bin/pouchdb-server" -o 127.0.0.1 -p "$PORT" -m -n \
  >"$SERWER_TMP/serwer.log" 2>&1) &
SERWER_PID=$!
czekaj_na "$SERWER/" 60 || { cat "$SERWER_TMP/serwer.log" >&2; exit 1; }
curl -sf -X PUT "$SERWER/_config/admins/${ADMIN%%:*}" -d "\"${ADMIN#*:}\"" >/dev/null || { echo "no administrator" >&2; exit 1; }

# A class as a school's IT makes one: a database, a user named as it whose
# password is the class code, the user the database's only member.
zrob_klase() {
  local baza=$1 kod=$2
  curl -sf -u "$ADMIN" -X PUT "$SERWER/$baza" >/dev/null &&
  curl -sf -u "$ADMIN" -X PUT "$SERWER/_users/org.couchdb.user:$baza" -H 'Content-Type: application/json' \
    -d "{\"name\":\"$baza\",\"password\":\"$kod\",\"roles\":[],\"type\":\"user\"}" >/dev/null &&
  curl -sf -u "$ADMIN" -X PUT "$SERWER/$baza/_security" -H 'Content-Type: application/json' \
    -d "{\"admins\":{\"names\":[],\"roles\":[]},\"members\":{\"names\":[\"$baza\"],\"roles\":[]}}" >/dev/null
}

# A relay in front of the server, to take it away (posrednik_stop) and bring
# it back (posrednik_start) under one address: $POSREDNIK.
POSREDNIK_PID=""
POSREDNIK_PORT=$(wolny_port)
POSREDNIK="http://127.0.0.1:$POSREDNIK_PORT"
posrednik_start() {
  node "$SYNC_DIR/posrednik.js" "$POSREDNIK_PORT" "$PORT" >"$SERWER_TMP/posrednik.log" 2>&1 &
  POSREDNIK_PID=$!
  czekaj_na "$POSREDNIK/" 10
}
posrednik_stop() {
  kill "$POSREDNIK_PID" && wait "$POSREDNIK_PID" 2>/dev/null
  POSREDNIK_PID=""
}
