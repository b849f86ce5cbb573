# "Nazwy także po polsku": the countries' Polish names under the others.
# In Polish the information page has no switch. In English it shows beside
# the languages' flags, off; a click turns it on, kept for the computer. The
# learning mode then shows the hovered flag's Polish name small under its
# English one ("Belgia" under "Belgium"); back in Polish the switch is gone
# and the name stands alone. In the quiz (the judging media, whose answers
# read off the screen), after an answer the right answer's Polish name
# shows in a box just below it, or just above it when the wrong one chosen
# is the one below. Backspace on the page acts on "menu" alone, whatever
# the pointer rests on: over the switch it stays on, over a flag the
# language stays.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
start_x
make_workdir
AB="$WORK/media/arialbd.ttf"
AR="$WORK/media/arial.ttf"
DANE="$XDG_DATA_HOME/trezalia"
SZARY="200,200,200"

info_line() { wait_text "a line of the information page" 262 276 496 28 "80,160,180" "$AB" 20 "$1" \
  "W bazie znajduje się 198 różnych flag." "It holds 198 different flags."; }
switch_reads() { wait_text "the Polish names' switch" 250 96 247 28 "$SZARY" "$AR" 18 "$1" \
  "names in Polish too" "назви також польською" "nazwy także po polsku"; }
ticked() { [ "$(count_rgb "$1" 503 100 19 19 "0 250 0" 40)" -gt 5 ]; }
# The learning mode's Polish line under the hovered name, and the name.
polish_line() { wait_text "the Polish name under the hovered one" 200 122 300 24 "$SZARY" "$AR" 18 "$1" \
  Belgia Belgium Бельгія; }
name_reads() {  # want y
  wait_text "the hovered name" 150 "$2" 400 50 "222,222,0" "$WORK/media/palab.ttf" 40 "$1" Belgia Belgium
}
leave() {
  key Escape
  local s; s=$(game_status)
  [ "$s" = 0 ] || fail "Escape: exit status $s"
}

start_game
move 5 760
wait_menu
click 510 470
info_line "W bazie znajduje się 198 różnych flag."
shot "$E2E_TMP/info-pl.png"
[ "$(count_rgb "$E2E_TMP/info-pl.png" 250 94 275 30 "200 200 200" 9)" = 0 ] || fail "a switch on the Polish page"
click 556 22
info_line "It holds 198 different flags."
switch_reads "names in Polish too"
shot "$E2E_TMP/off.png"
ticked "$E2E_TMP/off.png" && fail "the switch is on before a click"
click 512 109
wait_for "the switch on" ticked
until_true "the switch kept" grep -qx tak "$DANE/nazwy_pl.txt"
key BackSpace   # the pointer still on the switch
move 5 760
wait_menu
grep -qx tak "$DANE/nazwy_pl.txt" || fail "Backspace over the switch turned it off"
click 510 420
wait_menu_button
move 405 192   # Belgium, the fourth flag of Europe
name_reads Belgium 86
polish_line Belgia

# Polish again: no switch, no Polish line. Backspace over the Polish flag first.
click 960 35
wait_menu
click 510 470
info_line "It holds 198 different flags."
move 468 22     # the Polish flag
key BackSpace
move 5 760
wait_menu
click 510 470
info_line "It holds 198 different flags."
click 468 22
info_line "W bazie znajduje się 198 różnych flag."
shot "$E2E_TMP/info-pl2.png"
[ "$(count_rgb "$E2E_TMP/info-pl2.png" 250 94 275 30 "200 200 200" 9)" = 0 ] || fail "a switch on the Polish page"
click 960 35
wait_menu
click 510 420
wait_menu_button
move 405 192
name_reads Belgia 100
shot "$E2E_TMP/nauka-pl.png"
[ "$(count_rgb "$E2E_TMP/nauka-pl.png" 200 122 300 24 "200 200 200" 9)" = 0 ] || fail "a Polish line in Polish"
leave

# --- The quiz: the right answer's Polish name in a box by it ---
quiz_judging_media "$E2E_TMP/media"
# A monospace small font too: the names are runs of one letter, which a
# proportional font's rounding spreads apart over ten letters.
cp /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "$E2E_TMP/media/arial.ttf" ||
  fail "no DejaVu Sans Mono for the fixture"
make_workdir "$E2E_TMP/media"
GRA_ARGS=(--jezyk en)
start_game
GRA_ARGS=()
wait_menu
click 510 370
move 100 700
next_question 1
# The name of answer number i, as the fixture spells it.
name_of() { echo "M$(printf '%08d' "$(echo "obase=2; $1" | bc)" | tr 01 -M)M"; }
label_reads() {  # picture top want
  local c=() k
  for k in 1 2 3 4; do c+=("$(name_of "${Q[$k]}")"); done
  WHAT="the Polish name's box" reads_text "$1" 300 "$2" 250 19 "$SZARY" "$AR" 18 "$3" "${c[@]}"
}
# Answers answer k of the question read (r the right one), waits for the
# feedback and keeps it as fb.png.
answer() {  # k
  local want="0 200 0"
  [ "$1" = "$r" ] && want="0 250 0"
  tap 425 $((38 * $1 + 98))
  ekran catch fb 203 $((38 * r + 98)) "$want" 8 60 >/dev/null
  move 100 700   # once the game has taken the press where the pointer was
  keep fb "$E2E_TMP/fb.png"
}
right_of() { r=0; for k in 1 2 3 4; do [ "${Q[$k]}" = "${Q[0]}" ] && r=$k; done
  [ $r != 0 ] || fail "the flag ${Q[0]} is none of the answers ${Q[*]:1}"; }
# Right: the box below the answer.
right_of
answer $r
label_reads "$E2E_TMP/fb.png" $((38 * r + 116)) "$(name_of "${Q[0]}")"
# Wrong, the one chosen just below the right one: the box above. A question
# whose right answer is the last is answered right and the next one taken.
n=2
while next_question $n; right_of; [ $r = 4 ]; do answer 4; n=$((n + 1)); done
answer $((r + 1))
label_reads "$E2E_TMP/fb.png" $((38 * r + 58)) "$(name_of "${Q[0]}")"
n=$((n + 1))
next_question $n   # keys in the feedback's pause are dropped
leave
[ -z "$(game_stderr)" ] || fail "standard error: $(game_stderr)"
echo "nazwy_polskie: ok"
