# The real game as a device of a class: started with --klasa and --kod it
# joins, brings the class's player made on another device with her card,
# shows the sign (a tick) on the menu, and ends within its two seconds.
# Started again with a wrong code: the sign's triangle and one note, the
# menu plays on. A fresh device joins on "Kto gra?" by typing the address
# and code into its form: the tick, then "Opuść klasę" takes the sign away
# and the class's file, the players and their files stay.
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

# Joined on "Kto gra?": "Dołącz do klasy", the address, then the code.
export XDG_DATA_HOME=$E2E_TMP/dane-formularz
DANE="$XDG_DATA_HOME/trezalia"
GRA_ARGS=()
start_game
wait_menu
click 60 36            # the sign of who plays: "Kto gra?"
wait_menu_button
move 5 600
keep last "$E2E_TMP/bez_klasy.png"
click 907 88           # "Dołącz do klasy"
wait_pixel 262 352 "230 230 220" 4   # the panel's field
# The field's dark letters: some once typed, none in the code's fresh field.
letters() { count_rgb "$1" 290 336 460 32 "20 20 20" 60; }  # after the cursor
typed() { [ "$(letters "$1")" -ge 20 ]; }
empty_field() { [ "$(letters "$1")" -lt 5 ]; }
xdotool type --delay 40 "$KLASA"
wait_for "the address typed" typed
key Return
wait_for "the code's field" empty_field
xdotool type --delay 40 "kod-gry"
wait_for "the code typed" typed
key Return
wait_pixel 996 731 "40 150 60" 12    # the tick: synced
until_true "Ola from the class" grep -q $'\tOla\t' "$DANE/gracze.tsv"
[ "$(stat -c %a "$DANE/klasa/klasa.json")" = 600 ] || fail "klasa.json readable by others"
grep -q '"kod": "kod-gry"' "$DANE/klasa/klasa.json" || fail "klasa.json: $(cat "$DANE/klasa/klasa.json")"
# "Opuść klasę", "Tak": no sign, no class's file; Ola and her card kept.
click 907 88
wait_pixel 212 400 "0 150 150" 12   # the question's panel
click 402 440
no_sign() { same_area "$E2E_TMP/bez_klasy.png" 950 715 74 50 "$1"; }
wait_for "the sign gone" no_sign
[ -e "$DANE/klasa/klasa.json" ] && fail "the class's address and code stayed"
id=$(grep $'\tOla\t' "$DANE/gracze.tsv" | cut -f1)
grep -q $'^Peru\t' "$DANE/gracze/$id/pamiec.tsv" || fail "Ola's card went with the class"
click 960 35
wait_menu
key Escape
[ "$(game_status)" = 0 ] || fail "the game ended with $(cat "$E2E_TMP/status"): $(game_stderr)"
exit 0
