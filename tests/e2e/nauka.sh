# The learning screen: the hint and the Powtórka box apart, a hovered flag is
# framed and named, a right button held on a flag shows it large until
# release ("Nepal" without frames), the "menu" button lights and leads back,
# Escape ends the program.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/media.sh"
start_x
WORK="$E2E_TMP/work"
gallery_media "$WORK/media"
start_game
move 5 760; wait_menu
enter_nauka
shot plain

# The hint beside the Powtórka box at the bottom left, their ink apart: none
# of the hint on the box's face, none of the box's words beside it.
[ "$(count_rgb plain 27 697 236 41 "171 171 171" 9)" = 0 ] || fail "the hint's ink on the Powtórka box"
[ "$(count_rgb plain 263 685 761 83 "171 171 171" 9)" -gt 500 ] || fail "no hint beside the Powtórka box"
[ "$(count_rgb plain 263 685 761 83 "200 250 250" 9)" = 0 ] || fail "the box's words outside it"
[ "$(count_rgb plain 27 697 236 41 "200 250 250" 9)" -gt 100 ] || fail "no words on the Powtórka box"

# Flags of the first row: cell 1 "Nepal" at x 43..132, cell 2 at x 149..238,
# both y 162..221.
[ "$(red_min plain 40 190 4 1)" -gt 60 ] || fail "an outline around Nepal"
[ "$(red_min plain 146 190 4 1)" -le 10 ] || fail "no outline around the second flag"

# Hover the second flag: the frame's near-white line left of it and the name.
framed() { [ "$(red_max "$3" "$1" "$2" 6 1)" -ge 245 ]; }   # x y picture: a frame line in 6 x 1 from (x, y)
named() { area_differs "$1" 100 95 500 55 "$2"; }           # picture-before picture: a name drawn
move 194 192
wait_for "a hover frame around the second flag" framed 143 190
wait_for "the second flag's name" named plain
keep last hover2
WHAT="the second flag's name" reads_text hover2 100 90 500 65 "222,222,0" "$WORK/media/palab.ttf" 40 \
  "${N1[1]}" "${N1[0]}" "${N1[2]}" "${N1[3]}"
[ "$(red_max plain 143 190 6 1)" -lt 200 ] || fail "a frame before hovering"
near "$(pixel hover2 194 192)" "${N1_RGB[1]}" 6 || fail "the flag itself changed on hover"

# Nepal gets the hover frame too, and another name.
move 88 192
wait_for "a hover frame around Nepal" framed 37 190
wait_for "Nepal's name" named hover2
keep last hover1
WHAT="Nepal's name" reads_text hover1 100 90 500 65 "222,222,0" "$WORK/media/palab.ttf" 40 \
  "${N1[0]}" "${N1[1]}" "${N1[2]}" "${N1[3]}"
same_area hover1 100 95 500 55 hover2 && fail "the same name for two flags"

# Right button held on the second flag: the large flag with its frames.
rclick_hold 194 192
wait_pixel 500 400 "$DUZA_RGB" 6
shot big
near "$(pixel big 299 400)" "222 222 222" 6 || fail "no light frame: $(pixel big 299 400)"
near "$(pixel big 296 400)" "0 0 0" 6 || fail "no dark frame"
# While the button is held the large flag stays: on every one of ten shots.
for _ in $(seq 10); do
  shot big2
  near "$(pixel big2 500 400)" "$DUZA_RGB" 6 || fail "the large flag went while the button is held"
done
xdotool mouseup 3
wait_pixel 500 400 "$(pixel plain 500 400)" 6

# The same for Nepal, without frames.
rclick_hold 88 192
wait_pixel 500 400 "$DUZA_RGB" 6
shot bign
near "$(pixel bign 300 400)" "$DUZA_RGB" 6 || fail "large Nepal: edge covered"
near "$(pixel bign 297 400)" "$(pixel plain 297 400)" 6 || fail "large Nepal framed"
xdotool mouseup 3
wait_pixel 500 400 "$(pixel plain 500 400)" 6

# The "menu" button lights under the pointer and leads back.
move 960 35
wait_for "the menu button lit" area_differs plain 925 25 70 20
click 960 35
move 5 760; wait_menu

# Again into NAUKA; Escape there ends the program after the menu shows.
enter_nauka
key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages: $(game_stderr)"
echo "nauka: ok"
