# "Podobne flagi": a question answered, the difference circled on each
# flag; South America's gallery with Chile hovered and marked on its globe.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/geometry.sh"
start_x
make_workdir
DANE="$XDG_DATA_HOME/trezalia"
mkdir -p "$DANE"
D=$(date +%F)
printf 'trezalia-pamiec\t2\nCzad\t0\t%s\t0\t2\t%s\tRumunia=2\n' "$D" "$D" >"$DANE/pamiec.tsv"
start_game
move 5 760
wait_menu
click 510 616
wait_menu_button
move 1000 700
sleep 1
key 2
sleep 0.8
shot "$OUT/podobne.png"
key BackSpace
move 5 760
wait_menu
click 510 420
move 600 745
wait_menu_button
for _ in 1 2 3; do key Page_Down; sleep 0.8; done
move $(srodek_komorki 4 4)
sleep 1
shot "$OUT/nauka-kula.png"
key Escape
game_status >/dev/null
