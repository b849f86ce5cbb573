# The learning screen's globe: left clicks on it show the continents 2..6 and
# then Europe again (title and globe), a held button moves on once, a click on
# a transparent corner of the globe's square or on a flag changes nothing,
# and the pointer on the globe lights it. South America's one flag is
# Chile's: hovered, its country is lit on the globe where Chile lies, and
# stays lit under the large view.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/media.sh"
start_x
WORK="$E2E_TMP/work"
gallery_media "$WORK/media"
echo Chile >"$WORK/media/n4.txt"
cp "$WORK/media/gf/Kraj 4.png" "$WORK/media/gf/Chile.png"
cp "$WORK/media/gfx/Kraj 4.png" "$WORK/media/gfx/Chile.png"
cp "$SRC/media/m4.txt" "$WORK/media/"
start_game
move 5 760; wait_menu
enter_nauka

away() { move 600 745; }

# The picture of continent k, faded in and still: its globe at the centre of
# the square, unlit, the pointer away.
shows() {
  away
  wait_settled 850 290 "${KULA_RGB[$1]}" 6
  keep last "k$1"
}
lit() {
  local a=($1)
  echo "$(( a[0] + a[0] * 50 / 255 )) $(( a[1] + a[1] * 50 / 255 )) $(( a[2] + a[2] * 50 / 255 ))"
}

shows 1
keep k1 europa

# The pointer on the globe lights it, off the globe it does not: the
# transparent corner, then a flag, whose hover frame shows that the pointer
# has been seen there.
framed1() { local m=($(max_rgb "$1" 37 190 6 1)); [ "${m[0]}" -ge 245 ]; }
move 850 290
wait_for "the globe lit under the pointer" pixel_is 850 290 "$(lit "${KULA_RGB[1]}")" 6
move 705 145
wait_for "the globe unlit off it" pixel_is 850 290 "${KULA_RGB[1]}" 6
move 88 192
wait_for "the hover frame around the first flag" framed1
move 705 145
wait_for "the flag's frame gone" pixel_is 40 190 "$(pixel k1 40 190)" 6
near "$(pixel last 850 290)" "${KULA_RGB[1]}" 6 || fail "globe lit from its transparent corner"

# A click on the transparent corner, and one on a flag: still Europe. The
# globe lit under the pointer afterwards shows both clicks have been seen.
click 705 145
click 88 192
move 850 290
wait_for "the globe lit after the clicks" pixel_is 850 290 "$(lit "${KULA_RGB[1]}")" 6
away
wait_settled 850 290 "${KULA_RGB[1]}" 6
same_area europa 50 15 600 55 last || fail "a click off the globe changed the title"

# Chile's mark: red along the west coast where Chile lies on the globe's
# picture (x 120..140, y 150..240), none east of it over Argentina; lit on
# hover and under the large view of a held right button.
MARK_RGB="230 30 30"
on_chile() { [ "$(count_rgb "$1" 818 290 24 90 "$MARK_RGB" 8)" -gt 30 ]; }
off_chile() { [ "$(count_rgb "$1" 845 290 60 90 "$MARK_RGB" 8)" = 0 ] && [ "$(count_rgb "$1" 700 140 118 300 "$MARK_RGB" 8)" = 0 ]; }
chile_marked() {
  move 131 220
  wait_for "Chile marked on the globe" on_chile
  off_chile last || fail "the mark lies elsewhere than Chile"
  rclick_hold 131 220
  wait_for "the large view of Chile" pixel_is 500 400 "$DUZA_RGB" 6
  on_chile last || fail "the mark gone under the large view"
  xdotool mouseup 3
  away
  wait_settled 829 330 "${KULA_RGB[4]}" 6
}

# Six clicks on the globe; the third one held for a while moves on once.
prev=1
for k in 2 3 4 5 6 1; do
  if [ $k = 4 ]; then
    # Held through pointer motions across the globe (each one wakes the
    # game's poll, which makes no further steps meanwhile); the screen shows
    # the next continent after the release.
    move 850 290
    wait_for "the globe lit under the pointer" pixel_is 850 290 "$(lit "${KULA_RGB[3]}")" 6
    xdotool mousedown 1
    for d in 10 20 30 20 10 0 -10 -20 -30 -20 -10 0; do move $((850 + d)) $((290 + d)); done
    xdotool mouseup 1
  else
    click 850 290
  fi
  shows $k
  same_area "k$prev" 50 15 600 55 "k$k" && fail "continent $k: the title did not change"
  [ $k != 4 ] || chile_marked
  prev=$k
done
same_area europa 50 15 600 55 k1 || fail "back at Europe: another title"

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
echo "nauka_kula: ok"
