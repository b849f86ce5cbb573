# A whole round by the keys alone, the pointer never moved: Up/Down and
# Enter in the menu, arrows, Page Down / Tab / Page Up and a held Space in
# the learning mode, keys 1..4, Down and Enter in the quiz, arrows and Enter
# in the test, Backspace back to the menu each time, the exit item last.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/media.sh"
start_x
WORK="$E2E_TMP/work"
gallery_media "$WORK/media"
count_presents
start_game

tap_key() { xdotool key "$1"; }
# Waits until a check passes on a fresh shot (s).
until_shown() {
  local what=$1
  shift
  wait_for "$what" shown_in "$@"
}
shown_in() { local n=$#; keep "${!n}" s; "${@:1:n-1}"; }
px() { pixel s "$1" "$2"; }
# The near-white hover frame line left of a first-row flag whose box starts at x.
framed() { [ "$(red_max s $(($1 - 6)) 190 6 1)" -ge 245 ]; }
not_framed() { [ "$(red_max s $(($1 - 6)) 190 6 1)" -lt 200 ]; }
# Item k's band lit (a point of its button face, left of the label), the others plain.
FACE="40 40 110"
band() { near "$(px 430 $((264 + 50 * $1)))" "$(band_lit "$FACE")" 4; }
only_band() {
  local k
  for k in 1 2 3 4 5; do
    if [ "$k" = "$1" ]; then band "$k" || return 1
    else near "$(px 430 $((264 + 50 * k)))" "$FACE" 4 || return 1; fi
  done
}
# A screen up and its loop idle, waiting for input: keys pressed now act.
ready() { wait_still; }

# The pointer rests where the X server put it, on no item of any screen.
read -r PX PY < <(xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
echo "pointer at $PX, $PY"

# Menu: Down three times lights NAUKA, Enter opens it.
wait_pixel 20 740 "$TLO2_RGB" 4
ready
for _ in 1 2 3; do tap_key Down; done
until_shown "Down x3 did not light NAUKA alone" only_band 3
tap_key Return
wait_pixel 20 740 "$TLO_RGB" 6
wait_pixel 60 192 "${N1_RGB[0]}" 6
ready
shot plain

# Right selects the first flag, again the second: the frame and the name move.
tap_key Right
until_shown "Right: no frame around the first flag" framed 43
tap_key Right
until_shown "Right again: the frame did not move to the second flag" eval 'framed 149 && not_framed 43'
same_area plain 100 95 500 55 s && fail "no name shown for the selected flag"

# Page Down, Tab, Page Up: continents 2, 3 and 2 again, as the globe shows them.
tap_key Next
wait_pixel 850 290 "${KULA_RGB[2]}" 6
tap_key Tab
wait_pixel 850 290 "${KULA_RGB[3]}" 6
tap_key Prior
wait_pixel 850 290 "${KULA_RGB[2]}" 6
# Continent 2 has one flag: the selection is on it.
until_shown "no frame on continent 2's only flag" framed 43
ready
shot plain2

# Space held: the large flag until it is let go.
xdotool keydown space
wait_pixel 500 400 "$DUZA_RGB" 6
xdotool keyup space
wait_pixel 500 400 "$(pixel plain2 500 400)" 6

# Backspace: the menu, with the keys' item still lit; Up to QUIZ, Enter.
tap_key BackSpace
wait_pixel 20 740 "$TLO2_RGB" 4
ready
until_shown "back in the menu, NAUKA is not lit" only_band 3
tap_key Up
until_shown "Up did not light QUIZ" only_band 2
tap_key Return

# Quiz: the first flag shows (drawn by the quiz's loop), nothing selected.
BOX="50 50 50"
SEL="44 99 133"
wait_pixel 425 305 "10 10 10" 6
ready
# Key 1 answers the top box: its frame, green or red.
answered() { near "$(px 203 $((38 * $1 + 98)))" "0 250 0" 8 || near "$(px 203 $((38 * $1 + 98)))" "250 0 0" 8; }
tap_key 1
until_shown "key 1 did not answer the top box" answered 1
wait_pixel 203 136 "$BOX" 6
ready
# The keys' selection stays on answer 1; Down moves it, Enter answers.
shot s
near "$(px 210 130)" "$SEL" 6 || fail "the keys' answer is not lit: $(px 210 130)"
tap_key Down
until_shown "Down did not light answer 2" eval 'near "$(px 210 168)" "$SEL" 6 && near "$(px 210 130)" "$BOX" 6'
tap_key Return
until_shown "Enter did not answer the second box" answered 2
wait_pixel 203 174 "$BOX" 6
ready

# Backspace: the menu; Up to TEST, Enter.
tap_key BackSpace
wait_pixel 20 740 "$TLO2_RGB" 4
ready
until_shown "back from the quiz, QUIZ is not lit" only_band 2
tap_key Up
until_shown "Up did not light TEST" only_band 1
tap_key Return

# Test: Europe's gallery with its empty result bar; Right twice and Enter
# answer with the second flag: slot 0 shows a hit or a miss mark.
wait_pixel 20 740 "$TLO_RGB" 6
wait_pixel 228 710 "120 120 120" 6
ready
tap_key Right
tap_key Right
until_shown "arrows: no frame on the second flag" eval 'framed 149 && not_framed 43'
near "$(px 228 710)" "120 120 120" 6 || fail "an answer before Enter"
tap_key Return
until_shown "Enter gave no answer" eval 'near "$(px 228 710)" "40 160 40" 6 || near "$(px 228 710)" "160 40 40" 6'

# Backspace, then Up from TEST wraps round to the exit item; Enter ends the game.
tap_key BackSpace
wait_pixel 20 740 "$TLO2_RGB" 4
ready
until_shown "back from the test, TEST is not lit" only_band 1
tap_key Up
until_shown "Up from TEST did not wrap round to WYJŚCIE" only_band 5
tap_key Return
s=$(game_status)
[ "$s" = 0 ] || fail "exit status $s"
[ -z "$(game_stdout)" ] || fail "output on standard output: $(game_stdout)"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
[ "$(xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')" = "$PX $PY" ] || fail "the pointer moved"
echo "klawiatura: ok"
