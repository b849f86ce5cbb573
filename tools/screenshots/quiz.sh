# The quiz: a question with the pointer on an answer, the frames after an
# answer, and the closing picture with its grade after the 50th answer.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
start_x
quiz_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
# Two earlier quizzes, so the closing picture shows the best and the previous one.
mkdir -p "$XDG_DATA_HOME/trezalia"
printf 'trezalia-wyniki\t1\n2026-12-03 18:20:05\tquiz\t47\t3\tGenialnie\n2026-12-10 17:02:44\tquiz\t44\t6\tBardzo dobrze\n' \
  >"$XDG_DATA_HOME/trezalia/wyniki.tsv"
start_game
wait_menu

source "$SRC/tools/screenshots/lib/quiz.bash"

click 510 370
move 425 174
wait_px 900 461 "220 20 20"
sleep 0.5
shot "$OUT/quiz.png"
box=$(pixel "$E2E_TMP/last.png" 203 174)
# The frames of the first answer, over the question as it was shown.
press
wait_px 203 174 "$box" not
shot "$OUT/quiz-answer.png"
rest_of_quiz 174 "$box"
shot "$OUT/quiz-end.png"
key Escape
game_status >/dev/null
