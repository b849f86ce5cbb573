# Powtórka from the learning mode: with three flags of Asia known (box 3)
# and one due, Asia's gallery reads "opanowane 3 / 49" under its title and
# "Powtórka (1)" in the box at the bottom left; with every flag of South
# America known and none due, its box reads a grey "Powtórka" and a click
# on it does nothing. A click on Asia's opens a round of Asia only: the due
# flag first, then Asia's new flags in the list's order (the known ones
# passed over). Backspace hands back to the menu.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/powtorka/media.sh"
start_x
powtorka_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
DANE="$XDG_DATA_HOME/trezalia"

mkdir -p "$DANE"
{
  printf 'trezalia-pamiec\t1\n'
  for i in 46 47 48; do printf '%s\t3\t%s\t3\t0\t%s\n' "$(pw_nazwa $i)" "$(pw_dzien 4)" "$(pw_dzien 0)"; done
  printf '%s\t0\t%s\t0\t1\t%s\n' "$(pw_nazwa 60)" "$(pw_dzien 0)" "$(pw_dzien 0)"
  printf '%s\t3\t%s\t3\t0\t%s\n' "$(pw_nazwa 2)" "$(pw_dzien 4)" "$(pw_dzien 0)"  # Europe's
  for ((i = 117; i <= 129; i++)); do printf '%s\t4\t%s\t4\t0\t%s\n' "$(pw_nazwa $i)" "$(pw_dzien 8)" "$(pw_dzien 0)"; done
} >"$DANE/pamiec.tsv"

start_game
move 5 760
wait_menu
click 510 420
# Europe first (one of its flags known), then Page Down to Asia.
COUNTS=("opanowane 0 / 49" "opanowane 1 / 49" "opanowane 3 / 49" "opanowane 4 / 49" "opanowane 0 / 45"
  "opanowane 1 / 45" "opanowane 3 / 45")
wait_text "Europe's known count" 150 62 400 30 "151,151,151" "$WORK/media/arialbd.ttf" 20 "opanowane 1 / 45" \
  "${COUNTS[@]}"
key Next
wait_text "Asia's known count" 150 62 400 30 "151,151,151" "$WORK/media/arialbd.ttf" 20 "opanowane 3 / 49" "${COUNTS[@]}"
wait_text "the Powtórka box" 36 699 120 36 "200,250,250" "$WORK/media/arial.ttf" 18 "Powtórka (1)" \
  "Powtórka (0)" "Powtórka (2)" "Powtórka (3)" "Powtórka (4)"

# South America: all known, nothing due, nothing new.
key Next
key Next
wait_text "South America's known count" 150 62 400 30 "151,151,151" "$WORK/media/arialbd.ttf" 20 \
  "opanowane 13 / 13" "opanowane 0 / 13" "opanowane 3 / 13" "${COUNTS[@]}"
# No label in the active colour (the grey one shares its place with the
# fixture's wide hint line, so it is told by the absence of the other).
shot sa
cyan=$(count_rgb sa 36 699 120 36 "200 250 250" 19)
[ "$cyan" = 0 ] || fail "South America's Powtórka box acts ($cyan pixels of the active label)"
click 96 716
move 96 600
# Back to Asia: the click did not leave the gallery.
key Prior
key Prior
wait_text "Asia's known count again" 150 62 400 30 "151,151,151" "$WORK/media/arialbd.ttf" 20 "opanowane 3 / 49" \
  "${COUNTS[@]}"

click 96 716
PREV=none
for want in 60 49 50; do
  next_question "flag $want"
  [ "${Q[0]}" = "$want" ] || fail "flag ${Q[0]}, expected $want (${Q[*]})"
  # Every wrong name is one of Asia's flags.
  for k in 1 2 3 4; do
    [ "${Q[$k]}" -ge 46 ] && [ "${Q[$k]}" -le 94 ] || fail "flag $want: answer ${Q[$k]} is not Asia's"
  done
  for k in 1 2 3 4; do [ "${Q[$k]}" = "${Q[0]}" ] && { key $k; break; }; done
done
# Keys pressed while an answer's feedback shows are forgotten: the next
# question first.
next_question "the fourth flag"
key BackSpace
move 7 755
wait_menu
awk -F'\t' -v n="$(pw_nazwa 60)" '$1 == n { print $2, $4, $5 }' "$DANE/pamiec.tsv" | grep -qx '1 1 1' ||
  fail "flag 60 after its right answer: $(cat "$DANE/pamiec.tsv")"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "powtorka_nauka: ok"
