# Several players: "Kto gra?" with a class, the menu's sign of who plays,
# and the teacher's view "Postępy" with a player's page.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
DANE="$XDG_DATA_HOME/trezalia"
mkdir -p "$DANE"
dzien() { date -d "$(date +%F) $1 day" +%F; }
imiona=(Ala Bartek "Zosia Łęcka" Kuba Ola Staś Hania Igor Wiktoria Franek)
godla=(Polska Japonia Brazylia Kanada Norwegia Kenia Australia Meksyk Szwecja Peru)
{
  printf 'trezalia-gracze\t1\n'
  for i in "${!imiona[@]}"; do
    printf '%d\t%s\t%s\t%s\t%s 10:%02d:00\n' $((i + 1)) "${imiona[$i]}" "${godla[$i]}" "$(dzien -30)" "$(dzien -$((i % 4)))" "$i"
  done
} >"$DANE/gracze.tsv"
# Each player knows some flags of each continent, and has missed a few.
for i in "${!imiona[@]}"; do
  d="$DANE/gracze/$((i + 1))"
  mkdir -p "$d"
  printf 'trezalia-pamiec\t2\n' >"$d/pamiec.tsv"
  {
    for k in 1 2 3 4 5 6; do
      head -n $(( (i * 3 + k * 5) % 20 + 2 )) "$WORK/media/n$k.txt" | while IFS= read -r n; do
        printf '%s\t3\t%s\t3\t0\t%s\n' "$n" "$(dzien 4)" "$(dzien -2)"
      done
    done
    printf 'Czad\t0\t%s\t1\t4\t%s\tRumunia=3|Andora=1\n' "$(dzien 0)" "$(dzien -1)"
    printf 'Monako\t0\t%s\t0\t2\t%s\tPolska=2\n' "$(dzien 0)" "$(dzien -1)"
  } | sort -u -t$'\t' -k1,1 >>"$d/pamiec.tsv"
  printf 'trezalia-wyniki\t1\n%s 10:00:00\tquiz\t%d\t%d\tdobry\n' "$(dzien -3)" $((30 + i)) $((20 - i)) >"$d/wyniki.tsv"
done
start_game
wait_pixel 930 25 "$(pixel "$WORK/media/el.png" 10 55)" 3
move 5 760
sleep 1
shot "$OUT/kto-gra.png"
click 909 660
wait_pixel 960 35 "$(pixel "$WORK/media/el.png" 40 15)" 60
sleep 1.5
shot "$OUT/postepy.png"
click 90 144
sleep 2.5
shot "$OUT/postepy-gracz.png"
for _ in 1 2 3; do key BackSpace; sleep 3; done   # the page, Postępy, Kto gra?
move 5 760
wait_menu
shot "$OUT/menu-gracz.png"
key Escape
game_status >/dev/null
