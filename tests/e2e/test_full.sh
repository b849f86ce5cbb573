# A whole test of 140 answers with a planned mix of hits and misses (misses
# on the two continents of two names, where the name asked is read from the
# question's width): the marks in the result bar match the button sheet's hit
# and miss marks pixel for pixel; the press that chose TEST, a click off the
# flags, a right click and both buttons together count nothing; the results
# panel reads the planned totals, share and grade, stays through the flips,
# ignores Escape; the results file holds the line with the counts per
# continent, the learning memory every answer; "Pomyłki" lights and opens the
# review of exactly the countries asked in the missed questions, continent by
# continent in the lists' order, the globe going between those two only;
# "menu" leaves to the menu.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/test_mode/lib.sh"
start_x
test_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
WYNIKI="$XDG_DATA_HOME/trezalia/wyniki.tsv"
start_game
move 5 760
wait_menu
keep last plain

# Planned answers: on continents 1 and 4 some misses, elsewhere all hits.
plan() {  # stage, answer -> hit | miss
  case $1 in
    1) [ $(($2 % 3)) = 1 ] && echo miss || echo hit ;;
    4) [ $(($2 % 2)) = 0 ] && echo miss || echo hit ;;
    *) echo hit ;;
  esac
}

# TEST chosen with a press (once the game shows the pointer on it) that is
# let go on the place of Europe's first flag: the game takes the press at
# once and starts the test on its release, which is no answer. (The hold is
# part of the press, as in click; the checks after it wait for the stage.)
move 510 320
wait_lit 1 plain
xdotool mousedown 1
sleep 0.3
move 88 192
xdotool mouseup 1
move 600 620
wait_stage 1
learn_marks
# The pointer on the first flag: its hover frame shows once the game polls
# it after the release; the slot is still empty then.
move 88 192
until_true "the hover frame on the first flag" framed_now 88 192
[ "$(slot_now 0)" = empty ] || fail "the press that chose TEST was taken as an answer"

# Off the flags, the right button, both buttons: nothing changes in the bar.
shot bar0
click 500 400
move 88 192; xdotool click 3
xdotool mousedown 3; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; xdotool mouseup 3
click 620 330     # an empty cell of the gallery (no name for it)
# Then the pointer off the flags and back on the first one: its frame gone
# and shown again proves the game has polled past all those presses.
move 600 620
until_true "the hover frame gone" unframed_now 88 192
move 88 192
until_true "the hover frame back" framed_now 88 192
shot bar1
same_area bar0 28 694 975 45 bar1 || fail "a click off the flags, a right click or both buttons changed the bar"
move 600 620
until_true "the hover frame gone" unframed_now 88 192

declare -A MISSED    # "stage:cell" of every country asked in a missed question
hits=(0 0 0 0 0 0 0) misses=(0 0 0 0 0 0 0)
for k in 1 2 3 4 5 6; do
  [ "$k" = 1 ] || wait_stage "$k"
  done_=()
  for ((n = 0; n < LI[k]; n++)); do
    want=$(plan "$k" "$n")
    aim "$k" "$want"
    last=$([ $n = $((LI[k] - 1)) ] && echo 1 || echo 0)
    if [ $last = 1 ]; then
      # Before the stage's last answer: every mark so far, pixel for pixel.
      shot b
      bar_shows b "${done_[@]}" || fail "stage $k: the bar does not show the planned marks ${done_[*]}"
    fi
    # Held until the slot shows its mark: one press, one answer.
    answer_at $WHERE "$n"
    done_+=("$want")
    if [ "$want" = miss ]; then misses[k]=$((misses[k] + 1)); MISSED[$k:$ASKED]=1
    else hits[k]=$((hits[k] + 1)); fi
    [ "$GOT" = "$want" ] || fail "stage $k, answer $((n + 1)): slot shows '$GOT', planned $want"
    # The pointer off the flags; the answered flag's frame gone proves a pass
    # after the release, which shows the next question.
    move 600 620
    [ $last = 1 ] || until_true "the frame gone after answer $((n + 1))" unframed_now $WHERE
  done
done
t=$((hits[1] + hits[2] + hits[3] + hits[4] + hits[5] + hits[6]))
p=$((misses[1] + misses[4]))
echo "answered: $t hits, $p misses; missed: ${!MISSED[*]}" >&2

# The results panel over the last stage, its frame (0, 150, 150); stage 6's
# bar, last mark included, stays below it.
wait_settled 260 380 "0 150 150" 12
keep last r1
bar_shows r1 "${done_[@]}" || fail "results screen: stage 6's bar is not all hits"
# The totals, the share and the grade word for the planned hits.
[ "$t" = 122 ] && [ "$p" = 18 ] || fail "the plan gave $t hits and $p misses"
F20=$WORK/media/arialbd.ttf
WHAT="total hits" reads_text r1 600 476 63 30 "20,220,20" "$F20" 20 122 121 123 112 132 18
WHAT="total misses" reads_text r1 677 476 63 30 "200,20,20" "$F20" 20 18 17 19 8 28 122
WHAT="share" reads_text r1 265 476 318 30 "20,120,160" "$F20" 20 "Dobrych odpowiedzi: 87.1" \
  "Dobrych odpowiedzi: 86.4" "Dobrych odpowiedzi: 87.9" "Dobrych odpowiedzi: 12.9"
WHAT="grade word" reads_text r1 420 512 260 60 "60,160,200" "$WORK/media/palab.ttf" 30 "Bardzo dobrze" \
  "Tragedia" "Słabo" "Jako tako" "Dostatecznie" "Nieźle" "Genialnie"

# The picture stays through the loop's flips, the pointer moving, and Escape:
# the "menu" button lit afterwards shows the loop ran past them all.
move 300 650; move 700 100
key Escape
move 960 35
wait_for "the menu button lit on the results screen" area_differs r1 925 25 70 20
[ "$(differ_px r1 last 5 250 170 520 420)" = 0 ] || fail "the results panel changed (flips, pointer or Escape)"
[ -s "$E2E_TMP/status" ] && fail "Escape on the results screen ended the program"

# "Pomyłki" right of the panel lights under the pointer; the panel stays.
move 805 470
wait_pixel 805 470 "$(band_lit "$(pixel "$WORK/media/el.png" 15 18)")" 6
same_area r1 258 178 505 405 last || fail "the results panel changed under the lit button"

# The results file: this test's line with the counts per continent.
IFS=$'\t' read -r kiedy gra d z ocena e1 e2 e3 e4 e5 e6 < <(sed -n 2p "$WYNIKI")
[ "$gra $d $z" = "test 122 18" ] || fail "results line: $(sed -n 2p "$WYNIKI"); played 122 hits, 18 misses"
[ "$e1 $e2 $e3 $e4 $e5 $e6" = "${hits[1]}/${misses[1]} 25/0 25/0 ${hits[4]}/${misses[4]} 25/0 20/0" ] ||
  fail "per continent: $e1 .. $e6"
[ "$ocena" = "Bardzo dobrze" ] || fail "grade word in the file: '$ocena'"
# The learning memory holds every answer of the test (saved before the
# results screen's loop, which lit the "menu" button above): each asked flag
# with its right and wrong answers, 122 and 18 in all.
PAMIEC="$XDG_DATA_HOME/trezalia/pamiec.tsv"
sums=$(awk -F'\t' 'NR > 1 { d += $4; z += $5 } END { print d + 0, z + 0 }' "$PAMIEC" 2>/dev/null)
[ "$sums" = "122 18" ] || fail "answers in the learning memory: '$sums', played 122 right and 18 wrong"

click 805 470
move 600 745
# Europe first: its missed countries in the list's order (the short name, then the long one).
check() {  # continent
  local k=$1 j=1 i c cells=(x "${KOMORKA1[$1]}" "${KOMORKA2[$1]}")
  local names=(x "${NAZWA1[$1]}" "$DLUGA")
  for i in 1 2; do
    [ -n "${MISSED[$k:$i]:-}" ] || continue
    c=(${cells[$j]})
    wait_pixel "${c[@]}" "${KOLOR[${names[$i]}]}" 6
    j=$((j + 1))
  done
  # The cell after the last missed one is empty.
  if [ $j = 2 ]; then
    c=(${cells[2]})
    local v; v=$(screen_pixel "${c[@]}")
    for i in 1 2; do near "$v" "${KOLOR[${names[$i]}]}" 12 && fail "continent $k: a second flag shown"; done
  fi
  return 0
}
check 1
click 850 290; move 600 745
check 4
click 850 290; move 600 745
check 1

# "menu" leaves the review; the menu then still answers.
click 960 35
wait_menu
click 510 520
s=$(game_status); [ "$s" = 0 ] || fail "exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "test_full: ok"
