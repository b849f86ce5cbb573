# A window resized to 1600 x 1000: the menu is scaled to fit and centred
# (black bars beside it), the pointer is mapped onto the scaled picture
# (hover, a click on INFO, the "menu" button), and Escape still ends.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/media.sh"
start_x 1600x1000
WORK="$E2E_TMP/work"
gallery_media "$WORK/media"
start_game
# The screen fits the picture once only: the window opens at 1024 x 768.
game_window 1024x768
wait_pixel $((WX + 20)) $((WY + 740)) "$TLO2_RGB" 4

xdotool windowsize --sync "$WIN" 1600 1000
game_window 1600x1000
# The picture at scale 1000 / 768, from x 133 (the bars (1600 - 1333) / 2 wide).
sx() { echo $((WX + 133 + $1 * 1000 / 768)); }
sy() { echo $((WY + $1 * 1000 / 768)); }
FACE="40 40 110"
wait_pixel "$(sx 20)" "$(sy 740)" "$TLO2_RGB" 4
wait_pixel "$(sx 415)" "$(sy 305)" "$FACE" 4
shot "$E2E_TMP/s.png"
near "$(pixel "$E2E_TMP/s.png" $((WX + 60)) $((WY + 500)))" "0 0 0" 2 || fail "no black bar left of the picture"
near "$(pixel "$E2E_TMP/s.png" $((WX + 1540)) $((WY + 500)))" "0 0 0" 2 || fail "no black bar right of the picture"
near "$(pixel "$E2E_TMP/s.png" "$(sx 1010)" "$(sy 500)")" "$TLO2_RGB" 4 || fail "the picture does not reach its scaled right edge"
# The button face ends at picture x 609: scaled, not at 1024 x 768 places.
near "$(pixel "$E2E_TMP/s.png" "$(sx 600)" "$(sy 305)")" "$FACE" 4 || fail "item face not scaled"
near "$(pixel "$E2E_TMP/s.png" 600 305)" "$TLO2_RGB" 4 || fail "the picture is not scaled: face at its 1x place"

# The pointer on QUIZ's scaled place lights its band.
move "$(sx 510)" "$(sy 372)"
wait_pixel "$(sx 430)" "$(sy 364)" "$(band_lit "$FACE")" 6
# A click on INFO's scaled place opens it; its "menu" button leads back.
click "$(sx 510)" "$(sy 470)"
wait_pixel "$(sx 175)" "$(sy 438)" "70 30 30" 4
click "$(sx 960)" "$(sy 35)"
wait_pixel "$(sx 20)" "$(sy 740)" "$TLO2_RGB" 4

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "okno_skalowane: ok"
