# A whole test of 140 answers with a planned mix of hits and misses: the marks
# in the result bar match the button sheet's hit and miss marks pixel for
# pixel; the press that chose TEST, a click off the flags, a right click and
# both buttons together count nothing; the results panel stays through the
# flips, ignores Escape and leaves by its "menu" button.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/test_mode/lib.sh"
start_x
test_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
start_game
first_menu

# Planned answers: on continents 1 and 4 some misses, elsewhere all hits.
plan() {  # stage, answer -> hit | miss
  case $1 in
    1) [ $(($2 % 3)) = 1 ] && echo miss || echo hit ;;
    4) [ $(($2 % 2)) = 0 ] && echo miss || echo hit ;;
    *) echo hit ;;
  esac
}

# TEST chosen with a press held onto the place of Europe's first flag for
# longer than the fades take: that press is no answer.
# (The hold is input, not a wait: the checks after it wait for the gallery.)
move 510 320
xdotool mousedown 1
move 88 192; sleep 5
xdotool mouseup 1
move 600 620
wait_stage 1
learn_marks
# The pointer on the first flag: its hover frame shows once the game polls
# it after the release; the slot is still empty then.
move 88 192
until_now "the hover frame on the first flag" framed_now 88 192
[ "$(slot_now 0)" = empty ] || fail "the press that chose TEST was taken as an answer"

# Off the flags, the right button, both buttons: nothing changes in the bar.
bar() { convert "$1" -crop 975x45+28+694 +repage "PNG24:$2"; }
bar "$E2E_TMP/start.png" "$E2E_TMP/bar0.png"
click 500 400
move 88 192; xdotool click 3
xdotool mousedown 3; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; xdotool mouseup 3
click 620 330     # an empty cell of the gallery (no name for it)
# Then the pointer off the flags and back on the first one: its frame gone
# and shown again proves the game has polled past all those presses.
move 600 620
until_now "the hover frame gone" unframed_now 88 192
move 88 192
until_now "the hover frame back" framed_now 88 192
shot "$E2E_TMP/s.png"; bar "$E2E_TMP/s.png" "$E2E_TMP/bar1.png"
[ "$(differ "$E2E_TMP/bar0.png" "$E2E_TMP/bar1.png")" = 0 ] || fail "a click off the flags, a right click or both buttons changed the bar"
move 600 620
until_now "the hover frame gone" unframed_now 88 192

hits=0 misses=0
for k in 1 2 3 4 5 6; do
  [ "$k" = 1 ] || wait_stage "$k"
  c1=(${KOMORKA1[$k]})
  done_=()
  for ((n = 0; n < LI[k]; n++)); do
    want=$(plan "$k" "$n")
    where=("${c1[@]}")
    if [ -n "${KOMORKA2[$k]}" ]; then
      # Two names: read which one is asked and click it or the other.
      if asks_long; then asked=2; else asked=1; fi
      if { [ "$want" = hit ] && [ $asked = 2 ]; } || { [ "$want" = miss ] && [ $asked = 1 ]; }; then
        where=(${KOMORKA2[$k]})
      fi
    fi
    if [ $n = $((LI[k] - 1)) ]; then
      # Before the stage's last answer: every mark so far, pixel for pixel.
      shot "$E2E_TMP/b.png"; bar_of "$E2E_TMP/b.png" "$E2E_TMP/got.png"
      expected_bar "$E2E_TMP/want.png" "${done_[@]}"
      [ "$(differ "$E2E_TMP/got.png" "$E2E_TMP/want.png")" = 0 ] ||
        fail "stage $k: the bar does not show the planned marks ${done_[*]}"
    fi
    # Held until the slot shows its mark: one press, one answer.
    got=$(answer_at "${where[@]}" "$n")
    done_+=("$want")
    [ "$want" = hit ] && hits=$((hits + 1)) || misses=$((misses + 1))
    [ "$got" = "$want" ] || fail "stage $k, answer $((n + 1)): slot shows '$got', planned $want"
    # The pointer off the flags; the answered flag's frame gone proves a pass
    # after the release, which shows the next question.
    move 600 620
    [ $n = $((LI[k] - 1)) ] || until_now "the frame gone after answer $((n + 1))" unframed_now "${where[@]}"
  done
done
echo "answered: $hits hits, $misses misses" >&2

# The results panel over the last stage, its frame (0, 150, 150); stage 6's
# bar, last mark included, stays below it.
wait_settled 260 380 "0 150 150" 12
cp "$E2E_TMP/last.png" "$E2E_TMP/r1.png"
bar_of "$E2E_TMP/r1.png" "$E2E_TMP/got.png"
expected_bar "$E2E_TMP/want.png" "${done_[@]}"
[ "$(differ "$E2E_TMP/got.png" "$E2E_TMP/want.png")" = 0 ] || fail "results screen: stage 6's bar is not all hits"
# The totals, the share and the grade word for the planned hits.
[ "$hits" = 122 ] && [ "$misses" = 18 ] || fail "the plan gave $hits hits and $misses misses"
F20=$WORK/media/arialbd.ttf
WHAT="total hits" reads_text "$E2E_TMP/r1.png" 600 476 63 30 "20,220,20" "$F20" 20 122 121 123 112 132 18
WHAT="total misses" reads_text "$E2E_TMP/r1.png" 677 476 63 30 "200,20,20" "$F20" 20 18 17 19 8 28 122
WHAT="share" reads_text "$E2E_TMP/r1.png" 265 476 318 30 "20,120,160" "$F20" 20 "Dobrych odpowiedzi: 87.1" \
  "Dobrych odpowiedzi: 86.4" "Dobrych odpowiedzi: 87.9" "Dobrych odpowiedzi: 12.9"
WHAT="grade word" reads_text "$E2E_TMP/r1.png" 420 512 260 60 "60,160,200" "$WORK/media/palab.ttf" 30 "Bardzo dobrze" \
  "Tragedia" "Słabo" "Jako tako" "Dostatecznie" "Nieźle" "Genialnie"

# The picture stays through the loop's flips, the pointer moving, and Escape:
# the "menu" button lit afterwards shows the loop ran past them all.
panel() { convert "$1" -crop 520x420+250+170 +repage "PNG24:$2"; }
panel "$E2E_TMP/r1.png" "$E2E_TMP/p1.png"
move 300 650; move 700 100
key Escape
move 960 35
wait_for "the menu button lit on the results screen" area_differs "$E2E_TMP/r1.png" 925 25 70 20
cp "$E2E_TMP/last.png" "$E2E_TMP/r2.png"; panel "$E2E_TMP/r2.png" "$E2E_TMP/p2.png"
[ "$(differ "$E2E_TMP/p1.png" "$E2E_TMP/p2.png")" = 0 ] || fail "the results panel changed (flips, pointer or Escape)"
[ -s "$E2E_TMP/status" ] && fail "Escape on the results screen ended the program"

# Only the "menu" button leaves; the menu then still answers.
click 960 35
wait_menu
menu_ready
click 510 520
s=$(game_status); [ "$s" = 0 ] || fail "exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "test_full: ok"
