# The test remembers its misses and its result: a whole test with planned
# misses on the two continents of two names (the name asked is read from the
# question's width); on the results screen "Pomyłki" lights and opens the
# review of exactly the countries asked in the missed questions, continent
# by continent in the lists' order, the globe going between those two only;
# "menu" leaves to the menu. The results file holds the line with the counts
# per continent.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/test_mode/lib.sh"
source "$SRC/tests/fixtures/pomylki/media.sh"   # lit_rgb
start_x
test_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
WYNIKI="$XDG_DATA_HOME/trezalia/wyniki.tsv"
start_game
first_menu

plan() {  # stage, answer -> hit | miss
  case $1 in
    1) [ $(($2 % 4)) = 1 ] && echo miss || echo hit ;;
    4) [ $(($2 % 3)) = 0 ] && echo miss || echo hit ;;
    *) echo hit ;;
  esac
}

click 510 320
wait_stage 1
learn_marks
declare -A MISSED    # "stage:cell" of every country asked in a missed question
hits=(0 0 0 0 0 0 0) misses=(0 0 0 0 0 0 0)
for k in 1 2 3 4 5 6; do
  [ "$k" = 1 ] || wait_stage "$k"
  for ((n = 0; n < LI[k]; n++)); do
    want=$(plan "$k" "$n")
    aim "$k" "$want"
    # Held until the slot shows its mark: one press, one answer.
    GOT=$(answer_at $WHERE "$n")
    last=$([ $n = $((LI[k] - 1)) ] && echo 1 || echo 0)
    # The stage's last mark may be gone in the fade already.
    if [ "$GOT" != "$want" ] && ! { [ $last = 1 ] && [ "$GOT" = other ]; }; then
      fail "stage $k, answer $((n + 1)): slot shows '$GOT', planned $want"
    fi
    if [ "$want" = miss ]; then misses[k]=$((misses[k] + 1)); MISSED[$k:$ASKED]=1
    else hits[k]=$((hits[k] + 1)); fi
    # The pointer off the flags; the answered flag's frame gone proves a pass
    # after the release, which shows the next question.
    move 600 620
    [ $last = 1 ] && break
    until_now "the frame gone after answer $((n + 1))" unframed_now $WHERE
  done
done
echo "missed: ${!MISSED[*]}" >&2

# The results panel, then the button right of it.
wait_pixel 260 380 "0 150 150" 12 300

shot "$E2E_TMP/r.png"
face=$(pixel "$WORK/media/el.png" 15 18)
move 805 470
wait_pixel 805 470 "$(lit_rgb "$face")" 6
# The panel stays as it was under the lit button.
shot "$E2E_TMP/lit.png"
same_area "$E2E_TMP/r.png" 258 178 505 405 "$E2E_TMP/lit.png" || fail "the results panel changed"

# The results file: this test's line with the counts per continent.
IFS=$'\t' read -r kiedy gra d z ocena e1 e2 e3 e4 e5 e6 < <(sed -n 2p "$WYNIKI")
t=$((hits[1] + hits[2] + hits[3] + hits[4] + hits[5] + hits[6]))
p=$((misses[1] + misses[4]))
[ "$gra $d $z" = "test $t $p" ] || fail "results line: $(sed -n 2p "$WYNIKI"); played $t hits, $p misses"
[ "$e1 $e4 $e6" = "${hits[1]}/${misses[1]} ${hits[4]}/${misses[4]} ${hits[6]}/0" ] || fail "per continent: $e1 .. $e6"
[ -n "$ocena" ] || fail "no grade word"

click 805 470
move 600 745
# Europe first: its missed countries in the list's order (the short name, then the long one).
check() {  # continent, cells of continent k's names in order
  local k=$1 j=1 i c cells=(x "${KOMORKA1[$1]}" "${KOMORKA2[$1]}")
  local names=(x "${NAZWA1[$1]}" "$DLUGA")
  for i in 1 2; do
    [ -n "${MISSED[$k:$i]:-}" ] || continue
    c=(${cells[$j]})
    wait_pixel "${c[@]}" "${KOLOR[${names[$i]}]}" 6 300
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

click 960 35
# The menu fully faded in (a key pressed during a fade is not seen).
wait_picture "$WORK/media/tlo2.png" 2
key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "pomylki_test: ok"
