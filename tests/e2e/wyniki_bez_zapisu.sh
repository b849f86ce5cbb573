# Results that cannot be kept never stop the game: XDG_DATA_HOME names a
# folder under a regular file, so the results folder cannot be made (a
# read-only folder would not stop root, who runs CI). A whole quiz plays
# through to its closing picture, the review of the misses still opens, one
# short note goes to standard error, and the game ends with status 0.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/pomylki/media.sh"
start_x
WORK="$E2E_TMP/work"
pomylki_media "$WORK/media"
echo "not a folder" >"$E2E_TMP/plik"
export XDG_DATA_HOME="$E2E_TMP/plik/dane"
start_game
move 5 760
wait_pixel 20 740 "$PM_TLO2" 4

play_quiz
echo "quiz: $TRAF right, $PECH wrong" >&2
[ "$(count_rgb end 130 560 600 70 "171 171 171")" = 0 ] || fail "best/previous lines without any kept result"
# The note: one line of the game's (the sound libraries may add their own), naming the path.
until_true "a note on standard error" grep -q 'trezalia: ' "$E2E_TMP/err"
[ "$(grep -c '^trezalia:' "$E2E_TMP/err")" = 1 ] || fail "standard error: $(game_stderr)"
grep -q "^trezalia: result not kept: .*$E2E_TMP/plik" "$E2E_TMP/err" || fail "the note: $(game_stderr)"
[ -s "$E2E_TMP/status" ] && fail "the game ended"

# The review opens (when a flag was missed) and leads back to the menu.
globe() { local k; for k in 1 2 3 4 5 6; do pixel_is 850 290 "${PM_KULA[$k]}" 6 "$1" && return 0; done; return 1; }
if [ "$PECH" -gt 0 ]; then
  click 127 717
  move 127 760
  wait_for "the review after the quiz" globe
  click 960 35
  move 5 760
  wait_pixel 20 740 "$PM_TLO2" 4
fi
key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "exit status $s"
[ -z "$(game_stdout)" ] || fail "standard output: $(game_stdout)"
echo "wyniki_bez_zapisu: ok"
