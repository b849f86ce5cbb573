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
move 510 320; sleep 0.3
xdotool mousedown 1; sleep 0.4
move 88 192; sleep 5
xdotool mouseup 1
wait_stage 1
learn_marks
[ "$(slot_now 0)" = empty ] || fail "the press that chose TEST was taken as an answer"

# Off the flags, the right button, both buttons: nothing changes in the bar.
bar() { convert "$1" -crop 975x45+28+694 +repage "PNG24:$2"; }
bar "$E2E_TMP/start.png" "$E2E_TMP/bar0.png"
click 500 400
move 88 192; sleep 0.2; xdotool click 3; sleep 0.3
xdotool mousedown 3; sleep 0.1; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.1; xdotool mouseup 3
sleep 0.2
click 620 330     # an empty cell of the gallery (no name for it)
move 600 620; sleep 0.8
shot "$E2E_TMP/s.png"; bar "$E2E_TMP/s.png" "$E2E_TMP/bar1.png"
[ "$(differ "$E2E_TMP/bar0.png" "$E2E_TMP/bar1.png")" = 0 ] || fail "a click off the flags, a right click or both buttons changed the bar"

hits=0 misses=0
for k in 1 2 3 4 5 6; do
  [ "$k" = 1 ] || wait_stage "$k"
  done_=()
  for ((n = 0; n < LI[k]; n++)); do
    want=$(plan "$k" "$n")
    aim "$k" "$want"
    if [ $n = $((LI[k] - 1)) ]; then
      # Before the stage's last answer: every mark so far, pixel for pixel.
      shot "$E2E_TMP/b.png"; bar_of "$E2E_TMP/b.png" "$E2E_TMP/got.png"
      expected_bar "$E2E_TMP/want.png" "${done_[@]}"
      [ "$(differ "$E2E_TMP/got.png" "$E2E_TMP/want.png")" = 0 ] ||
        fail "stage $k: the bar does not show the planned marks ${done_[*]}"
    fi
    answer_at "$n"
    got=$GOT
    done_+=("$want")
    [ "$want" = hit ] && hits=$((hits + 1)) || misses=$((misses + 1))
    if [ $n = $((LI[k] - 1)) ]; then
      # The stage's last mark shows for a second, then the screen fades.
      case $got in "$want" | other) break ;; esac
    fi
    [ "$got" = "$want" ] || fail "stage $k, answer $((n + 1)): slot shows '$got', planned $want"
    # Let the next question come up before it is read.
    [ -n "${KOMORKA2[$k]}" ] && sleep 0.5
  done
done
echo "answered: $hits hits, $misses misses" >&2

# The results panel over the last stage, its frame (0, 150, 150); stage 6's
# bar, last mark included, stays below it.
wait_pixel 260 380 "0 150 150" 12 300
sleep 0.5
shot "$E2E_TMP/r1.png"
bar_of "$E2E_TMP/r1.png" "$E2E_TMP/got.png"
expected_bar "$E2E_TMP/want.png" "${done_[@]}"
[ "$(differ "$E2E_TMP/got.png" "$E2E_TMP/want.png")" = 0 ] || fail "results screen: stage 6's bar is not all hits"
# The grade word for $hits hits is drawn in (60, 160, 200).
kol=$(convert "$E2E_TMP/r1.png" -crop 260x50+420+520 +repage -fuzz 6% -fill white -opaque 'rgb(60,160,200)' \
      -fill black +opaque white -format '%[fx:mean]' info:)
awk -v f="$kol" 'BEGIN { exit !(f > 0.01) }' || fail "no grade word on the results panel"

# The picture stays through the loop's flips, the pointer moving, and Escape.
panel() { convert "$1" -crop 520x420+250+170 +repage "PNG24:$2"; }
panel "$E2E_TMP/r1.png" "$E2E_TMP/p1.png"
move 300 650; sleep 0.5; move 700 100; sleep 1
key Escape; sleep 1.5
shot "$E2E_TMP/r2.png"; panel "$E2E_TMP/r2.png" "$E2E_TMP/p2.png"
[ "$(differ "$E2E_TMP/p1.png" "$E2E_TMP/p2.png")" = 0 ] || fail "the results panel changed (flips, pointer or Escape)"
[ -s "$E2E_TMP/status" ] && fail "Escape on the results screen ended the program"

# Only the "menu" button leaves; the menu then still answers.
click 960 35
wait_menu
sleep 0.5
click 510 520
s=$(game_status); [ "$s" = 0 ] || fail "exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "test_full: ok"
