# The main menu as a player sees it: items light under the pointer, INFO and
# its "menu" button, F11 there and back (by the key and by a click on its
# hint), Escape ends the program.
source "$SRC/tests/lib/e2e.sh"
start_x
full_screen_keeper
make_workdir
start_game

tlo2() { pixel "$WORK/media/tlo2.png" "$1" "$2"; }
tlo1() { pixel "$WORK/media/tlo1.png" "$1" "$2"; }
menu_shown() { move 5 760; wait_menu; }
# The library's item_lit and none_lit, against the unlit menu plain.png.
lit() { item_lit "$1" "$E2E_TMP/plain.png" "$2"; }
unlit() { none_lit "$E2E_TMP/plain.png" "$1"; }

check_hover() {
  local k=$1 top=$((259 + 50 * $1))
  move 510 $((top + 12))
  wait_for "item $k lit" lit "$k"
  cp "$E2E_TMP/last.png" "$E2E_TMP/hover.png"
  # Just outside the band, and the other items, stay as they were.
  for p in "418 $((top + 10))" "603 $((top + 10))" "500 $((top - 1))" "500 $((top + 24))" \
           "500 $(( k == 1 ? 370 : 320 ))"; do
    set -- $p
    near "$(pixel "$E2E_TMP/hover.png" $1 $2)" "$(pixel "$E2E_TMP/plain.png" $1 $2)" 2 ||
      fail "item $k: pixel ($1, $2) changed outside the band"
  done
  move 5 760
  wait_for "item $k unlit again" unlit
}

menu_shown
shot "$E2E_TMP/plain.png"
for k in 1 2 3 4 5; do check_hover $k; done

# A right click on INFO does nothing: afterwards the menu still lights
# another item under the pointer, and shows its own background.
move 510 470
wait_for "INFO lit" lit 4
xdotool click 3
move 510 321
wait_for "item 1 lit after the right click" lit 1
P=($(probe "$WORK/media/tlo2.png"))
near "$(pixel "$E2E_TMP/last.png" ${P[0]} ${P[1]})" "$(tlo2 ${P[0]} ${P[1]})" 3 || fail "a right click left the menu"
move 5 760
wait_for "item 1 unlit" unlit

# INFO, then its "menu" button, which lights under the pointer.
click 510 470
wait_picture "$WORK/media/tlo1.png"
cp "$E2E_TMP/last.png" "$E2E_TMP/info.png"
move 960 35
wait_for "the menu button lit on the info page" area_differs "$E2E_TMP/info.png" 925 25 70 20
P=($(probe "$WORK/media/tlo1.png"))
near "$(pixel "$E2E_TMP/last.png" ${P[0]} ${P[1]})" "$(tlo1 ${P[0]} ${P[1]})" 3 || fail "info page not shown"
click 960 35
menu_shown

# F11 twice: the window asks for the whole screen and gets it, then its own
# 1024 x 768 back, the trace reads 10 and the menu still answers. A toggle
# leaves no shared-memory picture of the X libraries behind (3 MB each).
GRA=$(pgrep -P "$GPID" -n)  # the game, child of the subshell start_game left
[ -n "$GRA" ] && [ -r "/proc/$GRA/maps" ] || fail "the game's process was not found under $GPID"
shm() { grep -c SYSV "/proc/$GRA/maps"; }
przed=$(shm)
game_window 1024x768
window_full no 1024x768 || fail "the window is on the whole screen before F11"
# Each toggle is done once the window has changed and the menu shows again,
# faded in and still: only then the next key.
key F11
until_true "the window on the whole screen after F11" window_full yes
menu_shown
[ "$(game_stdout)" = 1 ] || fail "trace after the first F11: '$(game_stdout)'"
key F11
until_true "the window back to 1024 x 768 after the second F11" window_full no 1024x768
menu_shown
[ "$(game_stdout)" = 10 ] || fail "trace after two toggles: '$(game_stdout)'"
# A click on the F11 hint above the items switches as the key does: on its
# words, and on the plate behind them.
click 512 60
until_true "the window on the whole screen after a click on the hint" window_full yes
menu_shown
[ "$(game_stdout)" = 101 ] || fail "trace after a click on the hint: '$(game_stdout)'"
click 380 72
until_true "the window back to 1024 x 768 after a second click on the hint" window_full no 1024x768
menu_shown
[ "$(game_stdout)" = 1010 ] || fail "trace after two clicks on the hint: '$(game_stdout)'"
check_hover 3
[ "$(shm)" = "$przed" ] || fail "shared-memory pictures: $przed before the toggles, $(shm) after"

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "menu: ok"
