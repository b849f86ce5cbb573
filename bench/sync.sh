# Figures for a class's sync against the stand-in server on 127.0.0.1 (reported,
# never asserted): the first sync of a class of 30 children x 200 cards into a
# fresh device, an incremental sync after one round of 50 answers (time and
# bytes), one answer's way to the server, and a load run: DEVICES devices
# (30) syncing at once, first into fresh folders and then after a round of
# answers each, every sync bounded by LIMIT seconds (120). Needs a build
# (URZADZENIE: build/tests/urzadzenie).
set -u
: "${SRC:=$(pwd)}"
: "${URZADZENIE:=$SRC/build/tests/urzadzenie}"
: "${DEVICES:=30}" "${LIMIT:=120}"
. "$SRC/tests/lib/klasa_serwer.sh"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
zrob_klase trezalia-bench kod || exit 1
K="$SERWER/trezalia-bench" A="$SERWER_TMP/a" B="$SERWER_TMP/b"
"$URZADZENIE" dolacz "$A" "$K" kod && "$URZADZENIE" dolacz "$B" "$K" kod
for i in $(seq 30); do "$URZADZENIE" gracz "$A" "Dziecko$i"; done
dev=$(grep -o '"urzadzenie": "[^"]*"' "$A/klasa/klasa.json" | cut -d'"' -f4)
for i in $(seq 30); do
  python3 - "$A/gracze/$i/pamiec.tsv" "$dev" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write("trezalia-pamiec\t3\n")
    for n in range(200):
        f.write(f"Flaga{n:03d}\t2\t2026-12-20\t3\t1\t2026-12-14\t-\t{1797242400 + n}\t{sys.argv[2]}\n")
PY
done
# The requests the server saw: its log's lines.
zapytania() { grep -c '\] 127\.0\.0\.1 - - [A-Z]* ' "$SERWER_TMP/log.txt"; }
t() {
  local s e r0 out
  r0=$(zapytania)
  s=$(date +%s.%N); out=$("$URZADZENIE" sync "$1" 2>&1); e=$(date +%s.%N)
  echo "$2: $(echo "$e - $s" | bc) s, $(($(zapytania) - r0)) requests; $(echo "$out" | tr '\n' ' ')"
}
t "$A" "device A sends 30 players x 200 cards"
t "$B" "first sync of the class into a fresh device B"
for n in $(seq 50); do "$URZADZENIE" odpowiedz "$A" Dziecko1 "Flaga$(printf %03d $n)" 1 $((1797250000 + n)); done
t "$A" "A after one round (50 answers)"
t "$B" "B's incremental sync after that round"
t "$B" "B's sync with nothing new (the minute's pass)"
"$URZADZENIE" odpowiedz "$A" Dziecko2 Flaga000 0 1797260000
t "$A" "one answer to the server (the game waits 2 s after an answer first)"
du -sh "$SERWER_TMP"/trezalia-bench* 2>/dev/null | sed 's/^/the stand-in'"'"'s files: /'
curl -s -u "$ADMIN" "$K" | python3 -c 'import json,sys; d=json.load(sys.stdin); print("the database: %d documents, %s" % (d["doc_count"], d.get("sizes", d.get("disk_size"))))'

# The load run: every device syncs in its own process, all started at once.
razem() {  # what
  local s e i ok=0 r0 pids=()
  r0=$(zapytania)
  s=$(date +%s.%N)
  for i in $(seq "$DEVICES"); do
    ( a=$(date +%s.%N); o=$(timeout "$LIMIT" "$URZADZENIE" sync "$SERWER_TMP/d$i" 2>/dev/null); z=$(date +%s.%N)
      echo "$(echo "$z - $a" | bc) $o" >"$SERWER_TMP/w$i" ) &
    pids+=($!)
  done
  wait "${pids[@]}"
  e=$(date +%s.%N)
  ok=$(cat "$SERWER_TMP"/w* | grep -c ' zsynchronizowana 0$')
  echo "$1: $DEVICES at once in $(echo "$e - $s" | bc) s wall, $(($(zapytania) - r0)) requests; $ok synced whole" \
    "($(cat "$SERWER_TMP"/w* | cut -d' ' -f2 | sort | uniq -c | tr -s ' \n' ' '));" \
    "each $(cat "$SERWER_TMP"/w* | cut -d' ' -f1 | sort -n | awk '{v[NR]=$1} END {printf "median %.1f s, slowest %.1f s", v[int((NR+1)/2)], v[NR]}')"
  rm -f "$SERWER_TMP"/w*
}
for i in $(seq "$DEVICES"); do "$URZADZENIE" dolacz "$SERWER_TMP/d$i" "$K" kod; done
razem "load: first sync of the class into fresh devices"
razem "load: the devices' next pass (those cut off by time-outs go on)"
# A round: each device's child answers 20 flags on it (a device that has
# not got the class yet is brought up alone first, bounded as the rest).
for i in $(seq "$DEVICES"); do
  "$URZADZENIE" gracze "$SERWER_TMP/d$i" | grep -q . || timeout "$LIMIT" "$URZADZENIE" sync "$SERWER_TMP/d$i" >/dev/null 2>&1
  for n in $(seq 20); do "$URZADZENIE" odpowiedz "$SERWER_TMP/d$i" "Dziecko$(( (i - 1) % 30 + 1 ))" "Flaga$(printf %03d $((100 + n)))" 1 $((1797270000 + i * 100 + n)); done
done
razem "load: after a round of 20 answers on each device"
razem "load: the next pass, bringing the others' answers"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
