# A class made by the game with the server's administrator login
# (--zaloz-klase), against a CouchDB-protocol server on 127.0.0.1: its
# database, user and members; a device joins with the code printed; the
# printed card's QR picture reads back as the link; what goes wrong leaves
# nothing half made on the server.
set -u
: "${TREZALIA:?TREZALIA must name the game binary}"
: "${URZADZENIE:?URZADZENIE must name the test device program}"
. "${SRC:-.}/tests/lib/klasa_serwer.sh"

fail=0
T="$SERWER_TMP"
nie() { echo "FAIL [$przypadek]: $*" >&2; fail=1; }
HASLO=${ADMIN#*:}
ADRES_ADMINA="http://${ADMIN%%:*}@127.0.0.1:$PORT"
STRONA="http://127.0.0.1:8080/trezalia/"
mkdir -p "$T/dom"
# The game makes a class: the password on standard input, the lines on
# standard error into $T/out; its status.
zaloz() {
  local haslo=$1
  shift
  printf '%s\n' "$haslo" | HOME="$T/dom" XDG_CONFIG_HOME="$T/dom/.config" XDG_DATA_HOME="$T/dom/dane" \
    "$TREZALIA" --jezyk pl "$@" >"$T/stdout" 2>"$T/out"
}
istnieje() { [ "$(curl -s -o /dev/null -w '%{http_code}' -u "$ADMIN" "$SERWER/$1")" = 200 ]; }

przypadek="a class made, its members, a device joins with the code"
zaloz "$HASLO" --zaloz-klase "$ADRES_ADMINA" --nazwa " 4 b " --strona "$STRONA" || nie "status $? $(cat "$T/out")"
[ -s "$T/stdout" ] && nie "standard output holds $(cat "$T/stdout")"
adres=$(sed -n 's/^Klasa założona: //p' "$T/out")
kod=$(sed -n 's/^Kod klasy: //p' "$T/out")
link=$(sed -n 's/^Link do gry w klasie: //p' "$T/out")
karta=$(sed -n 's/^Karta klasy do wydruku: //p' "$T/out")
[ "$adres" = "$SERWER/trezalia-4-b" ] || nie "address '$adres'"
[[ "$kod" =~ ^[a-z]{3,6}-[a-z]{3,6}-[0-9]{2}$ ]] || nie "code '$kod'"
[ "$link" = "${STRONA}#klasa=http%3A%2F%2F127.0.0.1%3A$PORT%2Ftrezalia-4-b&kod=$kod" ] || nie "link '$link'"
curl -s -u "$ADMIN" "$SERWER/trezalia-4-b/_security" | grep -q '"members":{"names":\["trezalia-4-b"\]' ||
  nie "members: $(curl -s -u "$ADMIN" "$SERWER/trezalia-4-b/_security")"
[ "$(curl -s -o /dev/null -w '%{http_code}' -u "trezalia-4-b:zly-kod-00" "$SERWER/trezalia-4-b")" = 401 ] ||
  nie "a wrong code reads the class"
"$URZADZENIE" dolacz "$T/u1" "$adres" "$kod" || nie "the device did not join"
"$URZADZENIE" gracz "$T/u1" Ola >/dev/null || nie "player"
[ "$("$URZADZENIE" sync "$T/u1" 2>"$T/sync.err")" = "zsynchronizowana 0" ] || nie "sync: $(cat "$T/sync.err")"
# The page's origin let in (or every origin, as the stand-in has it).
curl -s -u "$ADMIN" "$SERWER/_config/cors/origins" | grep -q '"\*"\|http://127.0.0.1:8080' ||
  grep -q "CORS" "$T/out" || nie "CORS neither set nor said: $(cat "$T/out")"
[ "$(curl -s -u "$ADMIN" "$SERWER/_config/httpd/enable_cors")" = '"true"' ] || grep -q "CORS" "$T/out" || nie "CORS not on"

przypadek="the printed card's QR picture reads back as the link"
if [ -f "$karta" ]; then
  [ "$(grep -c 'class="karta"' "$karta")" = 8 ] || nie "not eight cards"
  /usr/bin/python3 - "$karta" "$T/qr.png" <<'PY' || nie "no QR picture in the card"
import re, sys
from PIL import Image
strona = open(sys.argv[1], encoding="utf-8").read()
svg = re.search(r'<svg class="qr"[^>]*viewBox="0 0 (\d+) \d+"[^>]*>.*?<path[^>]*d="([^"]*)"', strona)
bok, skala = int(svg.group(1)), 8
obraz = Image.new("L", (bok * skala, bok * skala), 255)
for x, y in re.findall(r"M(\d+) (\d+)h1v1h-1z", svg.group(2)):
    obraz.paste(0, (int(x) * skala, int(y) * skala, (int(x) + 1) * skala, (int(y) + 1) * skala))
obraz.save(sys.argv[2])
PY
  odczyt=$(zbarimg -q --raw "$T/qr.png" 2>/dev/null)
  [ "$odczyt" = "$link" ] || nie "the QR reads '$odczyt'"
else
  nie "no card at '$karta'"
fi

przypadek="a class of a name taken: refused, the first one untouched"
zaloz "$HASLO" --zaloz-klase "$ADRES_ADMINA" --nazwa "4 B" && nie "made twice"
grep -q "już jest" "$T/out" || nie "message: $(cat "$T/out")"
[ "$(curl -s -o /dev/null -w '%{http_code}' -u "trezalia-4-b:$kod" "$SERWER/trezalia-4-b")" = 200 ] || nie "the first class's code changed"

przypadek="a user of that name left on the server: nothing half made"
curl -sf -u "$ADMIN" -X PUT "$SERWER/_users/org.couchdb.user:trezalia-6c" -H 'Content-Type: application/json' \
  -d '{"name":"trezalia-6c","password":"stare","roles":[],"type":"user"}' >/dev/null || nie "user not put"
zaloz "$HASLO" --zaloz-klase "$ADRES_ADMINA" --nazwa 6c && nie "made over a user of another"
istnieje trezalia-6c && nie "the database was left"
[ "$(curl -s -o /dev/null -w '%{http_code}' -u "trezalia-6c:stare" "$SERWER/_session")" = 200 ] || nie "the user there was touched"

przypadek="a wrong password, a bad name, a server that is not CouchDB, no server"
zaloz "zle-haslo" --zaloz-klase "$ADRES_ADMINA" --nazwa 5a && nie "made with a wrong password"
grep -q "nie przyjął loginu" "$T/out" || nie "wrong password said: $(cat "$T/out")"
istnieje trezalia-5a && nie "a database with a wrong password"
zaloz "$HASLO" --zaloz-klase "$ADRES_ADMINA" --nazwa "5a/../_users" && nie "made with a bad name"
grep -q "Nazwa klasy" "$T/out" || nie "bad name said: $(cat "$T/out")"
INNY=$(wolny_port)
mkdir -p "$T/www" && echo '<html>not a database</html>' >"$T/www/index.html"
(cd "$T/www" && exec python3 -m http.server --bind 127.0.0.1 "$INNY" >/dev/null 2>&1) &
WWW_PID=$!
czekaj_na "http://127.0.0.1:$INNY/" 20
zaloz "$HASLO" --zaloz-klase "http://admin@127.0.0.1:$INNY" --nazwa 5a && nie "made on a web server"
grep -q "nie ma serwera CouchDB" "$T/out" || nie "not CouchDB said: $(cat "$T/out")"
kill "$WWW_PID"
wait "$WWW_PID" 2>/dev/null
zaloz "$HASLO" --zaloz-klase "http://admin@127.0.0.1:$INNY" --nazwa 5a && nie "made with no server"
grep -q "nie odpowiada" "$T/out" || nie "no server said: $(cat "$T/out")"
zaloz "$HASLO" --zaloz-klase "$ADRES_ADMINA" && nie "made without a name"
grep -q "idą razem" "$T/out" || nie "no name said: $(cat "$T/out")"

exit $fail
