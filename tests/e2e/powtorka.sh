# Powtórka played by the keys alone, from the menu to the round's end. With
# three flags due (two days overdue, one day overdue and due today, in boxes
# 0, 1 and 2) and one known and not due, the menu's button reads
# "Powtórka: 3 + 17 nowych"; Down six times and Enter open the round: the
# three due flags in their order (the most overdue first), then 17 of
# Europe's new flags in a drawn order, not the list's; the first flag,
# missed on purpose, comes back three questions later. Once every flag was
# right the round ends on a screen of its own (no prompt, answers or
# counters: its panel's frame runs across their places), whose words are
# read: the praise for 19 of 20 right at the first try, today's 20 flags, 1
# corrected, 19 further along, 2 known and 19 on their way of the 198, and
# "Wróć jutro: 19 flag". The memory file holds every answer with its box and
# due day, and back in the menu the button reads "Powtórka: 20 nowych".
# Then, with a fresh memory, a quiz with misses (left early by Backspace)
# leaves exactly its missed gallery flags due today, and the next Powtórka
# round opens with the first of them in the galleries' order.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/powtorka/media.sh"
start_x
powtorka_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
F20="$WORK/media/arialbd.ttf"
F30="$WORK/media/palab.ttf"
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
  text_is 330 555 364 32 "105,160,105" "$F20" 20 "$1" \
    "Powtórka: 3 + 17 nowych" "Powtórka: 3 + 22 nowych" "Powtórka: 20 nowych" "Powtórka: 25 nowych" \
    "Powtórka: 3" "Powtórka: 2 + 18 nowych" "Powtórka: 1 + 19 nowych" "Powtórka: 4 + 16 nowych" "Powtórka" "$2"
}
# A memory line's fields after the name: "box due right wrong seen".
card() { awk -F'\t' -v n="$(pw_nazwa $1)" '$1 == n { print $2, $3, $4, $5, $6 }' "$PLIK"; }
answers_in_file() { awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s + 0 }' "$PLIK" 2>/dev/null; }
wait_answers() {  # count
  until_true "the memory file to hold $1 answers" answers_are "$1"
}
answers_are() { [ "$(answers_in_file)" = "$1" ]; }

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
button_reads "Powtórka: 3 + 17 nowych"

for _ in 1 2 3 4 5 6; do key Down; done
key Return
# The plan: 10 (two days overdue), 50 (one day), 140 (today); then new ones
# of Europe; 10, missed on purpose, comes back after three others.
NEW=()
n=0
for want in 10 50 140 new 10 new new new new new new new new new new new new new new new new; do
  n=$((n + 1))
  next_question "question $n"
  if [ "$want" = new ]; then
    f=${Q[0]}
    [ "$f" -ge 2 ] && [ "$f" -le 45 ] && [ "$f" != 10 ] || fail "question $n: flag $f is not one of Europe's new ones"
    for g in "${NEW[@]}"; do [ "$g" != "$f" ] || fail "question $n: flag $f asked twice as new"; done
    NEW+=("$f")
  else
    [ "${Q[0]}" = "$want" ] || fail "question $n: flag ${Q[0]}, expected $want (${Q[*]})"
  fi
  if [ $n = 1 ]; then key "$(slot zle)"; else key "$(slot)"; fi
done
[ "${NEW[*]}" != "$(printf '%s\n' "${NEW[@]}" | sort -n | tr '\n' ' ' | sed 's/ $//')" ] ||
  fail "the new flags came in the list's order: ${NEW[*]}"
wait_answers $((21 + 8))  # the seeded cards held 8

# The round's end: its panel's frame, read once still.
wait_settled 212 300 "0 150 150" 12
keep last end
# Its own look: the frame's top line runs whole across where the answers
# stood, and nothing of the question's prompt, answers or counters shows.
[ "$(count_rgb end 214 139 596 3 "0 150 150" 30)" -ge 596 ] || fail "the end's frame is broken across the answers' place"
[ "$(count_rgb end 200 65 460 30 "171 171 171" 9)" = 0 ] || fail "the quiz's prompt on the round's end"
[ "$(count_rgb end 200 206 453 61 "200 200 25" 9)" = 0 ] || fail "answers on the round's end"
[ "$(count_rgb end 780 245 140 95 "66 66 66" 9)" = 0 ] || fail "the questions-to-go count on the round's end"
[ "$(count_rgb end 780 245 140 95 "25 225 25" 20)" = 0 ] || fail "the right answers' count on the round's end"
end_line "praise" 150 58 "250,250,0" "$F30" 40 "Bardzo dobrze!" "Bezbłędnie!" "Dobra robota!" "Brawo za wytrwałość!"
end_line "today's count" 228 45 "200,250,250" "$F30" 30 "Dziś: 20 flag" \
  "Dziś: 21 flag" "Dziś: 25 flag" "Dziś: 19 flag" "Dziś: 24 flagi" "Dziś: 0 flag"
end_line "first tries" 290 30 "25,225,25" "$F20" 20 "Dobrze za pierwszym razem: 19" \
  "Dobrze za pierwszym razem: 20" "Dobrze za pierwszym razem: 24" "Dobrze za pierwszym razem: 18"
end_line "corrected" 320 30 "200,200,25" "$F20" 20 "Poprawione: 1" "Poprawione: 0" "Poprawione: 2" "Poprawione: 19"
end_line "flags further along" 350 30 "200,250,250" "$F20" 20 "O krok dalej: 19 flag" \
  "O krok dalej: 20 flag" "O krok dalej: 24 flagi" "O krok dalej: 18 flag" "O krok dalej: 1 flaga"
end_line "known" 410 30 "200,200,200" "$F20" 20 "Opanowane: 2 / 198" \
  "Opanowane: 1 / 198" "Opanowane: 3 / 198" "Opanowane: 2 / 200" "Opanowane: 0 / 198"
end_line "on their way" 440 30 "200,200,200" "$F20" 20 "W drodze: 19" "W drodze: 20" "W drodze: 24" "W drodze: 18"
end_line "tomorrow" 518 48 "250,250,0" "$F30" 30 "Wróć jutro: 19 flag" \
  "Wróć jutro: 0 flag" "Wróć jutro: 20 flag" "Wróć jutro: 24 flagi" "Wróć jutro: 18 flag"

# Each card as the schedule makes it: right moves one box up and brings the
# flag back after the interval of the box it was in (1, 2, 4 days).
[ "$(card 10)" = "1 $(pw_dzien 1) 2 1 $D0" ] || fail "flag 10 (missed, then right): $(card 10)"
[ "$(card 50)" = "1 $(pw_dzien 1) 1 2 $D0" ] || fail "flag 50 (box 0, right): $(card 50)"
[ "$(card 140)" = "3 $(pw_dzien 4) 3 0 $D0" ] || fail "flag 140 (box 2, right): $(card 140)"
[ "$(card 1)" = "3 $(pw_dzien 5) 3 0 $(pw_dzien -3)" ] || fail "flag 1 (not due) changed: $(card 1)"
for i in "${NEW[@]}"; do
  [ "$(card $i)" = "1 $(pw_dzien 1) 1 0 $D0" ] || fail "new flag $i: $(card $i)"
done
[ "$(grep -c . "$PLIK")" = 22 ] || fail "lines in the file: $(cat "$PLIK")"

key BackSpace
menu_up
button_reads "Powtórka: 20 nowych"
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
    [ "$f" -le 198 ] && DUE+=("$f")  # 199 and 200 are the quiz's own: no Powtórka counts them
    [ "$(card "$f" | cut -d' ' -f1,2)" = "0 $D0" ] || fail "flag $f, missed last: $(card "$f")"
  else
    [ "$(card "$f" | cut -d' ' -f1,2)" != "0 $D0" ] || fail "flag $f, right last, is due: $(card "$f")"
  fi
done
[ ${#DUE[@]} -gt 0 ] || fail "no gallery flag missed last"
first=$(printf '%s\n' "${DUE[@]}" | sort -n | head -n1)
button_reads "Powtórka: ${#DUE[@]} + $((20 - ${#DUE[@]})) nowych"
for _ in 1 2 3 4 5 6; do key Down; done
key Return
PREV=none
next_question "the next round"
[ "${Q[0]}" = "$first" ] || fail "the next round opens with ${Q[0]}, expected $first (due: ${DUE[*]})"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
echo "powtorka: ok"
