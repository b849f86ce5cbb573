# Powtórka played by the keys alone. With three flags due (two days
# overdue, one day overdue and due today, in boxes 0, 1 and 2) and one
# known and not due, the menu's button reads "Powtórka (3)"; Down six times
# and Enter open the round: the three due flags come first, most overdue
# first, then the new ones in the catalogue's order; the first flag missed
# on purpose comes back three questions later; once every flag was right,
# the round ends, the memory file holds every answer with its box and due
# day, and back in the menu the button reads "Powtórka (0)". Then, with a
# fresh memory, a quiz with misses (left early by Backspace) leaves exactly
# its missed flags due today, and the next Powtórka round opens with the
# first of them in the catalogue's order.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/powtorka/media.sh"
start_x
powtorka_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
F20="$WORK/media/arialbd.ttf"
DANE="$XDG_DATA_HOME/trezalia"
PLIK="$DANE/pamiec.tsv"

# The menu faded in and taking keys: the pointer at the bottom left.
menu_up() { move 5 760; wait_menu; }
# The button's label, read until it is the one expected (the keys' lit
# selection may still show at first: the pointer, moved in every look,
# takes the lead from the keys).
button_reads() {  # expected
  wait_for "the Powtórka button to read '$1'" button_is "$1"
  E2E_WHY=""
}
STRONA=0
button_is() {  # expected picture
  STRONA=$((1 - STRONA))
  move $((7 + STRONA)) 755
  text_is 418 555 186 32 "105,160,105" "$F20" 20 "$1" \
    "Powtórka (0)" "Powtórka (1)" "Powtórka (2)" "Powtórka (3)" "Powtórka (4)" "Powtórka (13)" "Powtórka" "$2"
}
# The slot (1..4) of the right answer of Q, or with "zle" a wrong one.
slot() {
  local k
  for k in 1 2 3 4; do
    if [ "${1:-}" = zle ]; then [ "${Q[$k]}" != "${Q[0]}" ] && { echo $k; return; }
    else [ "${Q[$k]}" = "${Q[0]}" ] && { echo $k; return; }; fi
  done
  fail "no slot for ${1:-the right answer} in ${Q[*]}"
}
# A memory line's fields after the name: "box due right wrong seen".
card() { awk -F'\t' -v n="$(pw_nazwa $1)" '$1 == n { print $2, $3, $4, $5, $6 }' "$PLIK"; }
answers_in_file() { awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s + 0 }' "$PLIK" 2>/dev/null; }
wait_answers() {  # count
  until_true "the memory file to hold $1 answers" answers_are "$1"
}
answers_are() { [ "$(answers_in_file)" = "$1" ]; }
# No question on a picture any more.
no_question() { [ "$(question_on "$1")" = none ]; }

D0=$(pw_dzien 0)
mkdir -p "$DANE"
printf 'trezalia-pamiec\t1\n%s\t0\t%s\t0\t2\t%s\n%s\t1\t%s\t1\t0\t%s\n%s\t2\t%s\t2\t0\t%s\n%s\t3\t%s\t3\t0\t%s\n' \
  "$(pw_nazwa 50)" "$(pw_dzien -1)" "$(pw_dzien -2)" \
  "$(pw_nazwa 10)" "$(pw_dzien -2)" "$(pw_dzien -3)" \
  "$(pw_nazwa 140)" "$D0" "$(pw_dzien -2)" \
  "$(pw_nazwa 1)" "$(pw_dzien 5)" "$(pw_dzien -3)" >"$PLIK"
# Box 0 due yesterday, box 1 due two days ago, box 2 due today, box 3 in five days.

start_game
menu_up
button_reads "Powtórka (3)"

for _ in 1 2 3 4 5 6; do key Down; done
key Return
# The order planned: 10 (two days overdue), 50 (one day), 140 (today); then
# the new ones 2, 3, ...; 10 missed on purpose comes back after three others.
PLAN=(10 50 140 2 10 3 4 5 6 7 8 9 11 12 13 14 15 16 17 18 19)
n=0
for want in "${PLAN[@]}"; do
  n=$((n + 1))
  next_question "question $n"
  [ "${Q[0]}" = "$want" ] || fail "question $n: flag ${Q[0]}, expected $want (${Q[*]})"
  if [ $n = 1 ]; then key "$(slot zle)"; else key "$(slot)"; fi
done
wait_answers $((21 + 8))  # the seeded cards held 8
# The round's end: no question any more, the counters stay.
wait_for "the round's end" no_question

# Each card as the schedule makes it: right moves one box up and brings the
# flag back after the interval of the box it was in (1, 2, 4 days).
[ "$(card 10)" = "1 $(pw_dzien 1) 2 1 $D0" ] || fail "flag 10 (missed, then right): $(card 10)"
[ "$(card 50)" = "1 $(pw_dzien 1) 1 2 $D0" ] || fail "flag 50 (box 0, right): $(card 50)"
[ "$(card 140)" = "3 $(pw_dzien 4) 3 0 $D0" ] || fail "flag 140 (box 2, right): $(card 140)"
[ "$(card 1)" = "3 $(pw_dzien 5) 3 0 $(pw_dzien -3)" ] || fail "flag 1 (not due) changed: $(card 1)"
for i in 2 3 4 5 6 7 8 9 11 12 13 14 15 16 17 18 19; do
  [ "$(card $i)" = "1 $(pw_dzien 1) 1 0 $D0" ] || fail "new flag $i: $(card $i)"
done
[ "$(grep -c . "$PLIK")" = 22 ] || fail "lines in the file: $(cat "$PLIK")"

key BackSpace
menu_up
button_reads "Powtórka (0)"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"

# --- A quiz with misses, then Powtórka ---
export XDG_DATA_HOME="$E2E_TMP/dane2"
PLIK="$XDG_DATA_HOME/trezalia/pamiec.tsv"
start_game
menu_up
for _ in 1 2; do key Down; done
key Return
declare -A LAST
PREV=none
for n in 1 2 3 4 5 6 7; do
  next_question "quiz question $n"
  if [ $n -le 4 ] && [ $((n % 2)) = 1 ] || [ $n = 4 ]; then
    key "$(slot zle)"; LAST[${Q[0]}]=zle
  else
    key "$(slot)"; LAST[${Q[0]}]=dobrze
  fi
done
# The last answer's feedback, then Backspace: the answers are saved on leaving.
next_question "quiz question 8"
key BackSpace
menu_up
wait_answers 7
DUE=()
for f in "${!LAST[@]}"; do
  if [ "${LAST[$f]}" = zle ]; then
    DUE+=("$f")
    [ "$(card "$f" | cut -d' ' -f1,2)" = "0 $D0" ] || fail "flag $f, missed last: $(card "$f")"
  else
    [ "$(card "$f" | cut -d' ' -f1,2)" != "0 $D0" ] || fail "flag $f, right last, is due: $(card "$f")"
  fi
done
[ ${#DUE[@]} -gt 0 ] || fail "no flag missed last"
first=$(printf '%s\n' "${DUE[@]}" | sort -n | head -n1)
button_reads "Powtórka (${#DUE[@]})"
for _ in 1 2 3 4 5 6; do key Down; done
key Return
PREV=none
next_question "the next round"
[ "${Q[0]}" = "$first" ] || fail "the next round opens with ${Q[0]}, expected $first (due: ${DUE[*]})"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
echo "powtorka: ok"
