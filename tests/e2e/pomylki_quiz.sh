# The quiz remembers its misses and its result: a quiz answered on the top
# answer throughout (the flag asked is known by its colour, right or wrong by
# the frame the answer gets); "Pomyłki" then shows exactly the missed flags,
# continent by continent in the lists' order, with names, frames and the
# large view, the globe going round the continents with misses only; "menu"
# leaves to the menu. The results file holds the game's line, and the next
# quiz's closing picture shows it as the earlier result.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/pomylki/media.sh"
start_x
WORK="$E2E_TMP/work"
pomylki_media "$WORK/media"
WYNIKI="$XDG_DATA_HOME/trezalia/wyniki.tsv"
start_game
menu_up() { move 5 760; wait_pixel 20 740 "$PM_TLO2" 4; }
menu_up

play_quiz
echo "first quiz: $TRAF right, $PECH wrong" >&2
[ $((TRAF + PECH)) = 50 ] || fail "answers counted: $TRAF + $PECH"
[ "$PECH" -gt 0 ] || fail "no wrong answer to review (all 50 right on the top answer?)"
# No earlier result: no lines under the closing picture.
[ "$(count_rgb "$E2E_TMP/end.png" 130 560 600 70 "171 171 171")" = 0 ] || fail "best/previous lines before any earlier result"

# The results file: the header and this game's line.
check_first_result

# Expected review: the missed names of each continent, sorted as the lists are.
declare -A WANT
for f in $(printf '%s\n' "${MISSED[@]}" | sort -un); do
  k=$(kontynent_nazwy "$f")
  WANT[$k]="${WANT[$k]:+${WANT[$k]} }$f"
done
name_of() { sed -n "$(($1 + 1))p" "$WORK/media/wn.txt"; }
sort_k() {  # indices -> indices in the byte order of their names
  local i
  for i in $1; do printf '%s\t%s\n' "$(name_of "$i")" "$i"; done | LC_ALL=C sort | cut -f2 | tr '\n' ' '
}
ORDER=()
for k in 1 2 3 4 5 6; do
  [ -n "${WANT[$k]:-}" ] || continue
  WANT[$k]=$(sort_k "${WANT[$k]}")
  ORDER+=("$k")
done
echo "review: continents ${ORDER[*]}" >&2

# The button lights under the pointer and opens the review.
move 127 717; sleep 0.2
wait_pixel 40 712 "$(lit_rgb "$PM_FACE")" 6
click 127 717
move 127 760

# Checks the continent on screen against its missed names.
check_continent() {
  local k=$1 j=1 i c want
  wait_pixel 850 290 "${PM_KULA[$k]}" 6 300
  snap "$E2E_TMP/r$k.png"
  for i in ${WANT[$k]}; do
    c=($(srodek_komorki "$k" $j))
    near "$(pixel "$E2E_TMP/r$k.png" "${c[@]}")" "$(kolor_nazwy "$i")" 6 ||
      fail "continent $k, cell $j: $(pixel "$E2E_TMP/r$k.png" "${c[@]}"), expected $(name_of "$i")"
    j=$((j + 1))
  done
  # Nothing after the missed ones: the next cell shows the empty panel.
  c=($(srodek_komorki "$k" $j))
  [ "$(nazwa_koloru "$(pixel "$E2E_TMP/r$k.png" "${c[@]}")")" = -1 ] || fail "continent $k: a flag in cell $j"
}
# A click on the globe, the pointer then moved off it.
next_continent() { click 850 290; move 600 745; }

check_continent "${ORDER[0]}"
# Hover: the frame and the name; the right button: the large flag.
k=${ORDER[0]}; first=(${WANT[$k]})
c=($(srodek_komorki "$k" 1))
move "${c[@]}"
for i in $(seq 150); do
  shot "$E2E_TMP/hover.png"
  [ "$(count_rgb "$E2E_TMP/hover.png" 100 95 500 55 "222 222 0")" -gt 20 ] && break
  sleep 0.1
done
# The frame's near-white line just left of the flag.
m=$(convert "$E2E_TMP/hover.png" -crop "4x1+$((c[0] - 43))+${c[1]}" +repage -format "%[fx:int(255*maxima.r+0.5)]" info:)
[ "$m" -ge 245 ] || fail "no hover frame ($m)"
same_area "$E2E_TMP/r$k.png" 100 95 500 55 "$E2E_TMP/hover.png" && fail "no name shown on hover"
[ "$(count_rgb "$E2E_TMP/hover.png" 100 95 500 55 "222 222 0")" -gt 20 ] || fail "the name is not in yellow"
rclick_hold "${c[@]}"
wait_pixel 500 400 "$(kolor_nazwy "${first[0]}")" 6
xdotool mouseup 3
wait_pixel 500 400 "$(pixel "$E2E_TMP/r$k.png" 500 400)" 6
# Round the continents with misses, back to the first.
for k in "${ORDER[@]:1}" "${ORDER[0]}"; do
  next_continent
  check_continent "$k"
done

# "menu" leaves to the main menu.
click 960 35
menu_up

# The second quiz: its closing picture shows the first as the best and the
# previous result, both the same line of the file.
play_quiz
echo "second quiz: $TRAF right, $PECH wrong" >&2
[ "$(wc -l <"$WYNIKI")" = 3 ] || fail "results file after two quizzes: $(cat "$WYNIKI")"
dzien=${kiedy%% *}
for row in 570 598; do
  [ "$(count_rgb "$E2E_TMP/end.png" 130 "$row" 600 24 "171 171 171")" -gt 30 ] || fail "no result line at y $row"
done
# Each line as wide as its text, centred on x 425.
check_result_line 570 "Najlepszy wynik: $d / 50 ($dzien)"
check_result_line 598 "Poprzedni wynik: $d / 50 ($dzien)"

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "pomylki_quiz: ok"
