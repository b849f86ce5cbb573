# WYJŚCIE ends the program with 0; Escape on the info page ends it after the
# menu; a missing or broken media file stops it with 1 and names the file,
# before any frame; without a sound device it still runs, with nothing on
# standard error.
source "$SRC/tests/lib/e2e.sh"
start_x

make_workdir
start_game
wait_picture "$WORK/media/tlo2.png"
click 510 520
s=$(game_status); [ "$s" = 0 ] || fail "WYJŚCIE: exit status $s"
[ -s "$E2E_TMP/err" ] && fail "WYJŚCIE: standard error not empty: $(game_stderr)"

make_workdir
start_game
wait_picture "$WORK/media/tlo2.png"
click 510 470
wait_picture "$WORK/media/tlo1.png"
key Escape
s=$(game_status); [ "$s" = 0 ] || fail "Escape on the info page: exit status $s"

# Each required file removed in turn, and one broken picture: only the
# game's own lines on standard error, and no frame shown.
count_presents
for f in tlo.jpg tlo2.png tlo1.png el.png ee.png k3.png arial.ttf palab.ttf s2.wav n1.txt wn.txt; do
  make_workdir
  rm -f "$KLATKI"
  rm "$WORK/media/$f"
  (cd "$WORK" && "$TREZALIA" >"$E2E_TMP/out" 2>"$E2E_TMP/err"); s=$?
  [ "$s" = 1 ] || fail "without $f: exit status $s"
  grep -q "media/$f" "$E2E_TMP/err" || fail "without $f: message does not name it: $(cat "$E2E_TMP/err")"
  grep -qv '^trezalia: ' "$E2E_TMP/err" && fail "without $f: lines not the game's on standard error: $(game_stderr)"
  [ -s "$E2E_TMP/out" ] && fail "without $f: output on standard output"
  [ "$(presents)" = 0 ] || fail "without $f: $(presents) frames shown before the exit"
done
unset TREZALIA_KLATKI
make_workdir
head -c 100 "$SRC/media/tlo2.png" >"$WORK/media/tlo2.png"
(cd "$WORK" && "$TREZALIA" >/dev/null 2>"$E2E_TMP/err"); s=$?
[ "$s" = 1 ] && grep -q "media/tlo2.png" "$E2E_TMP/err" || fail "truncated tlo2.png: status $s, $(cat "$E2E_TMP/err")"

# No display to connect to: the reason at once, status 1, no window tries.
# DISPLAY names a display number no server listens on.
nikt=:$((900 + RANDOM % 90))
while [ -e "/tmp/.X11-unix/X${nikt#:}" ] || [ -e "/tmp/.X${nikt#:}-lock" ]; do nikt=:$((${nikt#:} + 1)); done
make_workdir
for c in "unset|DISPLAY is not set" "$nikt|cannot connect to the display $nikt"; do
  IFS='|' read -r d want <<<"$c"
  if [ "$d" = unset ]; then
    (cd "$WORK" && env -u DISPLAY "$TREZALIA" >"$E2E_TMP/out" 2>"$E2E_TMP/err"); s=$?
  else
    (cd "$WORK" && DISPLAY=$d "$TREZALIA" >"$E2E_TMP/out" 2>"$E2E_TMP/err"); s=$?
  fi
  [ "$s" = 1 ] || fail "DISPLAY $d: exit status $s"
  [ "$(game_stderr)" = "trezalia: $want" ] || fail "DISPLAY $d: expected 'trezalia: $want', got '$(game_stderr)'"
  [ -s "$E2E_TMP/out" ] && fail "DISPLAY $d: output on standard output"
done

# No sound device at all: ALSA finds no configuration, no PulseAudio server.
make_workdir
export ALSA_CONFIG_PATH=/nonexistent PULSE_SERVER=/nonexistent AUDIODEV=/nonexistent
start_game
wait_picture "$WORK/media/tlo2.png"
key Escape
s=$(game_status); [ "$s" = 0 ] || fail "without sound: exit status $s"
# Silent on standard error too: the sound libraries' complaints are turned off.
[ -s "$E2E_TMP/err" ] && fail "without sound: standard error not empty: $(game_stderr)"
echo "exit and media: ok"
