#!/usr/bin/env bash
# What a player feels of the pacing, for one game binary on a private Xvfb:
#   idle     - whole-process CPU (all threads, utime + stime from /proc) over
#              IDLE seconds (default 10) with the pointer still, per screen
#   moving   - the pointer moving without pause across a gallery for 5 s:
#              presents per second and CPU
#   click    - a click on NAUKA and on INFO to the flip that shows the
#              fade-in's last step (the screen settled), ms
#   fades    - each fade from its first step drawn to the flip showing its
#              last step, plus one step's time, against 700 / 640 ms
#   hover    - the pointer moved onto a menu item to the next flip (to the
#              second flip for a binary that flips without pause), ms
# bench/znaczniki.cpp is preloaded (ZN_ALL) to stamp every flip and fade step.
# QUICK=1 leaves out the quiz and the test (their 50 and 140 answers).
#
#   BUILD=build-bench SRC=. tools/bench-pacing.sh BINARY [LABEL]
source "${SRC:=$(pwd)}/tools/bench-lib.sh"
IDLE=${IDLE:-10}
HZ=$(getconf CLK_TCK)

zn_start
for _ in $(seq 200); do xdotool search --name '^Trezalia$' >/dev/null 2>&1 && break; sleep 0.05; done
sleep 3

ticks() { awk '{ print $14 + $15 }' /proc/$GPID/stat; }
flips_since() { awk -v t="$1" '$2 == "flip" && $4 >= t { n++ } END { print n + 0 }' "$LOG"; }
# CPU % of one core over IDLE seconds, pointer still.
idle() {
  local a b
  sleep 1
  a=$(ticks); sleep "$IDLE"; b=$(ticks)
  printf '%-28s %6.1f %%\n' "idle: $1" "$(echo "($b - $a) * 100 / ($HZ * $IDLE)" | bc -l)"
}
press() { xdotool mousemove "$1" "$2"; sleep 0.05; xdotool mousedown 1; sleep 0.05; xdotool mouseup 1; }
echo "== $LABEL"
xdotool mousemove 100 600
idle menu

# Hover: onto TEST, then away, three times; the flips after each move.
for i in 1 2 3; do
  t=$(now_us); xdotool mousemove 510 320; sleep 0.5
  awk -v t="$t" '$2 == "flip" && $4 >= t { n++; if (n <= 2) f[n] = $4 } END { printf "hover: next flip %.0f ms, second flip %.0f ms\n", (f[1] - t) / 1000, (f[2] - t) / 1000 }' "$LOG"
  xdotool mousemove 100 600; sleep 0.5
done

t=$(now_us); press 510 420; sleep 3
echo "click NAUKA -> settled: $(settled "$t") ms"
xdotool mousemove 60 60
idle "learning gallery"

# The pointer moving without pause over the gallery for 5 s.
a=$(ticks); t=$(now_us)
end=$((SECONDS + 5))
while [ $SECONDS -lt $end ]; do
  for px in $(seq 60 40 660); do xdotool mousemove "$px" $((200 + px % 300)); done
done
b=$(ticks); n=$(flips_since "$t"); dt=$(( ($(now_us) - t) ))
printf 'moving pointer: %.0f presents/s, CPU %.1f %%\n' "$(echo "$n * 1000000 / $dt" | bc -l)" \
  "$(echo "($b - $a) * 100 * 1000000 / ($HZ * $dt)" | bc -l)"

press 960 35; sleep 3
t=$(now_us); press 510 470; sleep 3
echo "click INFO -> settled: $(settled "$t") ms"
xdotool mousemove 100 600
idle "information page"
press 960 35; sleep 3

# Fades so far: first step drawn to the flip showing the last, plus one
# step's time (the rest after the last step), against the nominal time.
fades | awk '{ d = ($3 - $2) / 1000 + ($1 == "in" ? 20 : 5); v[$1] = v[$1] sprintf(" %.0f", d) }
  END { printf "fade-in ms:%s (nominal 700)\nfade-out ms:%s (nominal 640)\n", v["in"], v["out"] }'

# QUICK=1 stops here (no quiz and test runs).
if [ -n "${QUICK:-}" ]; then
  kill $GPID 2>/dev/null; wait $GPID 2>/dev/null; GPID=""
  [ -n "${KEEP_LOG:-}" ] && cp "$LOG" "$KEEP_LOG"
  exit 0
fi

# The quiz: waiting for an answer, then 50 answers to its closing picture.
press 510 370; sleep 3
xdotool mousemove 900 700
idle "quiz, waiting for an answer"
for _ in $(seq 56); do press 425 136; sleep 1.7; done
xdotool mousemove 900 700
idle "quiz, closing picture"
press 960 35; sleep 3

# The test: a stage, then every answer to the results.
press 510 320; sleep 3
xdotool mousemove 900 300
idle "test stage"
for _ in $(seq 175); do press 80 190; sleep 0.35; done
sleep 4
xdotool mousemove 900 300
idle "test results"

kill $GPID 2>/dev/null; wait $GPID 2>/dev/null
GPID=""
[ -n "${KEEP_LOG:-}" ] && cp "$LOG" "$KEEP_LOG"
