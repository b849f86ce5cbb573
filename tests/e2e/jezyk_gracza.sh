# The language kept with each player. The computer keeps Ukrainian, Ala
# English, Ola nothing. Started with both, "Kto gra?" opens with Ola (who
# played last) lit, in the computer's Ukrainian; Ala chosen, the menu speaks
# English. Polish picked on the information page is kept in Ala's folder
# alone; Ola chosen on "Kto gra?" plays in the computer's Ukrainian again.
# The English flag on "Kto gra?" turns the screen English at once, framed,
# and is kept with Ola. Ala, started by --gracz, plays in her Polish.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
AB="$WORK/media/arialbd.ttf"
ITEM="105,160,105"
DANE="$XDG_DATA_HOME/trezalia"

mkdir -p "$DANE/gracze/1" "$DANE/gracze/2"
printf 'trezalia-gracze\t1\n1\tAla\t-\t2026-01-01\t2026-01-02 10:00:00\n2\tOla\t-\t2026-01-01\t2026-01-03 10:00:00\n' \
  >"$DANE/gracze.tsv"
echo uk >"$DANE/jezyk.txt"
echo en >"$DANE/gracze/1/jezyk.txt"

menu_learn_reads() {
  WHAT="menu item" wait_text "the menu's third item" 420 408 180 28 "$ITEM" "$AB" 20 "$1" NAUKA НАВЧАННЯ LEARN
}
# "Kto gra?" is up in a language: its first button's label.
kto_gra_reads() {
  wait_text "Kto gra?'s first button" 30 645 175 32 "$ITEM" "$AB" 20 "$1" "Nowy gracz" "Новий гравець" "New player"
}
leave() {
  key Escape
  local s; s=$(game_status)
  [ "$s" = 0 ] || fail "Escape: exit status $s"
}

start_game
kto_gra_reads "Новий гравець"
click 192 166   # Ala
move 5 760
menu_learn_reads LEARN

# Polish on the information page: kept with Ala.
click 510 470
wait_info
click 468 22
until_true "Ala's choice kept" grep -qx pl "$DANE/gracze/1/jezyk.txt"
[ "$(cat "$DANE/jezyk.txt")" = uk ] || fail "the computer's choice changed: $(cat "$DANE/jezyk.txt")"
[ -e "$DANE/gracze/2/jezyk.txt" ] && fail "Ola was given a choice"
click 960 35
move 5 760
menu_learn_reads NAUKA

# Ola: the computer's language.
click 60 36
kto_gra_reads "Nowy gracz"
click 512 166   # Ola
move 5 760
menu_learn_reads НАВЧАННЯ

# The flags on "Kto gra?".
click 60 36
kto_gra_reads "Новий гравець"
click 556 22
kto_gra_reads "New player"
wait_pixel 534 22 "250 250 0" 6   # the English flag framed
until_true "Ola's choice kept" grep -qx en "$DANE/gracze/2/jezyk.txt"
[ "$(cat "$DANE/jezyk.txt")" = uk ] || fail "the computer's choice changed: $(cat "$DANE/jezyk.txt")"
leave

GRA_ARGS=(--gracz Ala)
start_game
GRA_ARGS=()
move 5 760
wait_menu
menu_learn_reads NAUKA
leave
[ -z "$(game_stderr)" ] || fail "standard error: $(game_stderr)"
echo "jezyk_gracza: ok"
