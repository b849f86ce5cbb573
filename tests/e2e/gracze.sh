# Several children on one computer. With no players the game starts at the
# menu, its sign at the top left reading "Kto gra?", and the memory at the
# data folder's top counts ("Powtórka: 3 + 17 nowych"). Ala is made by the
# keys alone (the sign, "Nowy gracz", her name typed with a Polish letter,
# an emblem, Enter): as the first player she takes the files at the top,
# and her count stays. Ola is made by the mouse (Zośka's name first,
# refused, the refusal gone once the name is mended) ("Zapisz", a flag clicked,
# her button): her count is her own ("Powtórka: 20 nowych"); she answers
# two questions, which go to her folder alone. Started again with two
# players the game opens "Kto gra?" with Ola, who played last, lit even
# with the pointer resting on Zośka's button, her emblem in its own colours
# (as when not lit), and Enter plays as Ola; each
# plays a whole quiz and its closing picture names her own best earlier
# result, her Powtórka count on the menu her own, her answers and result
# in her files alone. --gracz starts as a player, an unknown name is an
# error (status 2). Ola removed (asked first): her folder goes under
# usunieci/ with her name, and with one player left the game starts at the
# menu; "Przywróć" on "Kto gra?" brings her back, files and all.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/powtorka/media.sh"
start_x
powtorka_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
F20="$WORK/media/arialbd.ttf"
DANE="$XDG_DATA_HOME/trezalia"

STRONA=0
button_is() {  # expected picture
  STRONA=$((1 - STRONA))
  move $((7 + STRONA)) 755
  text_is 330 555 364 32 "105,160,105" "$F20" 20 "$1" \
    "Powtórka: 3 + 17 nowych" "Powtórka: 20 nowych" "Powtórka: 2 + 18 nowych" "Powtórka: 1 + 19 nowych" "$2"
}
button_reads() { wait_for "the Powtórka button to read '$1'" button_is "$1"; E2E_WHY=""; }
# The menu's sign of who plays, at its top left.
sign_is() {  # expected picture
  if [ "$1" = "Kto gra?" ]; then text_is 18 20 200 34 "150,170,170" "$F20" 20 "$1" "Kto gra?" "Ala" "Ola" "$2"
  else text_is 66 20 250 34 "200,200,200" "$F20" 20 "$1" "Kto gra?" "Zośka" "Ola" "$2"; fi
}
sign_reads() { wait_for "the menu's sign to read '$1'" sign_is "$1"; E2E_WHY=""; }
# "Kto gra?" is up: its first button's label.
# Keys act once the screen's fade is over and its loop waits for input.
kto_gra_up() { wait_text "Kto gra?" 22 645 190 32 "105,160,105" "$F20" 20 "Nowy gracz" "Anuluj" "Zmień imię"; wait_still; }
answers_in() { awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s + 0 }' "$1" 2>/dev/null; }
answers_are() { [ "$(answers_in "$1")" = "$2" ]; }

mkdir -p "$DANE"
D0=$(pw_dzien 0)
TOP=$(printf 'trezalia-pamiec\t1\n%s\t0\t%s\t0\t2\t%s\n%s\t1\t%s\t1\t0\t%s\n%s\t2\t%s\t2\t0\t%s\n' \
  "$(pw_nazwa 50)" "$(pw_dzien -1)" "$(pw_dzien -2)" "$(pw_nazwa 10)" "$(pw_dzien -2)" "$(pw_dzien -3)" \
  "$(pw_nazwa 140)" "$D0" "$(pw_dzien -2)")
printf '%s\n' "$TOP" >"$DANE/pamiec.tsv"

# --- No players: the menu as before, its sign "Kto gra?" ---
count_presents
start_game
move 5 760
wait_menu
button_reads "Powtórka: 3 + 17 nowych"
sign_reads "Kto gra?"

# --- Zośka by the keys ---
wait_still
for _ in 1 2 3 4 5 6 7; do key Down; done
key Return
kto_gra_up
key Right   # "Nowy gracz"
key Return
xdotool type --delay 80 "Zośka"
key Return
wait_menu_button   # the emblem picker
key Right
key Return
kto_gra_up
key Return  # the new player, lit
move 5 760
wait_menu
sign_reads "Zośka"
button_reads "Powtórka: 3 + 17 nowych"
[ "$(sed -n 2p "$DANE/gracze.tsv" | cut -f1,2,3)" = "1	Zośka	$(pw_nazwa 1)" ] || fail "players list: $(cat "$DANE/gracze.tsv")"
[ "$(cat "$DANE/gracze/1/pamiec.tsv")" = "$TOP" ] || fail "Zośka's memory: $(cat "$DANE/gracze/1/pamiec.tsv")"
[ -e "$DANE/pamiec.tsv" ] && fail "the memory stayed at the top"

# --- Ola by the mouse ---
click 60 36
kto_gra_up
click 117 660
wait_pixel 212 400 "0 150 150" 12   # the name's panel
# Zośka's name refused, the line gone once the name is mended.
xdotool type --delay 80 "Zośka"
key Return
refusal_is() { text_is 262 382 500 28 "250,200,60" "$F20" 20 "$1" "Jest już gracz o tym imieniu." "Wpisz imię." "$2"; }
wait_for "the refusal" refusal_is "Jest już gracz o tym imieniu."
for _ in 1 2 3 4; do key BackSpace; done   # "Z": a name no one has
no_refusal() { [ "$(count_rgb "$1" 262 382 500 28 "250 200 60" 9)" = 0 ]; }
wait_for "the refusal gone" no_refusal
key BackSpace
xdotool type --delay 80 "Ola"
click 400 440                       # "Zapisz"
wait_menu_button
click 87 192                        # the first flag
kto_gra_up
click 190 166                       # Ola's button, first by the alphabet
move 5 760
wait_menu
sign_reads "Ola"
button_reads "Powtórka: 20 nowych"
for _ in 1 2 3 4 5 6; do key Down; done
key Return
next_question "Ola's first"
key "$(slot zle)"
next_question "Ola's second"
key "$(slot)"
until_true "Ola's two answers in her file" answers_are "$DANE/gracze/2/pamiec.tsv" 2
next_question "Ola's third"
key BackSpace
move 5 760
wait_menu
[ "$(cat "$DANE/gracze/1/pamiec.tsv")" = "$TOP" ] || fail "Ola's answers reached Zośka's memory"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"

# --- Two players: "Kto gra?" first, Ola lit; each plays a quiz ---
# Each has a best quiz of her own: Zośka's is better, and later.
DZIS=$(date +%F)
printf 'trezalia-wyniki\t1\n2026-03-09 10:00:00\tquiz\t44\t6\tGenialnie\n' >"$DANE/gracze/1/wyniki.tsv"
printf 'trezalia-wyniki\t1\n2026-01-05 10:00:00\tquiz\t12\t38\tTragedia\n' >"$DANE/gracze/2/wyniki.tsv"
# A whole quiz by the keys, every answer right, to its closing picture,
# whose best earlier result is read.
whole_quiz() {  # expected best
  local n
  key Down
  key Down        # QUIZ
  key Return
  for n in $(seq 50); do
    next_question "$n"
    key "$(slot)"
  done
  wait_text "the closing picture's best result" 130 565 600 32 "171,171,171" "$F20" 20 "Najlepszy wynik: $1" \
    "Najlepszy wynik: 44 / 50 (2026-03-09)" "Najlepszy wynik: 12 / 50 (2026-01-05)" "Najlepszy wynik: 50 / 50 ($DZIS)"
  key BackSpace
  move 5 760
  wait_menu
}
move 512 166    # the pointer rests on Zośka's button as the game starts
start_game
kto_gra_up
# Ola's button (first: the players go by the alphabet) lit: a point of it
# as the same point of Zośka's, lit.
ola_lit() { near "$(pixel "$1" 60 120)" "$(band_lit "$(pixel "$1" 380 120)")" 30; }
wait_for "Ola's button lit" ola_lit
EMBLEM_LIT=$(pixel last 80 166)
# The pointer moved on Zośka's button lights hers: Ola's emblem as it was.
zoska_lit() { near "$(pixel "$1" 380 120)" "$(band_lit "$(pixel "$1" 60 120)")" 30; }
move 520 170
wait_for "Zośka's button lit" zoska_lit
near "$(pixel last 80 166)" "$EMBLEM_LIT" 3 || fail "Ola's emblem lit: $EMBLEM_LIT, not lit: $(pixel last 80 166)"
move 5 760
wait_for "Ola's button lit again" ola_lit
key Return      # Ola
move 5 760
wait_menu
sign_reads "Ola"
button_reads "Powtórka: 1 + 19 nowych"
whole_quiz "12 / 50 (2026-01-05)"
[ "$(tail -n1 "$DANE/gracze/2/wyniki.tsv" | cut -f2-4)" = "quiz	50	0" ] || fail "Ola's results: $(cat "$DANE/gracze/2/wyniki.tsv")"
OLA_COUNT=$(answers_in "$DANE/gracze/2/pamiec.tsv")
click 60 36     # the sign: "Kto gra?"
kto_gra_up
click 512 166   # Zośka
move 5 760
wait_menu
sign_reads "Zośka"
button_reads "Powtórka: 3 + 17 nowych"
[ "$(cat "$DANE/gracze/1/pamiec.tsv")" = "$TOP" ] || fail "Ola's quiz reached Zośka's memory"
whole_quiz "44 / 50 (2026-03-09)"
[ "$(grep -c quiz "$DANE/gracze/1/wyniki.tsv")" = 2 ] || fail "Zośka's results: $(cat "$DANE/gracze/1/wyniki.tsv")"
[ "$(grep -c quiz "$DANE/gracze/2/wyniki.tsv")" = 2 ] || fail "Zośka's quiz in Ola's results"
[ "$(answers_in "$DANE/gracze/2/pamiec.tsv")" = "$OLA_COUNT" ] || fail "Zośka's quiz reached Ola's memory"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"

# --- --gracz ---
launch_with() { (cd "$WORK" && "$TREZALIA" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"; echo $? >"$E2E_TMP/status") & GPID=$!; }
rm -f "$E2E_TMP/status"
launch_with --gracz OLA
until_true "a window" window_or_end
move 5 760
wait_menu
sign_reads "Ola"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status with --gracz"
rm -f "$E2E_TMP/status"
launch_with --gracz Nikt
[ "$(game_status)" = 2 ] || fail "an unknown player: status $(cat "$E2E_TMP/status")"
grep -q 'nie ma gracza o imieniu "Nikt"' "$E2E_TMP/err" || fail "an unknown player: $(game_stderr)"

# --- Ola removed: her folder aside; one player starts at the menu ---
start_game
kto_gra_up
click 710 660    # "Usuń"
# "Usuń" now reads "Anuluj", in its own place (the fourth button).
move 512 400
wait_text "Anuluj in Usuń's place" 616 645 190 32 "105,160,105" "$F20" 20 "Anuluj" "Usuń" "Anuluj" "Zmień godło"
click 190 166    # Ola
wait_pixel 212 400 "0 150 150" 12
click 400 440    # "Tak"
kto_gra_up
until_true "Ola's folder aside" test -f "$DANE/usunieci/2/pamiec.tsv"
grep -q "	Ola	" "$DANE/usunieci/2/gracz.tsv" || fail "Ola's name not kept with her folder"
OLA_MEMORY=$(cat "$DANE/usunieci/2/pamiec.tsv")
[ -e "$DANE/gracze/2" ] && fail "Ola's folder is still in gracze/"
[ "$(grep -c . "$DANE/gracze.tsv")" = 2 ] || fail "players list: $(cat "$DANE/gracze.tsv")"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
start_game
move 5 760
wait_menu
sign_reads "Zośka"

# --- Ola brought back: "Przywróć" shows the removed, a click puts her back ---
click 60 36      # the sign: "Kto gra?"
kto_gra_up
click 117 88     # "Przywróć"
move 600 500     # off the button: its label unlit
wait_text "Przywróć in use" 22 73 190 32 "105,160,105" "$F20" 20 "Anuluj" "Przywróć"
click 190 166    # Ola, the one removed
until_true "Ola back on the list" grep -q "	Ola	" "$DANE/gracze.tsv"
[ "$(cat "$DANE/gracze/2/pamiec.tsv")" = "$OLA_MEMORY" ] || fail "Ola's memory back: $(cat "$DANE/gracze/2/pamiec.tsv")"
[ -e "$DANE/usunieci/2" ] && fail "Ola's folder still aside"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
echo "gracze: ok"
