# On a 2048 x 1536 screen the window opens at twice the picture's size and
# stays sharp: every 2 x 2 block of the screen is one picture pixel, in the
# menu and on the information page; the pointer maps onto the doubled
# picture; F11 there and back keeps the window and its sharpness.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/media.sh"
start_x 2048x1536
full_screen_keeper
WORK="$E2E_TMP/work"
gallery_media "$WORK/media"
start_game
game_window 2048x1536
FACE="40 40 110"

# Whether every 2 x 2 block of a region (picture coordinates) is one colour.
sharp() {  # x y w h what
  local a=($((WX + $1 * 2)) $((WY + $2 * 2)) $(($3 * 2)) $(($4 * 2))) d
  shot sharp
  d=$(ekran blocks sharp "${a[@]}")
  [ "$d" = 0 ] || fail "$5: $d pixels differ from their 2 x 2 block"
  # The region is not flat: it holds texts and edges.
  [ "$(ekran colours sharp "${a[@]}")" -gt 8 ] || fail "$5: nothing drawn in the region"
}

wait_pixel $((WX + 40)) $((WY + 1480)) "$TLO2_RGB" 4
wait_pixel $((WX + 830)) $((WY + 610)) "$FACE" 4
# The title, the heading and the five items with their labels.
sharp 400 170 220 380 "menu"

# The pointer on QUIZ at twice its place lights its band; a click on INFO opens it.
move $((WX + 1020)) $((WY + 742))
wait_pixel $((WX + 860)) $((WY + 728)) "$(band_lit "$FACE")" 6
click $((WX + 1020)) $((WY + 940))
wait_pixel $((WX + 350)) $((WY + 876)) "70 30 30" 4
wait_info_2x() { wait_pixel $((WX + 520)) $((WY + 800)) "0 150 150" 12; }
wait_info_2x
sharp 260 130 500 450 "information page"
click $((WX + 1920)) $((WY + 70))
wait_pixel $((WX + 40)) $((WY + 1480)) "$TLO2_RGB" 4

# F11 there and back: the window asks for the whole screen (which it fills
# already) and gets it, then leaves it; the same window, still sharp.
window_full no 2048x1536 || fail "the window is on the whole screen before F11"
key F11
until_true "the window on the whole screen after F11" window_full yes
wait_settled $((WX + 40)) $((WY + 1480)) "$TLO2_RGB" 4
key F11
until_true "the window off the whole screen after the second F11" window_full no 2048x1536
wait_settled $((WX + 40)) $((WY + 1480)) "$TLO2_RGB" 4
[ "$(game_stdout)" = "10" ] || fail "trace after two toggles: '$(game_stdout)'"
game_window 2048x1536
sharp 400 170 220 380 "menu after F11"

key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "okno_2x: ok"
