# The game in its three languages: the system's language picks the first
# one (Ukrainian here), --jezyk another (English), a language the game has
# not falls back to Polish; in each the menu's words and a quiz question
# read in that language. On the information page the English flag switches
# at once, the choice is kept, and the next start, on a Ukrainian system,
# is in English.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
AB="$WORK/media/arialbd.ttf"
ITEM="105,160,105"

# Menu item k (1..5) reads one of the three languages' words.
menu_reads() {  # k want
  local y=$((310 + 50 * ($1 - 1)))
  case $1 in
    2) set -- 2 "$2" QUIZ ВІКТОРИНА ;;
    3) set -- 3 "$2" NAUKA НАВЧАННЯ LEARN ;;
    5) set -- 5 "$2" WYJŚCIE ВИХІД EXIT ;;
  esac
  WHAT="menu item" wait_text "menu item" 420 $((y - 2)) 180 28 "$ITEM" "$AB" 20 "${@:2}"
}
# A quiz question: the line above the panel.
quiz_reads() {  # want
  click 510 370
  move 100 700
  wait_text "the quiz's question" 130 66 600 28 "171,171,171" "$AB" 20 "$1" \
    "Wybierz, które z tych państw ma taką flagę" "Вибери країну, якій належить цей прапор" \
    "Which of these countries has this flag?"
}
leave() {
  key Escape
  local s; s=$(game_status)
  [ "$s" = 0 ] || fail "Escape: exit status $s"
}

# Ukrainian from the system's language.
GRA_LANG=uk_UA.UTF-8 start_game
wait_menu
menu_reads 3 НАВЧАННЯ
menu_reads 5 ВИХІД
quiz_reads "Вибери країну, якій належить цей прапор"
leave

# English by the command line, whatever the system says.
GRA_ARGS=(--jezyk en)
GRA_LANG=uk_UA.UTF-8 start_game
GRA_ARGS=()
wait_menu
menu_reads 3 LEARN
quiz_reads "Which of these countries has this flag?"
leave

# A system language the game has not: Polish. On the information page the
# English flag switches the page at once, and the choice is kept.
GRA_LANG=de_DE.UTF-8 start_game
wait_menu
menu_reads 3 NAUKA
menu_reads 2 QUIZ
click 510 470
wait_info
info_line() { wait_text "a line of the information page" 262 276 496 28 "80,160,180" "$AB" 20 "$1" \
  "W bazie znajduje się 198 różnych flag." "У базі 198 різних прапорів." "It holds 198 different flags."; }
info_line "W bazie znajduje się 198 różnych flag."
click 556 22
info_line "It holds 198 different flags."
until_true "the choice kept" grep -qx en "$XDG_DATA_HOME/trezalia/jezyk.txt"
click 960 35
move 5 760
menu_reads 3 LEARN
leave

# The kept choice outweighs the system's language.
GRA_LANG=uk_UA.UTF-8 start_game
wait_menu
menu_reads 3 LEARN
leave
[ -z "$(game_stderr)" ] || fail "standard error: $(game_stderr)"
echo "jezyki: ok"
