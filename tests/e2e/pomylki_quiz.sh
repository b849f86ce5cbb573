# The quiz remembers its misses and its result: a quiz answered on the top
# answer throughout (the flag asked is known by its colour, right or wrong by
# the frame the answer gets); "Pomyłki" then shows exactly the missed flags,
# continent by continent in the lists' order, with names, frames and the
# large view, the globe going round the continents with misses only; "menu"
# leaves to the menu. Earlier results are seeded in the results file: the
# closing picture shows the best and the previous quiz among them (not a
# test's, not this game's), and the file keeps them with this game's line
# added.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/pomylki/media.sh"
start_x
WORK="$E2E_TMP/work"
pomylki_media "$WORK/media"
WYNIKI="$XDG_DATA_HOME/trezalia/wyniki.tsv"
mkdir -p "${WYNIKI%/*}"
# The best quiz (44 right) is older than the previous one (12 right); a test
# with more right answers, and later, is no quiz.
SEED=$(printf 'trezalia-wyniki\t1\n2026-01-05 10:00:00\tquiz\t44\t6\tGenialnie\n2026-03-09 11:30:00\tquiz\t12\t38\tTragedia\n2026-03-10 09:15:00\ttest\t130\t10\tGenialnie\t40/6\t25/0\t25/0\t20/0\t20/4\t0/0\n')
printf '%s\n' "$SEED" >"$WYNIKI"
start_game
move 5 760
wait_pixel 20 740 "$PM_TLO2" 4

play_quiz
echo "quiz: $TRAF right, $PECH wrong" >&2
[ $((TRAF + PECH)) = 50 ] || fail "answers counted: $TRAF + $PECH"
[ "$PECH" -gt 0 ] || fail "no wrong answer to review (all 50 right on the top answer?)"

# The results file: the seeded lines as they were, then this game's.
lines_at_least() { [ "$(wc -l <"$WYNIKI")" -ge "$1" ]; }
until_true "this game's line in the results file" lines_at_least 5
[ "$(head -n4 "$WYNIKI")" = "$SEED" ] || fail "the earlier results changed: $(cat "$WYNIKI")"
[ "$(wc -l <"$WYNIKI")" = 5 ] || fail "results file: $(cat "$WYNIKI")"
IFS=$'\t' read -r kiedy gra d z ocena < <(sed -n 5p "$WYNIKI")
[ "$gra $d $z" = "quiz $TRAF $PECH" ] || fail "results line: $(sed -n 5p "$WYNIKI"), played $TRAF right $PECH wrong"
[[ "$kiedy" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "date: $kiedy"
[ "$kiedy" != "2026-03-09 11:30:00" ] || fail "this game's date is the seeded one"
[ -n "$ocena" ] || fail "no grade word"

# The best and the previous quiz read off the closing picture: numbers and
# dates, each line centred on x 425.
dzis=${kiedy%% *}
F20=$WORK/media/arialbd.ttf
for c in "570|Najlepszy wynik|44 / 50 (2026-01-05)" "598|Poprzedni wynik|12 / 50 (2026-03-09)"; do
  IFS='|' read -r row label want <<<"$c"
  WHAT="$label" reads_text end 130 $((row - 5)) 600 32 "171,171,171" "$F20" 20 "$label: $want" \
    "$label: $TRAF / 50 ($dzis)" "$label: 44 / 50 (2026-01-05)" "$label: 12 / 50 (2026-03-09)" \
    "$label: 130 / 140 (2026-03-10)" "$label: 44 / 50 ($dzis)" "$label: 12 / 50 ($dzis)"
  e=($(extent_rgb end $((row - 5)) 32 "171 171 171"))
  mid=$(((e[0] + e[1]) / 2))
  [ $((mid - 425)) -le 3 ] && [ $((425 - mid)) -le 3 ] || fail "line at y $row not centred: ${e[*]}"
done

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
move 127 717
wait_pixel 40 712 "$(lit_rgb "$PM_FACE")" 6
click 127 717
move 127 760

# Checks the continent on screen against its missed names.
check_continent() {
  local k=$1 j=1 i c
  wait_settled 850 290 "${PM_KULA[$k]}" 6
  keep last "r$k"
  for i in ${WANT[$k]}; do
    c=($(srodek_komorki "$k" $j))
    near "$(pixel "r$k" "${c[@]}")" "$(kolor_nazwy "$i")" 6 ||
      fail "continent $k, cell $j: $(pixel "r$k" "${c[@]}"), expected $(name_of "$i")"
    j=$((j + 1))
  done
  # Nothing after the missed ones: the next cell shows the empty panel.
  c=($(srodek_komorki "$k" $j))
  [ "$(nazwa_koloru "$(pixel "r$k" "${c[@]}")")" = -1 ] || fail "continent $k: a flag in cell $j"
}
# A click on the globe, the pointer then moved off it.
next_continent() { click 850 290; move 600 745; }

check_continent "${ORDER[0]}"
# Hover: the frame and the flag's name, read; the right button: the large flag.
k=${ORDER[0]}; first=(${WANT[$k]})
c=($(srodek_komorki "$k" 1))
move "${c[@]}"
named() { [ "$(count_rgb "$1" 100 95 500 55 "222 222 0")" -gt 20 ]; }
wait_for "a name in yellow on hover" named
keep last hover
# The frame's near-white line just left of the flag.
m=($(max_rgb hover $((c[0] - 43)) "${c[1]}" 4 1))
[ "${m[0]}" -ge 245 ] || fail "no hover frame (${m[*]})"
WHAT="the hovered flag's name" reads_text hover 100 90 500 65 "222,222,0" "$WORK/media/palab.ttf" 40 \
  "$(name_of "${first[0]}")" "$(name_of $((first[0] + 1)))" "$(name_of $((first[0] > 0 ? first[0] - 1 : 2)))" \
  "$(name_of $(((first[0] + 10) % 198)))"
rclick_hold "${c[@]}"
wait_pixel 500 400 "$(kolor_nazwy "${first[0]}")" 6
xdotool mouseup 3
wait_pixel 500 400 "$(pixel "r$k" 500 400)" 6
# Round the continents with misses, back to the first.
for k in "${ORDER[@]:1}" "${ORDER[0]}"; do
  next_continent
  check_continent "$k"
done

# "menu" leaves to the main menu.
click 960 35
move 5 760
wait_pixel 20 740 "$PM_TLO2" 4

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "pomylki_quiz: ok"
