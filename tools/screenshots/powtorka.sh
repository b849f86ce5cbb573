# Powtórka: the menu's button saying what waits, a round's feedback after a
# miss ("Wróci za chwilę") and after a right answer (the flag's stage), and
# the round's end. The round is of three flags due, every other flag met and
# not due; its right answers are read off the screen.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
DANE="$XDG_DATA_HOME/trezalia"
mkdir -p "$DANE"
dzien() { date -d "$(date +%F) $1 day" +%F; }
karta() { printf '%s\t%s\t%s\t%s\t0\t%s\n' "$1" "$2" "$(dzien "$3")" "$2" "$(dzien -4)"; }  # name box due-in
# Czechy due since yesterday (box 0), Niemcy and Polska today (boxes 1, 2).
DUE="$(karta Czechy 0 -1)
$(karta Niemcy 1 0)
$(karta Polska 2 0)"

# The menu, three flags due and a known one: "Powtórka: 3 + 17 nowych".
printf 'trezalia-pamiec\t1\n%s\n%s\n' "$DUE" "$(karta Wlochy 3 5)" >"$DANE/pamiec.tsv"
start_game
wait_menu
move 5 760
sleep 0.5
shot "$OUT/powtorka-menu.png"
key Escape
game_status >/dev/null

# Every other flag met: a third known, the rest on their way, none due today.
{
  printf 'trezalia-pamiec\t1\n%s\n' "$DUE"
  i=0
  cat "$WORK"/media/n[1-6].txt | while IFS= read -r n; do
    case $n in Czechy | Niemcy | Polska) continue ;; esac
    i=$((i + 1))
    case $((i % 3)) in 0) karta "$n" 3 $((i % 7 + 2)) ;; 1) karta "$n" 1 1 ;; 2) karta "$n" 2 $((i % 2 + 1)) ;; esac
  done
} >"$DANE/pamiec.tsv"
start_game
wait_menu
for _ in 1 2 3 4 5 6; do key Down; done
key Return
F20="$WORK/media/arialbd.ttf"
# The slot (1..4) whose answer reads as the name, on a question's picture.
right_slot() {  # name
  local k
  for k in 1 2 3 4; do
    [ "$(/usr/bin/python3 "$SRC/tests/lib/tekst.py" "$E2E_TMP/q.png" 200 $((38 * k + 82)) 453 32 "200,200,25" \
      "$F20" 20 "$1" 2>/dev/null)" = "$1" ] && { echo $k; return; }
  done
  echo 1
}
# The next question shown: its answers drawn, no answer's frame of the last one.
question() {
  move 100 740
  for _ in $(seq 200); do
    shot "$E2E_TMP/q.png"
    [ "$(count_rgb "$E2E_TMP/q.png" 200 119 453 148 "200 200 25" 20)" -gt 300 ] &&
      [ "$(count_rgb "$E2E_TMP/q.png" 200 119 453 148 "0 225 0" 30)" = 0 ] &&
      [ "$(count_rgb "$E2E_TMP/q.png" 200 119 453 148 "250 0 0" 30)" = 0 ] && break
    sleep 0.1
  done
  sleep 0.3
  shot "$E2E_TMP/q.png"
}
# An answer by its key, and the picture of its judgement (the frame around
# the answer chosen, red or green).
answer() {  # slot colour out
  key "$1"
  ekran catch fb 203 $((38 * $1 + 98)) "$2" 40 30 >/dev/null
  sleep 0.15
  shot "$3"
}
# Czechy missed on purpose, then Niemcy and Polska right; Czechy comes back last.
question
k=$(right_slot Czechy)
answer $((k % 4 + 1)) "250 0 0" "$OUT/powtorka-wroci.png"
question
answer "$(right_slot Niemcy)" "0 250 0" "$E2E_TMP/fb.png"
question
answer "$(right_slot Polska)" "0 250 0" "$OUT/powtorka-etap.png"
question
answer "$(right_slot Czechy)" "0 250 0" "$E2E_TMP/fb.png"
# The end: its panel's frame.
for _ in $(seq 100); do
  shot "$E2E_TMP/e.png"
  near "$(pixel "$E2E_TMP/e.png" 212 300)" "0 150 150" 12 && break
  sleep 0.1
done
sleep 0.5
shot "$OUT/powtorka-koniec.png"
key Escape
game_status >/dev/null
