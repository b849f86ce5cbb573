# The teacher's view. --raport writes, without a window, the class's table
# from seeded memories and results: as CSV (a byte order mark, ';', a
# decimal comma) and as HTML. In the game "Postępy" (from "Kto gra?") shows
# the same ("Wczytaj postępy" here says how the command line loads); a
# player's row opens their page (by the mouse, or the arrows and Enter,
# Backspace back; beside each name taken for a flag the two flags with
# their difference circled), whose "Zapisz postępy" writes
# <name>.trezalia into the documents folder; that file loaded with
# --wczytaj into a fresh data folder gives the player with the same cards
# and results. In English (--jezyk en) the report's page and the player's
# page speak English and name the countries in English, while the CSV stays
# the same Polish table a spreadsheet may rely on.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
DANE="$XDG_DATA_HOME/trezalia"
mkdir -p "$DANE/gracze/1" "$DANE/gracze/2" "$E2E_TMP/home/Dokumenty" "$E2E_TMP/home/.config"
export HOME=$E2E_TMP/home
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumenty"\n' >"$HOME/.config/user-dirs.dirs"
printf 'trezalia-gracze\t1\n1\tAla\tPolska\t2026-12-01\t2026-12-10 10:00:00\n2\tOla\t-\t2026-12-02\t-\n' >"$DANE/gracze.tsv"
# Ala knows Polska and Niemcy (Europe) and Japonia (Asia); Czad was taken
# for Rumunia twice. Ola knows Peru.
printf 'trezalia-pamiec\t2\nPolska\t3\t2099-01-01\t3\t0\t2026-12-12\nNiemcy\t5\t2099-01-01\t5\t0\t2026-12-12\nJaponia\t4\t2099-01-01\t4\t0\t2026-12-12\nCzad\t0\t2026-01-01\t1\t3\t2026-12-12\tMali=1|Rumunia=2\n' \
  >"$DANE/gracze/1/pamiec.tsv"
printf 'trezalia-wyniki\t1\n2026-12-03 10:00:00\tquiz\t47\t3\tcelujący\n2026-12-04 10:00:00\tquiz\t40\t10\tdobry\n' \
  >"$DANE/gracze/1/wyniki.tsv"
printf 'trezalia-pamiec\t1\nPeru\t3\t2099-01-01\t3\t0\t2026-12-12\n' >"$DANE/gracze/2/pamiec.tsv"
DZIS=$(date +%F)

# --- --raport ---
# The game reads media/ from its folder; a relative path is the caller's
# (TREZALIA_KATALOG, as the launcher sets it).
(cd "$WORK" && TREZALIA_KATALOG=$E2E_TMP "$TREZALIA" --raport klasa.csv && "$TREZALIA" --raport "$E2E_TMP/klasa.html") \
  2>"$E2E_TMP/err" || fail "--raport failed: $(game_stderr)"
[ -s "$E2E_TMP/err" ] && fail "--raport: $(game_stderr)"
# Run from a folder without the game's media: the game's own message and
# status 1, never a report of zeros.
mkdir -p "$E2E_TMP/gdzie-indziej"
(cd "$E2E_TMP/gdzie-indziej" && "$TREZALIA" --raport zera.csv) 2>"$E2E_TMP/err" && fail "--raport without media: status 0"
grep -q "media/" "$E2E_TMP/err" || fail "--raport without media: $(game_stderr)"
[ -e "$E2E_TMP/gdzie-indziej/zera.csv" ] && fail "a report of zeros written"
CSV=$E2E_TMP/klasa.csv
[ "$(head -c 3 "$CSV" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "no byte order mark"
want=$(printf 'Trezalia: postępy, %s\r\nGracz;Europa (z 45);Azja (z 49);Ameryka Północna (z 22);Ameryka Południowa (z 13);Afryka (z 54);Australia i Oceania (z 15);Razem (z 198);Razem %%;Ostatnio;Najlepszy quiz (z 50);Najlepszy test (ze 140);Do powtórki dziś\r\nAla;2;1;0;0;0;0;3;1,5;2026-12-10;47;;1\r\nOla;0;0;0;1;0;0;1;0,5;;;;0\r\n' "$DZIS")
[ "$(tail -c +4 "$CSV")" = "$want" ] || fail "the CSV: $(cat -A "$CSV")"
grep -q '<td class="imie">Ala</td>.*>2 / 45</td>.*>47 / 50</td>' "$E2E_TMP/klasa.html" || fail "the HTML table"
grep -q 'Czad &rarr; Rumunia (2)' "$E2E_TMP/klasa.html" || fail "the HTML's names taken: $(cat "$E2E_TMP/klasa.html")"
(cd "$WORK" && "$TREZALIA" --raport "$E2E_TMP/nie/ma/folderu.csv") 2>"$E2E_TMP/err" && fail "a report into no folder"
grep -q "folderu.csv" "$E2E_TMP/err" || fail "no message naming the file: $(game_stderr)"

# In English: the page's headings and names, the CSV unchanged.
(cd "$WORK" && "$TREZALIA" --jezyk en --raport "$E2E_TMP/en.csv" && "$TREZALIA" --jezyk en --raport "$E2E_TMP/en.html") \
  2>"$E2E_TMP/err" || fail "--raport in English failed: $(game_stderr)"
cmp "$E2E_TMP/en.csv" "$CSV" || fail "the CSV in English: $(cat -A "$E2E_TMP/en.csv")"
for t in '<html lang="en">' '<th>Player</th><th>Europe</th>' 'Chad &rarr; Romania (2)' '<h1>Trezalia: progress</h1>'; do
  grep -qF "$t" "$E2E_TMP/en.html" || fail "the English page lacks $t: $(cat "$E2E_TMP/en.html")"
done

# --- Postępy in the game, Ala's page, Zapisz postępy ---
start_game
wait_pixel 930 25 "$(pixel "$WORK/media/el.png" 10 55)" 3   # "Kto gra?" with its "menu" button
click 909 660          # "Postępy"
wait_pixel 180 140 "220 98 80" 8   # Ala's Europe: 2 of 45, the scale's red end
# "Wczytaj postępy": no file picker here, one line says how to load.
click 374 660
wait_text "the way to load" 100 698 824 28 "250,200,60" "$WORK/media/arial.ttf" 18 \
  "Aby wczytać postępy, uruchom grę poleceniem: trezalia --wczytaj plik.trezalia" "Wczytano postępy: Ala"
keep last "$E2E_TMP/plain.png"   # no row lit
# The keys: from the lit button Down goes to "Zapisz wszystkich", wraps
# round to Ala's row, then Ola's.
row_lit() {  # y picture
  near "$(pixel "$2" 995 "$1")" "$(band_lit "$(pixel "$E2E_TMP/plain.png" 995 "$1")")" 8
}
row_plain() { near "$(pixel "$2" 995 "$1")" "$(pixel "$E2E_TMP/plain.png" 995 "$1")" 2; }
ola_lit() { row_lit 166 "$1" && row_plain 144 "$1"; }
key Down
key Down
key Down
wait_for "Ola's row lit by the keys" ola_lit
key Return
NO_MISS="Jeszcze żadnej pomyłki."
wait_text "Ola's page" 40 148 400 28 "200,200,200" "$WORK/media/arial.ttf" 18 "$NO_MISS" "Czad: 3"
# Her page's button by the keys too; Backspace back to the table.
key Down
key Return
until_true "Ola.trezalia in the documents" test -s "$HOME/Dokumenty/Ola.trezalia"
# Whole: her name, her memory's every line, her last game.
ola_file() {
  local f=$HOME/Dokumenty/Ola.trezalia n
  n=$(grep -c . "$DANE/gracze/2/pamiec.tsv")
  [ "$(head -n 3 "$f")" = "$(printf 'trezalia-postepy\t2\nimie\tOla\ngodlo\t-')" ] &&
    sed -n 4p "$f" | grep -q '^ostatnio'"$(printf '\t')" && [ "$(sed -n 5p "$f")" = "$(printf 'pamiec\t%s' "$n")" ] &&
    [ "$(sed -n "6,$((5 + n))p" "$f")" = "$(cat "$DANE/gracze/2/pamiec.tsv")" ] && tail -n 1 "$f" | grep -qx koniec
}
until_true "Ola.trezalia whole" ola_file
key BackSpace
wait_for "the table again, Ola's row still lit" ola_lit
click 90 144           # Ala's row
# Ala's page: its yellow headings where the table stood.
yellow_headings() { [ "$(count_rgb "$1" 40 110 240 25 "222 222 0" 40)" -gt 50 ]; }
wait_for "Ala's page" yellow_headings
# Beside "Czad → Rumunia: 2" the two flags, each with its difference
# circled (the whole field: they differ in shade only).
circled() { [ "$(count_rgb "$2" "$1" 146 56 42 "255 40 40" 6)" -gt 20 ]; }  # x picture
wait_for "Czad circled beside its line" circled 886
circled 942 last || fail "Rumunia not circled beside Czad"
click 130 660          # "Zapisz postępy"
until_true "Ala.trezalia in the documents" test -s "$HOME/Dokumenty/Ala.trezalia"
# "Zapisz wszystkich" on the table: a file a player, beside those there.
key BackSpace
wait_pixel 180 140 "220 98 80" 8   # the table again: Ala's Europe
click 600 660
until_true "everyone's files, none replaced" test -s "$HOME/Dokumenty/Ala (2).trezalia" -a -s "$HOME/Dokumenty/Ola (2).trezalia"
cmp -s <(sed 4d "$HOME/Dokumenty/Ola.trezalia") <(sed 4d "$HOME/Dokumenty/Ola (2).trezalia") || fail "Ola's second file differs"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"

# Ala's page in English: her most missed flag by its English name.
GRA_ARGS=(--jezyk en)
start_game
GRA_ARGS=()
wait_pixel 930 25 "$(pixel "$WORK/media/el.png" 10 55)" 3
click 909 660
wait_pixel 180 140 "220 98 80" 8
click 90 144
wait_text "Ala's most missed flag" 100 150 300 30 "200,200,200" "$WORK/media/arial.ttf" 18 "Chad: 3" \
  "Czad: 3" "Chad: 3" "Чад: 3"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"

# --- Loaded into a fresh folder: the same cards ---
export XDG_DATA_HOME=$E2E_TMP/nowe
(cd "$WORK" && "$TREZALIA" --wczytaj "$HOME/Dokumenty/Ala.trezalia") || fail "--wczytaj: $(cat "$E2E_TMP/err")"
NOWE=$XDG_DATA_HOME/trezalia
[ "$(cut -f2,3 "$NOWE/gracze.tsv" | tail -n1)" = "Ala	Polska" ] || fail "the player: $(cat "$NOWE/gracze.tsv")"
cards() { sort "$1"; }   # the same lines, in the writer's order or not
[ "$(cards "$NOWE/gracze/1/pamiec.tsv")" = "$(cards "$DANE/gracze/1/pamiec.tsv")" ] ||
  fail "other cards after the move: $(cat "$NOWE/gracze/1/pamiec.tsv")"
cmp "$NOWE/gracze/1/wyniki.tsv" "$DANE/gracze/1/wyniki.tsv" || fail "other results after the move"
# A damaged file: a message, status 1, nothing loaded.
head -c 100 "$HOME/Dokumenty/Ala.trezalia" >"$E2E_TMP/zly.trezalia"
(cd "$WORK" && "$TREZALIA" --wczytaj "$E2E_TMP/zly.trezalia") 2>"$E2E_TMP/err" && fail "a damaged file loaded"
grep -q "uszkodzony" "$E2E_TMP/err" || fail "the message: $(game_stderr)"
[ "$(cards "$NOWE/gracze/1/pamiec.tsv")" = "$(cards "$DANE/gracze/1/pamiec.tsv")" ] || fail "a damaged file changed the cards"
echo "postepy: ok"
