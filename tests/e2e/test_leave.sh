# Leaving the test: its "menu" button during a stage shows no results and the
# next test starts again at Europe with 0 / 0 and empty slots; Escape during a
# stage brings the menu back and then ends the program with status 0.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/test_mode/lib.sh"
start_x
test_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
start_game
wait_menu

click 510 320
wait_stage 1
learn_marks
keep "$E2E_TMP/start.png" start1
# The stage screen must not pass for the menu, nor show its heading.
P=($(probe "$WORK/media/tlo2.png"))
near "$(pixel start1 "${P[@]}")" "$(pixel "$WORK/media/tlo2.png" "${P[@]}")" 2 && fail "fixture: a stage passes for the menu"
awk -v f="$(ekran yellow start1 450 245 120 50)" 'BEGIN { exit !(f > 0.02) }' && fail "fixture: a stage shows the menu's heading"

# One answer on the first flag: a mark in slot 0 and the counters move.
answer_at 88 192 0
case $GOT in hit | miss) ;; *) fail "slot 0 after an answer shows '$GOT'" ;; esac
# The counters are drawn in the same picture as the mark.
shot a
[ "$(differ_px start1 a 5 860 700 140 36)" != 0 ] || fail "the counters did not change after an answer"

# The "menu" button leaves at once: the menu, no results panel on the way.
click 960 35
wait_menu

# A new test: Europe again, slot 0 empty, counters 0 / 0 as at the first start.
click 510 320
wait_stage 1
[ "$(slot_now 0)" = empty ] || fail "the new test kept the old mark"
[ "$(differ_px start1 "$E2E_TMP/start.png" 5 860 700 140 36)" = 0 ] || fail "the new test's counters are not 0 / 0"

# Escape during a stage: the menu comes back (faded in, not fully), then the end.
# The menu shows only for its fades: the game yields the processor to the
# watch, so a loaded machine does not hide them from it.
renice -n 15 -p $(pgrep -P "$GPID") >/dev/null
watch_heading
key Escape
s=$(game_status)
watched_menu || fail "Escape during a stage: the menu did not show before the end (yellow share, looks: $WATCHED)"
[ "$s" = 0 ] || fail "Escape during a stage: exit status $s"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "test_leave: ok"
