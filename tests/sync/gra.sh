# The real game as a device of a class: started with --klasa and --kod it
# joins, brings the class's player made on another device with her card,
# shows the sign (a tick) on the menu, and ends within its two seconds.
# Started again with a wrong code: the sign's triangle and one note, the
# menu plays on.
. "${SRC:-.}/tests/lib/klasa_serwer.sh"
trap - EXIT
. "$SRC/tests/lib/e2e.sh"
trap 'serwer_cleanup; e2e_cleanup' EXIT
: "${URZADZENIE:?URZADZENIE must name the test device program}"

zrob_klase trezalia-gra kod-gry || fail "class not made"
KLASA="$SERWER/trezalia-gra"
A="$SERWER_TMP/a"
"$URZADZENIE" dolacz "$A" "$KLASA" kod-gry && "$URZADZENIE" gracz "$A" Ola &&
  "$URZADZENIE" odpowiedz "$A" Ola Peru 1 1797242400 && "$URZADZENIE" sync "$A" >/dev/null 2>&1 ||
  fail "device A not ready"

start_x
make_workdir
DANE="$XDG_DATA_HOME/trezalia"
GRA_ARGS=(--klasa "$KLASA" --kod kod-gry)
start_game
wait_menu
until_true "Ola on the game's list" grep -q $'\tOla\t' "$DANE/gracze.tsv"
id=$(grep $'\tOla\t' "$DANE/gracze.tsv" | cut -f1)
until_true "A's card in the game's memory" grep -q $'^Peru\t.*\t1797242400\t' "$DANE/gracze/$id/pamiec.tsv"
# The tick in a green circle, bottom right.
wait_pixel 996 731 "40 150 60" 12
[ "$(stat -c %a "$DANE/klasa/klasa.json")" = 600 ] || fail "klasa.json readable by others"
click 510 520
[ "$(game_status)" = 0 ] || fail "the game ended with $(cat "$E2E_TMP/status"): $(game_stderr)"

# A wrong code: the red triangle and a note; the menu still answers.
GRA_ARGS=(--klasa "$KLASA" --kod zly-kod)
start_game
wait_pixel 990 746 "200 50 40" 12
until_true "a note on the code" grep -q "class code" "$E2E_TMP/err"
click 510 520
[ "$(game_status)" = 0 ] || fail "the game ended with $(cat "$E2E_TMP/status"): $(game_stderr)"
exit 0
