# "Podobne flagi" from the menu's button, reached and answered by the keys. The
# look-alikes are cut down to two pairs, and the player has taken Chad for
# Romania twice and Australia for New Zealand once: the round asks first
# "Który to Czad?" over Chad and Romania, then Australia beside New
# Zealand. Before an answer no circle shows; after it each flag has its
# circle: around the whole field for Chad and Romania (they differ in shade
# only), around the stars for Australia and New Zealand (the right end of
# the circle in the fly, the canton's top corner left out). Enter after
# the last one goes back to the menu. NAUKA opens the round by the key P
# and gets its gallery back after it.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
DANE="$XDG_DATA_HOME/trezalia"
mkdir -p "$DANE"
grep -P '^para\t(Czad\tRumunia|Australia\tNowa Zelandia)\t' "$SRC/media/podobne.txt" >"$WORK/media/podobne.txt"
printf 'grupa\tCzad\tRumunia\ngrupa\tAustralia\tNowa Zelandia\n' >>"$WORK/media/podobne.txt"
D=$(date +%F)
printf 'trezalia-pamiec\t2\nCzad\t0\t%s\t0\t2\t%s\tRumunia=2\nAustralia\t0\t%s\t0\t1\t%s\tNowa Zelandia=1\n' \
  "$D" "$D" "$D" "$D" >"$DANE/pamiec.tsv"
F40="$WORK/media/palab.ttf"
KOLO="255 40 40"

start_game
move 5 760
wait_menu
keep last "$E2E_TMP/menu.png"
# The keys reach the button: Down from item to item (each step seen as a
# new picture) until its face is lit, after WYJŚCIE and Powtórka; Enter.
moved() { area_differs "$E2E_TMP/step.png" 0 0 1024 768 "$1"; }
lit_button() { area_differs "$E2E_TMP/menu.png" 395 604 230 24 "$1"; }
cp "$E2E_TMP/menu.png" "$E2E_TMP/step.png"
for n in $(seq 9); do
  [ $n != 9 ] || fail "Down never reached Podobne flagi"
  key Down
  wait_for "Down $n moving the highlight" moved
  keep last "$E2E_TMP/step.png"
  ! lit_button last || break
done
[ $n -ge 6 ] || fail "Podobne flagi lit after $n steps, before WYJŚCIE"
key Return
wait_menu_button
move 1000 700

# Two flags side by side: cells at x 212 and 512, 300 wide; a flag 270 wide.
# The circle's pixels in a box, in the picture last shot.
circle_in() { [ "$(count_rgb last "$1" "$2" "$3" "$4" "$KOLO" 6)" -gt 0 ]; }
# Question one: Chad, whole-field circles reach above both flags.
wait_text "the first question" 262 140 500 50 "222,222,0" "$F40" 40 "Który to Czad?" "Który to Australia?"
shot last
for x in 227 527; do ! circle_in $((x + 100)) 225 70 30 || fail "a circle before the answer (flag at $x)"; done
key 1
wait_for "the circles over Chad and Romania" shot_then circle_in 327 225 70 30
circle_in 627 225 70 30 || fail "no circle over the second flag"
key Return

# Question two: the stars. Australia's flag is 2:1, 135 high from y 282.
wait_text "the second question" 262 140 500 50 "222,222,0" "$F40" 40 "Który to Australia?" "Który to Czad?"
key Right
key Return
wait_for "the circles round the stars" shot_then circle_in 470 330 40 40
for x in 227 527; do
  circle_in $((x + 240)) 320 40 60 || fail "flag at $x: no circle in the fly"
  ! circle_in $((x + 2)) 284 40 20 || fail "flag at $x: the canton's top corner circled"
done
key Return
wait_menu

# From NAUKA: its button's words beside "menu", the key P opens the round
# (Chad asked first again), Backspace leaves it for the same gallery.
click 510 420
move 600 745
wait_menu_button
nauka_button() { [ "$(count_rgb "$1" 714 20 196 30 "105 160 105" 10)" -gt 20 ]; }
wait_for "NAUKA's Podobne flagi button" nauka_button
wait_settled 850 290 "$(pixel last 850 290)" 255
keep last "$E2E_TMP/nauka.png"
key p
wait_text "the round from NAUKA" 262 140 500 50 "222,222,0" "$F40" 40 "Który to Czad?" "Który to Australia?"
key BackSpace
wait_for "the same gallery again" same_area "$E2E_TMP/nauka.png" 28 148 640 530
key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s"
echo "podobne: ok"
