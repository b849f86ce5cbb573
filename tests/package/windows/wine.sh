#!/usr/bin/env bash
# The Windows build under Wine in a private Xvfb, driven with real events:
# the menu and a gallery name pixel for pixel as the native game draws them
# (real media, Polish file names among them), F11 there and back, Escape;
# started from another folder; damaged media end it with status 1 and the
# message on standard error, no frame shown; two whole quizzes, the first answered by
# clicks, the second by keys, the results file in the prefix's AppData and
# the second quiz showing the first as the previous result; the setup
# installed silently for the current user and for all users, the installed
# game started, the uninstaller removing it and leaving the results; a note
# on the player's files in uwagi.txt; the session's end saving the answers
# waiting; two players; a class's sync with a native device (URZADZENIE).
# Needs WIN_OUT (make windows's folder) and TREZALIA (the native game).
: "${WIN_OUT:?WIN_OUT must name the folder make windows built into}"
source "${SRC:=$(pwd)}/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/gallery/geometry.sh"
source "$SRC/tests/fixtures/quiz/media.sh"
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
for t in "$WINE" "$WINESERVER" makensis; do
  command -v "$t" >/dev/null || { echo "skip: $t missing (tools/install-deps.sh windows)" >&2; exit 77; }
done
version=$(sed -n '1s/^[^(]*(\([0-9.]*\).*/\1/p' "$SRC/debian/changelog")
GAME=$WIN_OUT/Trezalia
SETUP=$WIN_OUT/Trezalia-$version-setup.exe
for f in "$GAME/trezalia.exe" "$SETUP"; do [ -f "$f" ] || fail "no $f (make windows)"; done
NATIVE=$TREZALIA

# One prefix for the whole run (making one takes long), its server ended at
# the end. No Mono or Gecko prompts, no sound driver (the game runs silently
# without a device); start-up problems only on standard error, no message box.
export WINEPREFIX=$E2E_TMP/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winealsa.drv="
export TREZALIA_BEZ_OKNA_BLEDU=1
wine_cleanup() { "$WINESERVER" -k 2>/dev/null; e2e_cleanup; }
trap wine_cleanup EXIT
# Room around the 1024 x 768 window and its frame, which Wine draws itself.
start_x 1280x1024
"$WINE" wineboot -i >"$E2E_TMP/wineboot.log" 2>&1 || fail "wineboot: $(cat "$E2E_TMP/wineboot.log")"
"$WINESERVER" -w
PROFILE=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | grep -v /Public/ | head -n1)
[ -d "$PROFILE" ] || fail "no AppData\\Roaming in the prefix"
WYNIKI=$PROFILE/Trezalia/wyniki.tsv

# Screen positions are the game's own: the shots and the pointer go through
# the top-left corner of its picture on the screen (the library's
# picture_area). The corner of the game window's picture: the child Wine
# draws into. Returns 1 while there is no window, or its picture is not
# wholly on the screen (the window still settling).
find_picture() {
  local win child ox oy
  win=$(xdotool search --name '^Trezalia$' 2>/dev/null | head -n1)
  [ -n "$win" ] || return 1
  child=$(xwininfo -children -id "$win" 2>/dev/null | awk '$1 ~ /^0x/ { print $1; exit }')
  ox=$(xwininfo -id "${child:-$win}" 2>/dev/null | awk '/Absolute upper-left X/ { print $NF }')
  oy=$(xwininfo -id "${child:-$win}" 2>/dev/null | awk '/Absolute upper-left Y/ { print $NF }')
  [ -n "$ox" ] && [ -n "$oy" ] && [ "$ox" -ge 0 ] && [ "$oy" -ge 0 ] &&
    [ $((ox + 1024)) -le 1280 ] && [ $((oy + 768)) -le 1024 ] || return 1
  picture_area "$ox" "$oy" 1024 768
}
# Runs an exe under Wine (GRA_EXE, with the words of GRA_ARGS) from the
# folder given; like start_game. In Polish whatever the language Wine takes
# from the machine's locale, which Wine keeps as it had it when the prefix
# was made.
GRA_LANG=${LANG:-C.UTF-8}
printf '#!/bin/sh\nexec "%s" "$GRA_EXE" --jezyk pl $GRA_ARGS\n' "$WINE" >"$E2E_TMP/gra"
chmod +x "$E2E_TMP/gra"
start_exe() {  # exe folder
  export GRA_EXE=$1
  picture_area
  local t0
  t0=$(date +%s%N)
  launch "$E2E_TMP/gra" "$2" || fail "$1 ended before its window opened: $(game_stderr)"
  echo "note: the window $(( ($(date +%s%N) - t0) / 1000000 )) ms after the start" >&2
  until_true "the picture of the window from $1" find_picture
}
quit() {  # what
  key Escape
  local s
  s=$(game_status)
  [ "$s" = 0 ] || fail "$1: Escape gave exit status $s: $(game_stderr)"
}
# The game's window was closed and its process ended: nothing of it left.
ended() { ! xdotool search --name '^Trezalia$' >/dev/null 2>&1; }
gone() { until_true "the game's window to go" ended; }

# Europe's seventh flag, "Bułgaria": its cell's centre. ("menu" at the top
# right leads back: Escape there would end the game.)
CELL=($(srodek_komorki 1 7))
hover_name() {
  click 510 420
  move 600 745
  wait_for "the gallery" area_differs "$E2E_TMP/menu_ref.png" 0 0 1024 768
  move "${CELL[@]}"
}

# --- 1. The native game's pictures, the references -------------------------
make_workdir
start_game
move 5 760
wait_menu
cp "$E2E_TMP/last.png" "$E2E_TMP/menu_ref.png"
hover_name
has_name() { [ "$(count_rgb "$1" 100 95 500 55 "222 222 0")" -gt 20 ]; }
wait_for "a name on hover (native)" has_name
E2E_PREV=""
wait_for "the hovered gallery still (native)" still_and_pixel "${CELL[@]}" "$(pixel "$E2E_TMP/last.png" "${CELL[@]}")" 0
cp "$E2E_TMP/last.png" "$E2E_TMP/hover_ref.png"
click 960 35
move 5 760
wait_menu
quit "native game"
gone

# --- 2. The exe under Wine: the same menu and name, F11 twice, Escape --------
cp "$GAME/trezalia.exe" "$WORK/"
start_exe "$WORK/trezalia.exe" "$WORK"
move 5 760
wait_for "the menu as the native game draws it" same_area "$E2E_TMP/menu_ref.png" 0 0 1024 768
hover_name
wait_for "the hovered gallery as the native game draws it" same_area "$E2E_TMP/hover_ref.png" 0 0 1024 768
click 960 35
move 5 760
wait_for "the menu again" same_area "$E2E_TMP/menu_ref.png" 0 0 1024 768
# "Podobne flagi" from its button: key 1 answers, the difference is circled
# (255, 40, 40) on the flags; Backspace goes back to the menu.
asked() { [ "$(count_rgb "$1" 262 140 500 50 "222 222 0" 4)" -gt 100 ]; }
circles() { count_rgb "$1" 0 230 1024 240 "255 40 40" 4; }
circled() { [ "$(circles "$1")" -gt $((before + 100)) ]; }
click 510 616
wait_for "the look-alikes' question" asked
before=$(circles "$E2E_TMP/last.png")
key 1
wait_for "the difference circled" circled
key BackSpace
move 5 760
wait_for "the menu after the round" same_area "$E2E_TMP/menu_ref.png" 0 0 1024 768
# The whole screen holds still and is lit: its mean (of all three
# components) above 10.
still_and_lit() {
  local m=()
  [ -n "${E2E_PREV:-}" ] && [ "$(ekran diff prev "$1" 0)" = 0 ] && m=($(mean_rgb "$1" 0 0 1280 1024))
  ekran copy "$1" prev >/dev/null
  E2E_PREV=1
  [ ${#m[@]} = 3 ] && [ $(( (m[0] + m[1] + m[2]) / 3 )) -gt 10 ]
}
# The picture found again, the pointer on it, and the menu on it as the
# native game draws it.
menu_back() {
  find_picture || return 1
  move 5 760
  shot last
  same_area "$E2E_TMP/menu_ref.png" 0 0 1024 768 last
}
modes_are() { [ "$(game_stdout)" = "$1" ]; }
# F11: full screen (the mode goes to standard output), then back. Wine,
# with no window manager here, moves and sizes the window as it settles:
# the picture is looked for again before each look at it, and the keys are
# pressed with the pointer in the screen's middle, which the window covers
# wherever it settles (keys go to the window under the pointer).
# Each switch prints the new mode, without a line break: "1", then "10".
for modes in 1 10; do
  picture_area
  move 640 512
  key F11
  until_true "F11: the modes $modes reported on standard output" modes_are "$modes"
  # Keys during the fade-in are dropped: the next one waits for a still,
  # lit screen (the whole screen: the window is settling).
  E2E_PREV=""
  wait_for "a still, lit screen after F11 (modes $modes)" still_and_lit
done
until_true "the menu as the native game draws it, after F11 twice" menu_back
move 5 760
quit "menu under Wine"
gone
[ -s "$E2E_TMP/err" ] && fail "messages on standard error: $(game_stderr)"

# --- 3. Started from a folder without media/: the exe's folder has them ------
mkdir -p "$E2E_TMP/app" "$E2E_TMP/elsewhere"
cp -r "$GAME/." "$E2E_TMP/app/"
start_exe "$E2E_TMP/app/trezalia.exe" "$E2E_TMP/elsewhere"
move 5 760
wait_for "the menu, started from elsewhere" same_area "$E2E_TMP/menu_ref.png" 0 0 1024 768
quit "started from elsewhere"
gone

# --- 4. Damaged media: status 1 and the message, named by file, and no
# frame of the game shown (the window opens while the media are checked and
# closes again) ------------------------------------------------------------------
count_presents
while IFS='|' read -r damage message; do
  make_workdir
  rm -f "$KLATKI"
  cp "$GAME/trezalia.exe" "$WORK/"
  (cd "$WORK/media" && eval "$damage")
  export GRA_EXE=$WORK/trezalia.exe
  launch "$E2E_TMP/gra" "$WORK" || true
  s=$(game_status)
  [ "$s" = 1 ] || fail "$damage: exit status $s"
  grep -qF "trezalia: $message" "$E2E_TMP/err" || fail "$damage: no message '$message': $(game_stderr)"
  [ "$(presents)" = 0 ] || fail "$damage: $(presents) frames shown before the exit"
done <<'CASES'
rm s2.wav|media/s2.wav: missing or not a WAV sound
rm "gfx/Bułgaria.png"|media/n1.txt: line 7 "Bułgaria": picture media/gfx/Bułgaria.png is missing or not a PNG
head -c 300 tlo2.png >t && mv t tlo2.png|media/tlo2.png: missing, not a PNG/JPEG picture, or cut short
CASES
unset TREZALIA_KLATKI
# Without TREZALIA_BEZ_OKNA_BLEDU the problem shows in a message box too,
# titled as the game, and the game waits there until the box is closed.
make_workdir
cp "$GAME/trezalia.exe" "$WORK/"
rm "$WORK/media/s2.wav"
unset TREZALIA_BEZ_OKNA_BLEDU
export GRA_EXE=$WORK/trezalia.exe
launch "$E2E_TMP/gra" "$WORK" || fail "no message box: $(game_stderr)"
export TREZALIA_BEZ_OKNA_BLEDU=1
# The box takes the key only once it has the focus: Return, with the pointer
# on the box, is pressed again until the game has ended.
return_closes_box() {
  local box X Y WIDTH HEIGHT i
  box=$(xdotool search --name '^Trezalia$' | head -n1)
  [ -n "$box" ] && eval "$(xdotool getwindowgeometry --shell "$box")" &&
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) && key Return
  for ((i = 0; i < 20; i++)); do [ -s "$E2E_TMP/status" ] && return 0; sleep 0.1; done
  return 1
}
until_true "the message box closed by Return" return_closes_box
s=$(game_status)
[ "$s" = 1 ] || fail "after the message box: exit status $s"
grep -qF "trezalia: media/s2.wav: missing or not a WAV sound" "$E2E_TMP/err" || fail "with the box: $(game_stderr)"
gone

# --- 5. Two quizzes: clicks, then keys; the results file; the earlier result --
# The judging media make each question readable (the flag's country and the
# four answers'): every answer is the top one, right or wrong as read.
# One whole quiz from the menu, each question answered by answer_top; after
# each answer the count of questions to go changes and the bar's red part is
# (200 / answers) * wrong. Sets TRAF and PECH; keeps the closing picture as
# "end".
count_changed() { [ "$(count_differs "$1" q)" -gt 10 ]; }
play_quiz() {
  local n cc w d eew eeh
  TRAF=0 PECH=0 PREV=none
  click 510 370
  move 100 700
  for n in $(seq 50); do
    next_question "$n"
    keep last q
    answer_top
    if [ "${Q[1]}" = "${Q[0]}" ]; then TRAF=$((TRAF + 1)); else PECH=$((PECH + 1)); fi
    wait_for "answer $n: the count of questions to go changing" count_changed
    cc=$((200 / n * PECH))
    w=$(red_width last)
    d=$((w - cc))
    [ ${d#-} -le 1 ] || fail "answer $n: $w red pixels in the bar, expected $cc for $PECH wrong"
  done
  read -r eew eeh < <(ekran size "$WORK/media/ee.png")
  wait_pixel 425 $((305 + eeh / 2)) "$(pixel "$WORK/media/ee.png" $((eew / 2)) $((eeh / 2)))" 10
  keep last end
}
lines_at_least() { [ -f "$WYNIKI" ] && [ "$(wc -l <"$WYNIKI")" -ge "$1" ]; }
# The results file after a first quiz: the header and the line of the game
# just played (TRAF right, PECH wrong), with its date and grade word; sets
# kiedy and d (its date and time, its right answers).
check_first_result() {
  local gra z ocena
  until_true "the results file" test -s "$WYNIKI"
  [ "$(head -n1 "$WYNIKI")" = "$(printf 'trezalia-wyniki\t1')" ] || fail "header: $(head -n1 "$WYNIKI")"
  [ "$(wc -l <"$WYNIKI")" = 2 ] || fail "results file: $(cat "$WYNIKI")"
  IFS=$'\t' read -r kiedy gra d z ocena < <(sed -n 2p "$WYNIKI")
  [ "$gra $d $z" = "quiz $TRAF $PECH" ] || fail "results line: $(sed -n 2p "$WYNIKI"), played $TRAF right $PECH wrong"
  [[ "$kiedy" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "date: $kiedy"
  [ -n "$ocena" ] || fail "no grade word"
}
# A line under the closing picture at y row: as wide as the text in f20 and
# centred on x 425.
check_result_line() {  # row text
  local e w got mid
  e=($(ekran extent end 0 "$1" 1024 24 "171 171 171" 19))
  w=$(convert -font "$WORK/media/arialbd.ttf" -pointsize 20 label:"$2" -trim -format %w info:)
  got=$((e[1] - e[0] + 1))
  [ $((got - w)) -le 4 ] && [ $((w - got)) -le 4 ] || fail "line at y $1 is $got wide, '$2' is $w"
  mid=$(((e[0] + e[1]) / 2))
  [ $((mid - 425)) -le 3 ] && [ $((425 - mid)) -le 3 ] || fail "line at y $1 not centred: ${e[*]}"
}

WORK=$E2E_TMP/quiz
mkdir -p "$WORK"
quiz_judging_media "$WORK/media"
cp "$GAME/trezalia.exe" "$WORK/"
start_exe "$WORK/trezalia.exe" "$WORK"
menu_up() { move 5 760; wait_menu; }
menu_up
answer_top() { click 425 136; move 100 700; }
play_quiz
echo "first quiz (clicks): $TRAF right, $PECH wrong" >&2
[ $((TRAF + PECH)) = 50 ] || fail "answers counted: $TRAF + $PECH"
check_first_result
click 960 35
menu_up
# The second quiz answered with the key 1 (the top answer, as the clicks).
answer_top() { key 1; }
play_quiz
echo "second quiz (keys): $TRAF right, $PECH wrong" >&2
[ $((TRAF + PECH)) = 50 ] || fail "answers counted by key: $TRAF + $PECH"
until_true "the second quiz's line in the results file" lines_at_least 3
[ "$(wc -l <"$WYNIKI")" = 3 ] || fail "results file after two quizzes: $(cat "$WYNIKI")"
[ -s "$PROFILE/Trezalia/pamiec.tsv" ] || fail "no learning memory beside the results"
check_result_line 598 "Poprzedni wynik: $d / 50 (${kiedy%% *})"
click 960 35
menu_up
quit "quizzes"
gone

# --- 6. The setup, silent, for the current user and for all users -----------
# The quizzes' answers are in the prefix's learning memory now, so the menu's
# "Powtórka" button (y 555..586) may count flags the reference did not have;
# the rest of the menu is as the native game draws it.
menu_but_powtorka() {
  same_area "$E2E_TMP/menu_ref.png" 0 0 1024 554 "$1" && same_area "$E2E_TMP/menu_ref.png" 0 588 1024 180 "$1"
}
USERDIR=${PROFILE%/AppData/Roaming}
while IFS='|' read -r mode folder menu; do
  "$WINE" "$SETUP" /S "/$mode" >"$E2E_TMP/setup.log" 2>&1 || fail "$mode: the setup failed: $(cat "$E2E_TMP/setup.log")"
  dir=$WINEPREFIX/drive_c/$folder
  # The look-alikes and the countries' marks on the globes come along.
  for f in trezalia.exe CZYTAJ.txt odinstaluj.exe "media/gf/Bułgaria.png" media/podobne.txt media/m{1,2,3,4,5,6}.txt; do
    [ -f "$dir/$f" ] || fail "$mode: no $folder/$f after the setup"
  done
  [ -f "$WINEPREFIX/drive_c/$menu/Trezalia.lnk" ] || fail "$mode: no Start-menu entry in $menu"
  start_exe "$dir/trezalia.exe" "$E2E_TMP/elsewhere"
  move 5 760
  wait_for "$mode: the installed game's menu" menu_but_powtorka
  quit "$mode: the installed game"
  gone
  # The uninstaller runs a copy of itself and returns at once: its work is
  # awaited by the folder going.
  "$WINE" "$dir/odinstaluj.exe" /S "/$mode" >"$E2E_TMP/uninstall.log" 2>&1 ||
    fail "$mode: the uninstaller failed: $(cat "$E2E_TMP/uninstall.log")"
  for _ in $(seq 600); do [ -e "$dir" ] || break; sleep 0.1; done
  [ -e "$dir" ] && fail "$mode: left after uninstalling: $(cd "$dir" && find . | head)"
  [ -e "$WINEPREFIX/drive_c/$menu/Trezalia.lnk" ] && fail "$mode: the Start-menu entry stayed"
  [ "$(wc -l <"$WYNIKI")" = 3 ] || fail "$mode: the results changed by uninstalling"
  [ -s "$PROFILE/Trezalia/pamiec.tsv" ] || fail "$mode: the learning memory went with uninstalling"
done <<CASES
CurrentUser|${USERDIR#$WINEPREFIX/drive_c/}/AppData/Local/Programs/Trezalia|${PROFILE#$WINEPREFIX/drive_c/}/Microsoft/Windows/Start Menu/Programs
AllUsers|Program Files/Trezalia|ProgramData/Microsoft/Windows/Start Menu/Programs
CASES

# --- 7. A note on the player's files, dated, in uwagi.txt ----------------------
# The exe has no console: a learning memory of a later version, which the
# game leaves as it is (an answer's save refused), is told on standard error
# and in uwagi.txt beside it, the same line after its date and time.
WORK=$E2E_TMP/quiz
DANE=$PROFILE/Trezalia
UWAGI=$DANE/uwagi.txt
count_changed() { [ "$(count_differs "$1" q)" -gt 10 ]; }
# One answer in the quiz (the top one), its feedback awaited.
one_answer() {  # n
  next_question "$1"
  keep last q
  click 425 136
  wait_for "answer $1: its feedback" count_changed
  move 100 700
}
# The Windows game as player $1: one quiz answer, back to the menu.
one_answer_as() {
  export GRA_ARGS="--gracz $1"
  start_exe "$WORK/trezalia.exe" "$WORK"
  menu_up
  click 510 370
  move 100 700
  PREV=none
  one_answer 1
  next_question 2
  click 960 35
  menu_up
}

mkdir -p "$DANE"
rm -f "$UWAGI"
printf 'trezalia-pamiec\t9\nM---------M\t5\t2030-01-01\t9\t0\t2029-12-01\n' >"$DANE/pamiec.tsv"
cp "$DANE/pamiec.tsv" "$E2E_TMP/pamiec.later"
start_exe "$WORK/trezalia.exe" "$WORK"
menu_up
click 510 370
move 100 700
PREV=none
one_answer 1
one_answer 2
next_question 3  # presses during the answer's pause are dropped
click 960 35
menu_up
quit "a memory of a later version"
gone
cmp -s "$DANE/pamiec.tsv" "$E2E_TMP/pamiec.later" || fail "the later memory was changed: $(cat "$DANE/pamiec.tsv")"
note=$(grep '^trezalia:' "$E2E_TMP/err" | tr -d '\r')
[ "$(echo "$note" | wc -l)" = 1 ] && [[ $note == *pamiec.tsv* ]] || fail "the note on standard error: $(game_stderr)"
[ -f "$UWAGI" ] || fail "no uwagi.txt beside the player's files"
# UTF-8 with its byte-order mark, Windows' line ends, one line: the date and
# time of today, then the note as on standard error.
[ "$(head -c 3 "$UWAGI" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "uwagi.txt without its byte-order mark"
[ "$(tail -c +4 "$UWAGI" | grep -c $'\r$')" = 1 ] && [ "$(tail -c +4 "$UWAGI" | wc -l)" = 1 ] ||
  fail "uwagi.txt is not one line ending in CR LF: $(cat -A "$UWAGI")"
line=$(tail -c +4 "$UWAGI" | tr -d '\r\n')
[[ $line =~ ^$(date +%F)\ [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\ (.*)$ ]] && [ "${BASH_REMATCH[1]}" = "$note" ] ||
  fail "uwagi.txt: '$line', expected the date and '$note'"

# --- 8. The end of the Windows session saves the answers waiting ----------------
# Three answers while the player's folder is taken by a file (their saves
# fail and they wait), the folder freed, then the session ends (wineboot
# sends WM_QUERYENDSESSION and WM_ENDSESSION to the window): the game ends
# with status 0 and the three answers are in the learning memory.
rm -rf "$DANE"
: >"$DANE"
start_exe "$WORK/trezalia.exe" "$WORK"
menu_up
click 510 370
move 100 700
PREV=none
for n in 1 2 3; do one_answer $n; done
next_question 4  # the third answer's pause is over: its save was tried
rm -f "$DANE"
"$WINE" wineboot --end-session >"$E2E_TMP/wineboot.log" 2>&1 || fail "wineboot --end-session: $(cat "$E2E_TMP/wineboot.log")"
s=$(game_status)
[ "$s" = 0 ] || fail "the session's end: exit status $s: $(game_stderr)"
n=$(awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s + 0 }' "$DANE/pamiec.tsv" 2>/dev/null)
[ "$n" = 3 ] || fail "the session's end: ${n:-no} answers in the learning memory, 3 given"
gone

# --- 9. Two players, each in a folder of their own under %APPDATA%\Trezalia\gracze\
# Ala and Ola on the list, each started by --gracz, each gives one quiz
# answer: it is in their own pamiec.tsv, and none at the folder's top.
rm -rf "$DANE"
mkdir -p "$DANE"
printf 'trezalia-gracze\t1\n1\tAla\t-\t2026-12-01\t-\n2\tOla\t-\t2026-12-01\t-\n' >"$DANE/gracze.tsv"
for kto in Ala Ola; do
  one_answer_as "$kto"
  quit "$kto's game"
  gone
done
unset GRA_ARGS
for id in 1 2; do
  n=$(awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s + 0 }' "$DANE/gracze/$id/pamiec.tsv" 2>/dev/null)
  [ "$n" = 1 ] || fail "player $id: ${n:-no} answers in gracze\\$id\\pamiec.tsv, 1 given"
done
[ -e "$DANE/pamiec.tsv" ] && fail "an answer at the top of the folder"
grep -q "^1	Ala	-	2026-12-01	$(date +%F) " "$DANE/gracze.tsv" || fail "Ala's last game not noted: $(cat "$DANE/gracze.tsv")"
# --- 10. A class: the Windows game and a native device share a card -----------
# A CouchDB-protocol server on 127.0.0.1 (pouchdb-server, as the sync tests),
# reached through a relay the case takes away and brings back. Device A
# (native, the test device program) makes Ola and answers Peru; the Windows
# game started with --klasa and --kod joins, brings Ola with her card and
# shows the tick; Ola's answer in the Windows game reaches the server and A
# has the same card after its sync. The relay stopped: the game plays on,
# one note, the answer waits; the relay back: it goes out.
if [ -z "${URZADZENIE:-}" ]; then
  echo "note: no URZADZENIE, the class case skipped" >&2
elif [ ! -x "$SRC/tests/sync/node_modules/.bin/pouchdb-server" ] && ! command -v npm >/dev/null; then
  echo "note: no npm for the class's server, the class case skipped" >&2
else
  . "$SRC/tests/lib/klasa_serwer.sh"
  trap 'serwer_cleanup; wine_cleanup' EXIT
  zrob_klase trezalia-wine kod-wine || fail "class not made"
  A=$SERWER_TMP/a
  u() { "$URZADZENIE" "$@"; }
  { u dolacz "$A" "$SERWER/trezalia-wine" kod-wine && u gracz "$A" Ola && u odpowiedz "$A" Ola Peru 1 1797242400 &&
    u sync "$A" >/dev/null 2>&1; } || fail "device A not ready"
  posrednik_start || fail "no relay"
  rm -rf "$DANE"
  export GRA_ARGS="--klasa $POSREDNIK/trezalia-wine --kod kod-wine"
  start_exe "$WORK/trezalia.exe" "$WORK"
  menu_up
  until_true "Ola on the Windows game's list" grep -q $'\tOla\t' "$DANE/gracze.tsv"
  id=$(grep $'\tOla\t' "$DANE/gracze.tsv" | cut -f1)
  until_true "A's card in the Windows game's memory" grep -q $'^Peru\t.*\t1797242400\t' "$DANE/gracze/$id/pamiec.tsv"
  # The tick in a green circle, bottom right.
  wait_pixel 996 731 "40 150 60" 12
  quit "the class joined"
  gone
  wv=$(sed -n 's/.*"urzadzenie": "\([^"]*\)".*/\1/p' "$DANE/klasa/klasa.json")
  [ -n "$wv" ] || fail "no device id in klasa.json: $(cat "$DANE/klasa/klasa.json")"
  # The cards the Windows device gave, as the server holds them: "flag moment" lines.
  karty_windows() {
    curl -s -u "$ADMIN" "$SERWER/trezalia-wine/_all_docs?include_docs=true" | python3 -c '
import json, sys
for r in json.load(sys.stdin)["rows"]:
    d = r.get("doc", {})
    if d.get("typ") == "karta" and d.get("urzadzenie") == sys.argv[1]:
        print(d["flaga"], d["chwila"])' "$wv" | sort >"$E2E_TMP/karty_windows"
  }
  karty_na_serwerze() { karty_windows; [ "$(wc -l <"$E2E_TMP/karty_windows")" = "$1" ]; }
  one_answer_as Ola
  until_true "the Windows game's answer on the server" karty_na_serwerze 1
  quit "an answer synced"
  gone
  read -r flaga chwila <"$E2E_TMP/karty_windows"
  u sync "$A" >/dev/null 2>&1
  [ "$(u karta "$A" Ola "$flaga" | cut -f8-9)" = "$chwila	$wv" ] ||
    fail "device A holds '$(u karta "$A" Ola "$flaga")' for $flaga, the server $chwila from $wv"
  # The server away: the game plays on, one note, the answer waits.
  posrednik_stop
  one_answer_as Ola
  until_true "a note on the server away" grep -q "server did not answer" "$E2E_TMP/err"
  quit "the server away"
  gone
  [ "$(grep -c "server did not answer" "$E2E_TMP/err")" = 1 ] || fail "notes: $(game_stderr)"
  [ "$(u czeka "$DANE")" -ge 1 ] || fail "nothing waits after an answer with the server away"
  karty_na_serwerze 1 || fail "the server changed while away: $(cat "$E2E_TMP/karty_windows")"
  # Back: what waited goes out at the start.
  posrednik_start || fail "no relay again"
  export GRA_ARGS=""
  start_exe "$WORK/trezalia.exe" "$WORK"
  menu_up
  until_true "the answer made while away on the server" karty_na_serwerze 2
  quit "caught up"
  gone
  [ "$(u czeka "$DANE")" = 0 ] || fail "still waiting: $(u czeka "$DANE")"
  unset GRA_ARGS
fi
echo "wine: ok"

# --- 9. A player named as a Windows device: her progress file takes a suffix --
# A file of "CON" loaded from the command line (no window) makes the player;
# "Zapisz wszystkich" on "Postępy" writes her file as CON_.trezalia in the
# documents folder, whole, where CON.trezalia would have been the console.
rm -rf "$DANE"
mkdir -p "$E2E_TMP/con"
printf 'trezalia-postepy\t2\nimie\tCON\ngodlo\t-\nostatnio\t2026-12-12 10:00:00\npamiec\t2\ntrezalia-pamiec\t2\nPolska\t3\t2099-01-01\t3\t0\t2026-12-12\nwyniki\t2\ntrezalia-wyniki\t1\n2026-12-03 10:00:00\tquiz\t47\t3\tcelujący\nkoniec\n' \
  >"$E2E_TMP/con/kon.trezalia"
(cd "$E2E_TMP/con" && "$WINE" "$E2E_TMP/app/trezalia.exe" --jezyk pl --wczytaj kon.trezalia) >/dev/null 2>"$E2E_TMP/err" ||
  fail "--wczytaj of CON's file: $(game_stderr)"
grep -qF "Wczytano postępy: CON (nowy gracz): flagi 1, wyniki 1" "$E2E_TMP/err" || fail "--wczytaj said: $(game_stderr)"
DOCS=$USERDIR/Documents
rm -rf "$DOCS"/*.trezalia
WORK=$E2E_TMP/app
start_exe "$WORK/trezalia.exe" "$WORK"
menu_up
click 60 36            # the sign of who plays: "Kto gra?"
wait_menu_button
click 909 660          # "Postępy"
headings() { [ "$(count_rgb "$1" 20 100 60 22 "222 222 0" 40)" -gt 20 ]; }
wait_for "Postępy's headings" headings
click 600 660          # "Zapisz wszystkich"
until_true "CON_.trezalia in the documents" test -s "$DOCS/CON_.trezalia"
[ "$(cd "$DOCS" && ls -- *.trezalia)" = CON_.trezalia ] || fail "the documents hold: $(ls "$DOCS")"
# Whole, with Windows' line ends or without: her name, card and result.
con_file() { tr -d '\r' <"$DOCS/CON_.trezalia" | sed 4d; }
[ "$(con_file)" = "$(sed 4d "$E2E_TMP/con/kon.trezalia")" ] || fail "CON_.trezalia: $(cat -A "$DOCS/CON_.trezalia")"
quit "a player named CON"
gone
