# Two data folders as two devices of one class, synced through a
# CouchDB-protocol server on 127.0.0.1 by the sync layer itself (the
# urzadzenie program): the cases of one table, each on a class of its own.
set -u
: "${URZADZENIE:?URZADZENIE must name the test device program}"
. "${SRC:-.}/tests/lib/klasa_serwer.sh"

fail=0
T="$SERWER_TMP"
nie() { echo "FAIL [$przypadek]: $*" >&2; fail=1; }
u() { "$URZADZENIE" "$@"; }
# A flag's card on a device as its memory line, its fields by number.
pole() { u karta "$1" "$2" "$3" | cut -f"$4"; }

# Two devices of a fresh class: $A and $B, each with the player Ola made on A
# and brought to B by a sync.
n=0
nowa_klasa() {
  n=$((n + 1))
  KLASA="$SERWER/trezalia-$n" KOD="kod-$n"
  zrob_klase "trezalia-$n" "kod-$n" || { nie "class not made"; return 1; }
  A="$T/a$n" B="$T/b$n"
  u dolacz "$A" "${1:-$KLASA}" "$KOD" && u dolacz "$B" "${1:-$KLASA}" "$KOD" || nie "join"
  u gracz "$A" Ola || nie "player on A"
  u sync "$A" >/dev/null 2>&1 && u sync "$B" >/dev/null 2>&1
  u gracze "$B" | grep -qx Ola || nie "Ola, made on A, is not on B"
}

# 2026-12-14 10:00 and 11:00 UTC.
R10=1797242400 R11=1797246000

przypadek="the later answer wins, A syncing first"
nowa_klasa
u odpowiedz "$A" Ola Peru 1 $R10; u odpowiedz "$B" Ola Peru 0 $R11
u sync "$A" >/dev/null 2>&1; u sync "$B" >/dev/null 2>&1; u sync "$A" >/dev/null 2>&1
for d in "$A" "$B"; do
  [ "$(pole "$d" Ola Peru 8)" = $R11 ] || nie "$(basename "$d") holds $(u karta "$d" Ola Peru)"
  [ "$(pole "$d" Ola Peru 5)" = 1 ] || nie "B's wrong answer lost on $(basename "$d")"
done

przypadek="the later answer wins, B syncing first"
nowa_klasa
u odpowiedz "$A" Ola Peru 1 $R10; u odpowiedz "$B" Ola Peru 0 $R11
u sync "$B" >/dev/null 2>&1; u sync "$A" >/dev/null 2>&1; u sync "$B" >/dev/null 2>&1
for d in "$A" "$B"; do [ "$(pole "$d" Ola Peru 8)" = $R11 ] || nie "$(basename "$d") holds $(u karta "$d" Ola Peru)"; done
[ "$(u sync "$A" 2>/dev/null)" = "zsynchronizowana 0" ] || nie "A still has something to send"

przypadek="results once after repeated and interrupted syncs"
nowa_klasa
u wynik "$A" Ola $'2026-12-14 10:00:00\tquiz\t40\t10\tdobry'
u wynik "$B" Ola $'2026-12-14 11:00:00\tquiz\t45\t5\tbardzo dobry'
u sync "$A" >/dev/null 2>&1
# B's push cut off: its state forgets what it sent, so it all goes again.
u sync "$B" >/dev/null 2>&1; rm -f "$B/klasa/stan.json"
for i in 1 2; do u sync "$A" >/dev/null 2>&1; u sync "$B" >/dev/null 2>&1; done
for d in "$A" "$B"; do [ "$(u wyniki "$d" Ola)" = 2 ] || nie "$(basename "$d") has $(u wyniki "$d" Ola) results"; done
ile=$(curl -s -u "$ADMIN" "$KLASA/_all_docs" | grep -o '"id":"wynik:' | wc -l)
[ "$ile" = 2 ] || nie "$ile results on the server"

przypadek="a conflict made with new_edits:false resolves to the later answer"
nowa_klasa
u odpowiedz "$A" Ola Chile 1 $R10; u sync "$A" >/dev/null 2>&1
id=$(curl -s -u "$ADMIN" "$KLASA/_all_docs" | grep -o '"id":"karta:[^"]*Chile"' | cut -d'"' -f4)
doc=$(curl -s -u "$ADMIN" "$KLASA/$id")
gid=${id#karta:}; gid=${gid%%:*}
for k in "1-aaaa $R11 zz-b" "1-ffff $((R10 - 60)) zz-c"; do
  set -- $k
  curl -sf -u "$ADMIN" -X POST "$KLASA/_bulk_docs" -H 'Content-Type: application/json' -d "{\"new_edits\":false,\"docs\":[
    {\"_id\":\"$id\",\"_rev\":\"$1\",\"typ\":\"karta\",\"wersja\":1,\"gracz\":\"$gid\",\"flaga\":\"Chile\",\"pudelko\":0,
     \"termin\":\"2026-12-14\",\"dobre\":1,\"zle\":1,\"widziana\":\"2026-12-14\",\"mylone\":{},\"chwila\":$2,\"urzadzenie\":\"$3\"}]}" >/dev/null
done
curl -s -u "$ADMIN" "$KLASA/$id?conflicts=true" | grep -q _conflicts || nie "no conflict made"
u sync "$B" >/dev/null 2>&1; u sync "$A" >/dev/null 2>&1
srv=$(curl -s -u "$ADMIN" "$KLASA/$id?conflicts=true")
grep -q _conflicts <<<"$srv" && nie "conflicts left: $srv"
grep -q "\"chwila\":$R11" <<<"$srv" || nie "the server keeps $srv"
for d in "$A" "$B"; do [ "$(pole "$d" Ola Chile 8)" = $R11 ] || nie "$(basename "$d") holds $(u karta "$d" Ola Chile)"; done

przypadek="a wrong code: the sign and a note, the answers wait"
nowa_klasa
u dolacz "$A" "$KLASA" zly-kod
u odpowiedz "$A" Ola Peru 1 $R10
out=$(u sync "$A" 2>"$T/uwaga")
[ "$out" = "zly-kod 1" ] || nie "sync gave '$out'"
grep -q "class code" "$T/uwaga" || nie "no note: $(cat "$T/uwaga")"
[ -n "$(pole "$A" Ola Peru 8)" ] || nie "the answer lost"
u dolacz "$A" "$KLASA" "$KOD"; [ "$(u sync "$A" 2>/dev/null)" = "zsynchronizowana 0" ] || nie "not caught up with the right code"

przypadek="server down, play, server up: caught up"
posrednik_start
nowa_klasa "$POSREDNIK/trezalia-$((n + 1))"
posrednik_stop
u odpowiedz "$A" Ola Peru 1 $R10; u odpowiedz "$A" Ola Chile 0 $R10
u wynik "$A" Ola $'2026-12-14 10:00:00\tquiz\t40\t10\tdobry'
out=$(u sync "$A" 2>/dev/null)
[ "$out" = "bez-polaczenia 3" ] || nie "down: sync gave '$out'"
[ "$(u czeka "$A")" = 3 ] || nie "the outbox holds $(u czeka "$A")"
posrednik_start
[ "$(u sync "$A" 2>/dev/null)" = "zsynchronizowana 0" ] || nie "up: not caught up"
u sync "$B" >/dev/null 2>&1
[ "$(pole "$B" Ola Chile 5)" = 1 ] && [ "$(u wyniki "$B" Ola)" = 1 ] || nie "B did not get A's answers"
posrednik_stop

przypadek="another program's document and a later version are left alone"
nowa_klasa
curl -sf -u "$ADMIN" -X PUT "$KLASA/obcy" -H "Content-Type: application/json" -d '{"cokolwiek":[1,2]}' >/dev/null
gid=$(grep -o '"gracze":{[^}]*}' "$A/klasa/stan.json" | grep -o '[0-9a-f]\{16\}' | head -1)
curl -sf -u "$ADMIN" -X PUT "$KLASA/karta:$gid:Peru" -H "Content-Type: application/json" -d "{\"typ\":\"karta\",\"wersja\":2,\"chwila\":$R11}" >/dev/null
u odpowiedz "$A" Ola Peru 1 $R10
u sync "$A" >/dev/null 2>&1; u sync "$B" >/dev/null 2>&1
curl -s -u "$ADMIN" "$KLASA/karta:$gid:Peru" | grep -q '"wersja":2' || nie "the later version was overwritten"
[ "$(pole "$A" Ola Peru 8)" = $R10 ] || nie "A's card changed"

przypadek="a rename and an emblem go both ways"
nowa_klasa
u zmien "$A" Ola Ala Peru || nie "rename on A"
u sync "$A" >/dev/null 2>&1; u sync "$B" >/dev/null 2>&1
[ "$(u gracze "$B")" = Ala ] || nie "B lists '$(u gracze "$B")'"
[ "$(u godlo "$B" Ala 2>/dev/null)" = Peru ] || nie "B's emblem for Ala: '$(u godlo "$B" Ala 2>&1)'"
u zmien "$B" Ala Ela - || nie "rename on B"
u sync "$B" >/dev/null 2>&1; u sync "$A" >/dev/null 2>&1
[ "$(u gracze "$A")" = Ela ] && [ "$(u godlo "$A" Ela 2>/dev/null)" = - ] || nie "A lists '$(u gracze "$A")' $(u godlo "$A" Ela 2>&1)"
[ "$(u sync "$A" 2>/dev/null) $(u sync "$B" 2>/dev/null)" = "zsynchronizowana 0 zsynchronizowana 0" ] ||
  nie "the rename goes back and forth"
ile=$(curl -s -u "$ADMIN" "$KLASA/_all_docs" | grep -o '"id":"gracz:' | wc -l)
[ "$ile" = 1 ] || nie "$ile players on the server"

przypadek="a device's lost files pulled again"
nowa_klasa
u odpowiedz "$A" Ola Peru 1 $R10; u wynik "$A" Ola $'2026-12-14 10:00:00\tquiz\t40\t10\tdobry'
# Twice: the second pass brings back only what the first sent.
u sync "$A" >/dev/null 2>&1; u sync "$A" >/dev/null 2>&1
# A player's memory alone, then the players' list and every folder.
for strata in "gracze/*/pamiec.tsv" "gracze.tsv gracze"; do
  (cd "$A" && rm -rf $strata)
  [ "$(u sync "$A" 2>/dev/null)" = "zsynchronizowana 0" ] || nie "$strata lost: not synced"
  [ "$(pole "$A" Ola Peru 8)" = $R10 ] || nie "$strata lost: A holds '$(u karta "$A" Ola Peru 2>&1)'"
  [ "$(u wyniki "$A" Ola 2>/dev/null)" = 1 ] || nie "$strata lost: A has $(u wyniki "$A" Ola 2>&1) results"
done
[ "$(u gracze "$A")" = Ola ] || nie "A lists '$(u gracze "$A")'"
# Nothing lost: no pull from the start again (the changes feed asked from its last sequence).
u sync "$A" 2>&1 | grep -q "received [0-9]\{1,3\}$" || nie "a pass with nothing lost pulled much: $(u sync "$A" 2>&1)"

exit $fail
