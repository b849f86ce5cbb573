# A whole quiz with planned right and wrong answers. The judging media make
# the right answer of each question readable from the screen (the flag's
# colour and the answers' names, see tests/fixtures/quiz/pytanie.py), so each
# answer is chosen right or wrong by plan and then checked: the right
# answer's frame (0, 250, 0), or (0, 200, 0) with the clicked one's red
# (250, 0, 0) frame, no other frame, beside them a tick and a cross that a
# simulated red-green colour blind eye tells apart, the bar's red part (200 / answers) *
# wrong; the counters at the start, early on and at the end; the closing
# picture with the grade word for the planned count and without the
# questions-to-go count. A right click at the start and a click on an empty
# answer box at the end count nothing.
# Results that cannot be kept never stop the game: XDG_DATA_HOME names a
# folder under a regular file, so the results folder cannot be made (a
# read-only folder would not stop root, who runs CI). The closing picture
# then shows no best/previous lines, one short note goes to standard error,
# the review of the misses still opens and leads to the menu, and the game
# ends with status 0 and nothing on standard output.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
start_x
sound_to_file
quiz_judging_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
echo "not a folder" >"$E2E_TMP/plik"
export XDG_DATA_HOME="$E2E_TMP/plik/dane"
start_game
wait_menu


# Which of the given texts a rectangle of a picture shows in a colour, f40.
reads() {  # picture x y w h "r,g,b" expected candidate...
  local a=("$@")
  reads_text "${a[@]:0:6}" "$WORK/media/palab.ttf" 40 "${a[@]:6}"
}
# The counters: questions to go (unless 0), right and wrong answers.
counters() {  # picture to-go right wrong
  [ "$2" = 0 ] || WHAT="questions to go" reads "$1" 790 247 120 46 "66,66,66" "($2)" "($(($2 + 1)))" "($(($2 - 1)))"
  WHAT="right answers" reads "$1" 740 296 98 50 "25,225,25" "$3" "$(($3 + 1))" "$(($3 - 1))" "$(($3 + 10))"
  WHAT="wrong answers" reads "$1" 862 296 98 50 "225,25,25" "$4" "$(($4 + 1))" "$(($4 - 1))" "$(($4 + 10))"
}
frame_px() { pixel "$1" 203 $((38 * $2 + 98)); }
bg="$E2E_TMP/tlo.png"; convert "$WORK/media/tlo.jpg" "$bg"
box=$(pixel "$WORK/media/el.png" 3 137)   # an answer box where its frame would go
[ -s "$GLOSNIK" ] && fail "sound before any answer"

click 510 370
move 100 700
# Fully shown once the red half of the bar is there and a question reads.
wait_pixel 900 461 "220 20 20" 8 300
next_question 1
shot "$E2E_TMP/start.png"
w=$(red_width "$E2E_TMP/start.png")
[ "$w" -ge 99 ] && [ "$w" -le 101 ] || fail "bar at the start: $w red pixels, expected 100"
counters "$E2E_TMP/start.png" 50 0 0
for k in 1 2 3 4; do near "$(frame_px "$E2E_TMP/start.png" $k)" "$box" 8 || fail "answer $k framed before any answer"; done

# A right click on an answer: nothing. The first left answer below proves it
# (one answer counted, frames only for it).
move 425 136; xdotool mousedown 3; sleep 0.2; xdotool mouseup 3; move 100 700

LISTS=(0 46 50 21 13 53 15)   # the continents' list lengths in the judging media
# Planned: wrong at answers 2, 6, 10, .., 50 (13), right otherwise (37).
pech=0
for n in $(seq 50); do
  [ "$n" = 1 ] || next_question "$n"
  r=0
  for k in 1 2 3 4; do [ "${Q[$k]}" = "${Q[0]}" ] && r=$k; done
  [ $r != 0 ] || fail "answer $n: the flag ${Q[0]} is none of the answers ${Q[*]:1}"
  if [ $((n % 4)) = 2 ]; then t=$((r % 4 + 1)); pech=$((pech + 1)); else t=$r; fi
  press_answer $t
  # The feedback: the right answer's frame, and the clicked one's when wrong.
  if [ $t = $r ]; then want="0 250 0"; else want="0 200 0"; fi
  feedback 203 $((38 * r + 98)) "$want"
  cue_heard "$n"
  for k in 1 2 3 4; do
    got=$(frame_px "$E2E_TMP/a.png" $k)
    if [ $k = $r ]; then near "$got" "$want" 8 || fail "answer $n: right answer $k's frame is $got, expected $want"
    elif [ $k = $t ]; then near "$got" "250 0 0" 8 || fail "answer $n: clicked answer $k's frame is $got, expected red"
    else near "$got" "$box" 8 || fail "answer $n: answer $k framed ($got)"; fi
  done
  # Beside it the small globe of the right answer's continent (the lists
  # hold countries 1..198 in order; 199 and 200 are in none).
  c=0; top=0
  for k in 1 2 3 4 5 6; do top=$((top + ${LISTS[$k]})); [ $c != 0 ] || [ "${Q[0]}" -gt $top ] || c=$k; done
  if [ $c != 0 ]; then
    near "$(pixel "$E2E_TMP/a.png" 850 575)" "${KULA_RGB[$c]}" 6 || fail "answer $n: no small globe of continent $c"
  fi
  # Told by shape too: through protanopia and deuteranopia the right
  # answer's mark still reads as a tick, the clicked one's as a cross.
  if [ $n = 2 ]; then
    /usr/bin/python3 "$SRC/tests/lib/daltonizm.py" "$E2E_TMP/a.png" 677 $((38 * r + 98)) $((38 * t + 98)) ||
      fail "answer $n: the marks do not tell right from wrong without colour"
  fi
  cc=$(( 200 / n * pech ))
  w=$(red_width "$E2E_TMP/a.png")
  d=$((w - cc)); [ ${d#-} -le 1 ] || fail "answer $n: $w red pixels in the bar, expected $cc for $pech wrong"
  case $n in 1 | 2 | 3 | 10 | 49) counters "$E2E_TMP/a.png" $((50 - n)) $((n - pech)) $pech ;; esac
done
[ $pech = 13 ] || fail "the plan gave $pech wrong answers"

# The closing picture, centred on x 425 from y 305.
read -r eew eeh < <(ekran size "$WORK/media/ee.png")
cx=$((eew / 2)); cy=$((eeh / 2))
wait_pixel $((425 - eew / 2 + cx)) $((305 + cy)) "$(pixel "$WORK/media/ee.png" $cx $cy)" 10
shot "$E2E_TMP/end.png"
w=$(red_width "$E2E_TMP/end.png")
[ "$w" -ge 51 ] && [ "$w" -le 53 ] || fail "closing: $w red pixels for 13 wrong answers, expected 52"
[ "$(count_differs "$E2E_TMP/end.png" "$bg")" -lt 20 ] || fail "closing: the questions-to-go count is still shown"
counters "$E2E_TMP/end.png" 0 37 13
# 37 right: "Nieźle", in yellow right of the closing picture.
WHAT="grade word" reads "$E2E_TMP/end.png" 700 495 300 65 "250,250,0" "Nieźle" \
  "Tragedia" "Słabo" "Bardzo Dobrze" "Genialnie"

# No answers any more: a click on the top box changes nothing. The "menu"
# button lit afterwards proves the game has seen the click.
click 425 136
move 960 35
wait_for "the menu button lit" area_differs "$E2E_TMP/end.png" 925 25 70 20
[ "$(differ_px "$E2E_TMP/end.png" last 8 0 0 900 768)" -lt 50 ] ||
  fail "closing: a click on an empty answer box changed the screen"

# No result kept: no best/previous lines under the closing picture, and the
# note: one line of the game's (the sound libraries may add their own),
# naming the path.
[ "$(count_rgb "$E2E_TMP/end.png" 130 560 600 70 "171 171 171")" = 0 ] || fail "best/previous lines without any kept result"
until_true "a note on standard error" grep -q 'trezalia: ' "$E2E_TMP/err"
[ "$(grep -c '^trezalia:' "$E2E_TMP/err")" = 1 ] || fail "standard error: $(game_stderr)"
grep -q "^trezalia: result not kept: .*$E2E_TMP/plik" "$E2E_TMP/err" || fail "the note: $(game_stderr)"
[ -s "$E2E_TMP/status" ] && fail "the game ended"

# The review of the 13 misses opens (a continent's globe shows) and leads
# back to the menu.
globe() { local k; for k in 1 2 3 4 5 6; do pixel_is 850 290 "${KULA_RGB[$k]}" 6 "$1" && return 0; done; return 1; }
move 127 717
click 127 717
move 127 760
wait_for "the review after the quiz" globe
click 960 35
move 5 760
wait_menu

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
[ -z "$(game_stdout)" ] || fail "standard output: $(game_stdout)"
echo "quiz: ok"
