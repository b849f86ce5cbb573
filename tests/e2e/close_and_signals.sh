# However the game is ended, the answers given are in the learning memory.
# The window's close request (WM_DELETE_WINDOW, as a window manager sends it
# for the close button), SIGTERM, SIGHUP and SIGINT end it as Escape does:
# through the screen's and the menu's normal ends, status 0, every answer in
# pamiec.tsv. Each case ends the game where another wait is running: in an
# answer's pause, with answers waiting for a save, in the test, with a
# button held under the large flag. SIGKILL right after an answer shows:
# at most that one answer is missing and the file is whole.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
source "$SRC/tests/fixtures/test_mode/lib.sh"
start_x
quiz_judging_media "$E2E_TMP/quiz"
test_media "$E2E_TMP/test"

# The game's own process (GPID is the subshell that waits for it).
game_pid() { pgrep -P "$GPID" | head -n1; }
signal() { kill -s "$1" "$(game_pid)" || fail "could not send SIG$1"; }
close_request() {
  local w
  w=$(xdotool search --name '^Trezalia$' | head -n1)
  ekran close "$w" >/dev/null
}

# Each case keeps its files in a folder of its own.
fresh_game() {  # media
  export XDG_DATA_HOME=$E2E_TMP/dane-$CASE
  PLIK=$XDG_DATA_HOME/trezalia/pamiec.tsv
  make_workdir "$1"
  start_game
  move 5 760
  wait_menu
}
# The player's folder taken by a file: every save fails (quietly) and the
# answers wait in the game; freed again, the next save keeps them all.
block() { mkdir -p "$XDG_DATA_HOME" && : >"$XDG_DATA_HOME/trezalia"; }
unblock() { rm -f "$XDG_DATA_HOME/trezalia"; }

# Answers counted in the memory file (right plus wrong of every line).
answers() { awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s + 0 }' "$PLIK" 2>/dev/null || echo 0; }
# The file whole: the header, then only well-formed card lines (a seventh
# field: the wrong names chosen).
whole() {
  awk -F'\t' -v d='^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$' '
    NR == 1 { ok = $0 == "trezalia-pamiec\t2"; next }
    (NF != 6 && !(NF == 7 && $7 ~ /^[^=|]+=[0-9]+(\|[^=|]+=[0-9]+)*$/)) || $2 !~ /^[0-5]$/ || $3 !~ d || $4 !~ /^[0-9]+$/ || $5 !~ /^[0-9]+$/ || $6 !~ d { ok = 0 }
    END { exit !(NR >= 1 && ok) }' "$PLIK"
}
ended_well() {  # what
  local s
  s=$(game_status)
  [ "$s" = 0 ] || fail "$1: exit status $s: $(game_stderr)"
  grep -q '^trezalia:' "$E2E_TMP/err" && fail "$1: notes on standard error: $(game_stderr)"
  return 0
}
holds() {  # what n
  [ -f "$PLIK" ] || fail "$1: no learning memory file"
  whole || fail "$1: the memory file is not whole: $(cat "$PLIK")"
  [ "$(answers)" = "$2" ] || fail "$1: $(answers) answers in the memory file, $2 given: $(cat "$PLIK")"
}

# The quiz from the menu, n answers (the top one each), each awaited until
# its feedback shows (the questions-to-go count changes). The pointer leaves
# the answer only then: a loaded machine may take the press late, and takes
# it where the pointer is.
count_changed() { [ "$(count_differs "$1" q)" -gt 10 ]; }
quiz_answers() {  # n
  local i
  PREV=none
  click 510 370
  move 100 700
  for ((i = 1; i <= $1; i++)); do
    next_question "$i"
    keep last q
    click 425 136
    wait_for "answer $i: its feedback" count_changed
    move 100 700
  done
}

# --- The close request in the quiz, the answers waiting for a save ----------
CASE=close
fresh_game "$E2E_TMP/quiz"
block
quiz_answers 6
next_question 7  # the sixth answer's pause is over: its save was tried
unblock
close_request
ended_well "the close request"
holds "the close request" 6

# --- SIGTERM in the quiz, during an answer's pause ----------------------------
CASE=term
fresh_game "$E2E_TMP/quiz"
quiz_answers 6
signal TERM
ended_well "SIGTERM"
holds "SIGTERM" 6

# --- SIGHUP in the test, the answers waiting for a save -----------------------
CASE=hup
fresh_game "$E2E_TMP/test"
block
click 510 320
wait_stage 1
learn_marks
for n in 0 1 2 3; do answer_at ${KOMORKA1[1]} $n; done
# The hover frame on the other flag: the loop runs again after the answer
# and its save.
move ${KOMORKA2[1]}
until_true "the frame on the second flag" framed_now ${KOMORKA2[1]}
unblock
signal HUP
ended_well "SIGHUP"
holds "SIGHUP" 4

# --- SIGINT with the right button held on the large flag -----------------------
# The large view waits for the button's release, which never comes.
CASE=int
fresh_game "$E2E_TMP/quiz"
click 510 420
move 600 745
wait_settled 930 25 "$(pixel "$WORK/media/el.png" 10 55)" 3
C=($(srodek_komorki 1 1))
rclick_hold "${C[@]}"
wait_pixel 500 400 "1 90 160" 4  # country 1's large flag
signal INT
ended_well "SIGINT under the large flag"
xdotool mouseup 3

# --- SIGKILL as an answer's feedback shows -------------------------------------
CASE=kill
fresh_game "$E2E_TMP/quiz"
quiz_answers 5
signal KILL
s=$(game_status)
[ "$s" = 137 ] || fail "SIGKILL: exit status $s"
[ -f "$PLIK" ] || fail "SIGKILL: no learning memory file"
whole || fail "SIGKILL: the memory file is not whole: $(cat "$PLIK")"
n=$(answers)
[ "$n" -ge 4 ] && [ "$n" -le 5 ] || fail "SIGKILL: $n of the 5 answers in the memory file"
echo "close and signals: ok ($n of 5 answers kept through SIGKILL)"
