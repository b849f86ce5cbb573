# The quiz remembers its misses and its result: a quiz with planned misses
# (the judging media make each question's right answer readable, see
# tests/fixtures/quiz/pytanie.py); "Pomyłki" then shows exactly the flags
# asked in the missed questions, continent by continent in the lists' order,
# with names, frames and the large view, the globe going round the
# continents with misses only; "menu" leaves to the menu. Earlier results
# are seeded in the results file: the closing picture shows the best and
# the previous quiz among them (not a test's, not this game's), and the file
# keeps them with this game's line added.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
source "$SRC/tests/fixtures/gallery/geometry.sh"
start_x
quiz_judging_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
WYNIKI="$XDG_DATA_HOME/trezalia/wyniki.tsv"
mkdir -p "${WYNIKI%/*}"
# The best quiz (44 right) is older than the previous one (12 right); a test
# with more right answers, and later, is no quiz.
SEED=$(printf 'trezalia-wyniki\t1\n2026-01-05 10:00:00\tquiz\t44\t6\tGenialnie\n2026-03-09 11:30:00\tquiz\t12\t38\tTragedia\n2026-03-10 09:15:00\ttest\t130\t10\tGenialnie\t40/6\t25/0\t25/0\t20/0\t20/4\t0/0\n')
printf '%s\n' "$SEED" >"$WYNIKI"
start_game
move 5 760
wait_menu

# Country i (1..200) of the media: the first 198 stand in the continent
# lists in order, 46, 50, 21, 13, 53 and 15 of them.
ILE=(0 46 50 21 13 53 15)
continent_of() {
  local i=$(($1 - 1)) k
  for k in 1 2 3 4 5 6; do
    [ "$i" -lt "${ILE[$k]}" ] && { echo $k; return; }
    i=$((i - ILE[k]))
  done
  echo 0
}
name_of() { sed -n "${1}p" "$WORK/media/wn.txt"; }

# The whole quiz: every fifth answer wrong by plan (a country in a list
# asked), the others right.
click 510 370
move 100 700
wait_pixel 900 461 "220 20 20" 8
TRAF=0 PECH=0 MISSED=()
for n in $(seq 50); do
  next_question "$n"
  r=0
  for k in 1 2 3 4; do [ "${Q[$k]}" = "${Q[0]}" ] && r=$k; done
  [ $r != 0 ] || fail "answer $n: the flag ${Q[0]} is none of the answers ${Q[*]:1}"
  if [ $((n % 5)) = 1 ] && [ "$(continent_of "${Q[0]}")" != 0 ]; then
    t=$((r % 4 + 1)); PECH=$((PECH + 1)); MISSED+=("${Q[0]}"); want="0 200 0"
  else
    t=$r; TRAF=$((TRAF + 1)); want="0 250 0"
  fi
  press_answer $t
  feedback 203 $((38 * r + 98)) "$want"
done
echo "quiz: $TRAF right, $PECH wrong" >&2
[ "$PECH" -ge 8 ] || fail "only $PECH planned misses"
# The closing picture.
read -r eew eeh < <(ekran size "$WORK/media/ee.png")
wait_pixel 425 $((305 + eeh / 2)) "$(pixel "$WORK/media/ee.png" $((eew / 2)) $((eeh / 2)))" 10
keep last end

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
  e=($(ekran extent end 0 $((row - 5)) 1024 32 "171 171 171" 19))
  mid=$(((e[0] + e[1]) / 2))
  [ $((mid - 425)) -le 3 ] && [ $((425 - mid)) -le 3 ] || fail "line at y $row not centred: ${e[*]}"
done

# Expected review: the missed countries of each continent, in list order.
declare -A WANT
for f in $(printf '%s\n' "${MISSED[@]}" | sort -un); do
  k=$(continent_of "$f")
  WANT[$k]="${WANT[$k]:+${WANT[$k]} }$f"
done
ORDER=()
for k in 1 2 3 4 5 6; do [ -n "${WANT[$k]:-}" ] && ORDER+=("$k"); done
echo "review: continents ${ORDER[*]}" >&2

# The button lights under the pointer and opens the review.
move 127 717
wait_for "the review button lit" area_differs end 30 700 190 30
click 127 717
move 127 760

# Checks the continent on screen against its missed countries.
flag_rgb() { echo "$1 90 160"; }
check_continent() {
  local k=$1 j=1 i c v
  wait_settled 850 290 "${KULA_RGB[$k]}" 6
  keep last "r$k"
  for i in ${WANT[$k]}; do
    c=($(srodek_komorki "$k" $j))
    near "$(pixel "r$k" "${c[@]}")" "$(flag_rgb "$i")" 2 ||
      fail "continent $k, cell $j: $(pixel "r$k" "${c[@]}"), expected country $i"
    j=$((j + 1))
  done
  # Nothing after the missed ones: the next cell shows no flag of the media.
  c=($(srodek_komorki "$k" $j))
  v=($(pixel "r$k" "${c[@]}"))
  [ "${v[1]} ${v[2]}" != "90 160" ] || fail "continent $k: a flag in cell $j"
}
next_continent() { click 850 290; move 600 745; }

check_continent "${ORDER[0]}"
# Hover: the frame and the flag's name, read; the right button: the large flag.
k=${ORDER[0]}; first=(${WANT[$k]})
c=($(srodek_komorki "$k" 1))
move "${c[@]}"
named() { [ "$(count_rgb "$1" 100 95 500 55 "222 222 0")" -gt 20 ]; }
wait_for "a name in yellow on hover" named
keep last hover
m=($(max_rgb hover $((c[0] - 43)) "${c[1]}" 4 1))
[ "${m[0]}" -ge 245 ] || fail "no hover frame (${m[*]})"
WHAT="the hovered flag's name" reads_text hover 100 90 500 65 "222,222,0" "$WORK/media/palab.ttf" 40 \
  "$(name_of "${first[0]}")" "$(name_of $((first[0] + 1)))" "$(name_of $((first[0] > 1 ? first[0] - 1 : 3)))" \
  "$(name_of $((first[0] % 190 + 8)))"
rclick_hold "${c[@]}"
wait_pixel 500 400 "$(flag_rgb "${first[0]}")" 2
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
wait_menu

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "pomylki_quiz: ok"
