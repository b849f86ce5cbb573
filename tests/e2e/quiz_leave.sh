# Leaving the quiz: the "menu" button lit under the pointer and clicked gives
# the menu with the program still running; a new entry starts a new quiz;
# Escape gives the menu once and then ends the program with status 0. The
# sound goes to the test loudspeaker: an answer's cue must reach it.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
start_x
sound_to_file
quiz_media "$E2E_TMP/media" el
make_workdir "$E2E_TMP/media"
start_game
wait_menu

# The quiz is fully shown once the red half of the bar is there, still.
enter_quiz() {
  click 510 370
  move 425 300
  wait_settled 900 461 "220 20 20" 8
}

enter_quiz
# One answer, so that a new entry can be told from this quiz; its cue plays.
[ -s "$GLOSNIK" ] && fail "sound before any cue"
click 425 136
wait_sound
# After it the bar is all one colour.
bar_one() { near "$(pixel "$1" 800 461)" "$(pixel "$1" 900 461)" 8; }
wait_for "the bar all one colour after the first answer" bar_one
# The "menu" button lights under the pointer, once the answer's pause is over
# and the next question shows (the answer boxes no longer as before).
move 5 700
keep last answered
wait_for "the next question" area_differs answered 200 119 453 148
wait_settled 940 40 "$(pixel last 940 40)" 0
keep last plain
move 960 35
wait_for "the menu button lit" area_differs plain 925 25 70 20
keep last lit
a=($(pixel plain 940 40)); b=($(pixel lit 940 40))
[ $((b[1] + b[2])) -gt $((a[1] + a[2] + 20)) ] || fail "the menu button is not lit: ${a[*]} -> ${b[*]}"
near "$(pixel lit 920 22)" "$(pixel plain 920 22)" 3 || fail "lit outside its area"

click 960 35
wait_menu
kill -0 "$GPID" 2>/dev/null || fail "the program ended after the menu button"

# A new entry: a new quiz, its bar half red again.
enter_quiz
keep last again
red=$(red_width again)
[ "$red" -ge 99 ] && [ "$red" -le 101 ] || fail "a new quiz does not start with the bar half red ($red)"

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape in the quiz: exit status $s"
echo "quiz leave: ok"
