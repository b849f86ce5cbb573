#!/usr/bin/env bash
# What the save after each answer costs in the game's flow, for one game
# binary on a private Xvfb: a learning memory of 200 flags, then ANSWERS
# (default 24) answers in the test's first stage by the keys (Enter on the
# framed flag, the pointer still), each press awaited until the game is
# still again. The test shows an answer's mark and saves at once, before its
# next picture: the gap from the flip showing the mark to the next flip is
# the save plus one pass of the loop. Printed: the median and the largest
# of those gaps, ms, and the answers kept in the memory file afterwards.
# bench/znaczniki.cpp is preloaded (ZN_ALL) to stamp every flip.
#
#   BUILD=build-bench SRC=. tools/bench-answer.sh BINARY [LABEL]
source "${SRC:=$(pwd)}/tools/bench-lib.sh"
ANSWERS=${ANSWERS:-24}
PLIK=$XDG_DATA_HOME/trezalia/pamiec.tsv
mkdir -p "$XDG_DATA_HOME/trezalia"
{
  printf 'trezalia-pamiec\t1\n'
  for i in $(seq 200); do printf 'Kraj %03d\t2\t2030-01-01\t3\t1\t2026-01-01\n' "$i"; done
} >"$PLIK"

zn_start
window_up() { xdotool search --name '^Trezalia$' >/dev/null 2>&1; }
flips() { grep -c 'zn: flip' "$LOG"; }
# Still: no flip through 0.3 s.
still() { local a; a=$(flips); sleep 0.3; [ "$(flips)" = "$a" ]; }
until_true "the window" window_up
# The menu shows after a fade (some 40 flips), the stage after two more
# (some 80); presses during a fade are dropped.
od=0
faded() { [ "$(flips)" -ge $((od + 30)) ] && still; }
until_true "the menu, still" faded
od=$(flips)
click 510 320
until_true "the first stage, still" faded
xdotool key Right
until_true "a flag framed" still
: >"$E2E_TMP/keys"
for _ in $(seq "$ANSWERS"); do
  now_us >>"$E2E_TMP/keys"
  xdotool key Return
  until_true "the answer shown, still" still
done
# For each press: the first flip after it (the mark) and the one after that.
gaps=$(awk 'NR == FNR { k[++n] = $1; next }
            $2 == "flip" { f[++m] = $4 }
            END { j = 1
                  for (i = 1; i <= n; i++) {
                    while (j <= m && f[j] < k[i]) j++
                    if (j + 1 <= m) printf "%.1f\n", (f[j + 1] - f[j]) / 1000
                  } }' "$E2E_TMP/keys" "$LOG" | sort -n)
kill -KILL "$GPID" 2>/dev/null
wait "$GPID" 2>/dev/null
kept=$(awk -F'\t' 'NR > 1 { s += $4 + $5 } END { print s - 800 }' "$PLIK")
echo "$gaps" | awk -v l="$LABEL" -v k="$kept" -v a="$ANSWERS" '{ v[NR] = $1 }
  END { printf "%-28s mark to next flip: median %s ms, largest %s ms (%d answers); %d of %d kept before the end\n",
               l, v[int((NR + 1) / 2)], v[NR], NR, k, a }'
