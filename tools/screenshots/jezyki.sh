# The game in Ukrainian and in English: the menu, the learning mode, the
# quiz and its closing picture; in English with the Polish names shown
# under the others ("names in Polish too"), the information page with its
# flags and the switch; "Kto gra?" in English with its flags.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
start_x
quiz_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
DANE="$XDG_DATA_HOME/trezalia"

source "$SRC/tools/screenshots/lib/quiz.bash"
menu_up() { move 5 760; wait_menu; sleep 0.3; }
nauka_hover() {  # x y picture
  click 510 420
  wait_menu_button
  move "$1" "$2"; sleep 1.5
  shot "$3"
  click 960 35
  menu_up
}
# The quiz: a question with the pointer on answer 2, then answer 1 chosen and
# its frames shown.
quiz_answer() {  # question-picture answer-picture
  click 510 370
  move 425 174
  wait_px 900 461 "220 20 20"
  sleep 0.5
  [ -z "$1" ] || shot "$1"
  move 425 136
  box=$(pixel "$E2E_TMP/last.png" 203 136)
  press
  wait_px 203 136 "$box" not
  shot "$2"
}

# --- Ukrainian, from the system's language ---
GRA_LANG=uk_UA.UTF-8 start_game
menu_up
shot "$OUT/menu-uk.png"
nauka_hover 88 192 "$OUT/nauka-hover-uk.png"
quiz_answer "" "$OUT/quiz-answer-uk.png"
rest_of_quiz 136 "$box"
shot "$OUT/quiz-end-uk.png"
key Escape
game_status >/dev/null

# --- English, the Polish names shown too ---
mkdir -p "$DANE"
echo tak >"$DANE/nazwy_pl.txt"
GRA_ARGS=(--jezyk en)
start_game
menu_up
shot "$OUT/menu-en.png"
click 510 470
wait_info
move 5 760; sleep 1
shot "$OUT/info-en.png"
click 960 35
menu_up
nauka_hover 405 192 "$OUT/nauka-nazwy-pl.png"
quiz_answer "$OUT/quiz-en.png" "$OUT/quiz-answer-nazwy-pl.png"
wait_px 203 136 "$box"   # the next question: keys in the feedback's pause are dropped
key Escape
game_status >/dev/null

# --- "Kto gra?" in English: three players ---
rm -f "$DANE/nazwy_pl.txt"
printf 'trezalia-gracze\t1\n1\tAla\tPolska\t2026-12-01\t2026-12-10 10:00:00\n2\tOlena\tUkraina\t2026-12-01\t2026-12-11 10:00:00\n3\tJack\tWielka Brytania\t2026-12-01\t2026-12-09 10:00:00\n' \
  >"$DANE/gracze.tsv"
start_game
wait_menu_button
move 5 760; sleep 1.5
shot "$OUT/kto-gra-en.png"
key Escape
game_status >/dev/null
GRA_ARGS=()
