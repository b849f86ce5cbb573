# The test: Europe's stage with a few answers marked, and the results panel
# after a whole test answered on each continent's first flag.
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
# Two earlier tests, so the results show the best and the previous one.
mkdir -p "$XDG_DATA_HOME/trezalia"
printf 'trezalia-wyniki\t1\n%s\n%s\n' \
  "$(printf '2026-12-03 18:20:05\ttest\t120\t20\tBardzo dobrze\t21/4\t23/2\t20/5\t18/2\t22/3\t16/4')" \
  "$(printf '2026-12-10 17:02:44\ttest\t97\t43\tNieźle\t18/7\t19/6\t17/8\t12/8\t17/8\t14/6')" \
  >"$XDG_DATA_HOME/trezalia/wyniki.tsv"
start_game
wait_menu
sleep 0.5
tap() { xdotool mousemove "$1" "$2"; sleep 0.08; xdotool mousedown 1; sleep 0.25; xdotool mouseup 1; sleep 0.3; }

click 510 320
sleep 4
# Flags of the first rows of Europe, one answer each.
for c in "88 192" "194 192" "300 192" "406 266" "512 266" "88 340" "194 414"; do tap $c; done
xdotool mousemove 300 266; sleep 0.6
shot "$OUT/test-stage.png"

# (88, 190) lies on the first flag of every continent: answer there until
# the results panel (its frame in (0, 150, 150)) shows.
for _ in $(seq 600); do
  tap 88 190
  shot "$E2E_TMP/s.png"
  near "$(pixel "$E2E_TMP/s.png" 260 380)" "0 150 150" 12 && break
done
xdotool mousemove 960 35; sleep 0.6
shot "$OUT/test-results.png"
# The review of the misses: the "Pomyłki" button under the globe.
shot "$E2E_TMP/wyniki.png"
click 890 472
move 600 745
for _ in $(seq 100); do
  shot "$E2E_TMP/last.png"
  area_differs "$E2E_TMP/wyniki.png" 260 150 510 440 "$E2E_TMP/last.png" && break
  sleep 0.1
done
sleep 2
shot "$OUT/pomylki.png"
move 88 192; sleep 0.6
shot "$OUT/pomylki-hover.png"
click 960 35
sleep 3
key Escape
game_status >/dev/null
