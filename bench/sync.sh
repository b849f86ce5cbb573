# Figures for a class's sync against the stand-in server on 127.0.0.1 (reported,
# never asserted): the first sync of a class of 30 children x 200 cards into a
# fresh device, an incremental sync after one round of 50 answers, and one
# answer's way to the server. Needs a build (URZADZENIE: build/tests/urzadzenie).
set -u
: "${SRC:=$(pwd)}"
: "${URZADZENIE:=$SRC/build/tests/urzadzenie}"
. "$SRC/tests/lib/klasa_serwer.sh"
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
t() { local s e; s=$(date +%s.%N); out=$("$URZADZENIE" sync "$1" 2>&1); e=$(date +%s.%N); echo "$2: $(echo "$e - $s" | bc) s; $(echo "$out" | tr '\n' ' ')"; }
t "$A" "device A sends 30 players x 200 cards"
t "$B" "first sync of the class into a fresh device B"
for n in $(seq 50); do "$URZADZENIE" odpowiedz "$A" Dziecko1 "Flaga$(printf %03d $n)" 1 $((1797250000 + n)); done
t "$A" "A after one round (50 answers)"
t "$B" "B's incremental sync after that round"
"$URZADZENIE" odpowiedz "$A" Dziecko2 Flaga000 0 1797260000
t "$A" "one answer to the server"
