#!/usr/bin/env bash
# Start-up time and peak resident memory of the game side by side with an
# empty Allegro 1024 x 768 window (bench/empty_window.cpp), on one private
# Xvfb, RUNS (default 5) starts each, the two taking turns so a change in
# the machine's load falls on both. bench/znaczniki.cpp is preloaded
# (LD_PRELOAD) to stamp the return of al_create_display and every
# al_flip_display; the shell stamps the moment before exec. Reported as
# median (min..max):
#   window      - ms after exec until al_create_display returned (the window is mapped)
#   first frame - ms after exec until the first flip (the menu's first frame)
#   CPU         - ms of CPU taken until the window was there: by the main
#                 thread, and by the whole process (a figure a loaded
#                 machine changes less than the wall times)
#   peak RSS    - VmHWM in MB: the empty window's over its life; the game's
#                 on the menu (faded in and still), and again after a round
#                 trip of every screen: NAUKA (a flag large, the next
#                 continent), QUIZ (an answer), TEST (an answer), INFO and
#                 Powtórka, each left by its "menu" button.
#
#   BUILD=build-bench SRC=. tools/bench-startup.sh
set -u
: "${BUILD:?BUILD must name the benchmark build folder}"
: "${SRC:=$(pwd)}"
export TREZALIA=${TREZALIA:-$BUILD/trezalia}
RUNS=${RUNS:-5}
ZN=$BUILD/bench/libznaczniki.so
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir

# Waits (up to 30 s) until the stamp log holds a line matching the pattern
# or the process has ended.
stamp() {  # pattern pid
  local end=$((SECONDS + 30))
  until grep -q "$1" "$E2E_TMP/zn.log"; do
    kill -0 "$2" 2>/dev/null && [ $SECONDS -lt $end ] || return 1
    nap 0.02
  done
}
hwm() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
# ms after exec of the window or the first frame; the CPU ms the main
# thread and the whole process had taken when the window was there.
ms() {
  awk '$1 == "t0" { t0 = $2 } $2 == "display" && !d { d = $3; c = $5; p = $6 } $2 == "flip" && $3 == 1 { f = $4 }
    END { printf "%.0f %.0f %.0f %.0f", (d - t0) / 1000, (f - t0) / 1000, c / 1000, p / 1000 }' "$E2E_TMP/zn.log"
}
# Starts a program in the work folder with the stamps; its pid in PID.
launch_stamped() {
  : >"$E2E_TMP/zn.log"
  (exec 7>&- 8<&-; cd "$WORK" && printf 't0 %s\n' "${EPOCHREALTIME/./}" >"$E2E_TMP/zn.log" &&
    LD_PRELOAD=$ZN exec "$@" 2>>"$E2E_TMP/zn.log" >/dev/null) &
  PID=$!
}

# The empty window: "window first cpu_main cpu_all peak_kB".
empty() {
  launch_stamped "$BUILD/bench/empty_window" 1.5
  stamp "^zn: flip 1 " $PID
  local peak=0 h
  while h=$(hwm $PID) && [ -n "$h" ]; do peak=$h; nap 0.05; done
  wait $PID 2>/dev/null
  echo "$(ms) $peak"
}

back() { click 960 35; menu_up; }
menu_up() { move 5 760; wait_menu; }
round_trip() {
  click 510 420; wait_menu_button                       # NAUKA
  move 88 192; rclick_hold 88 192; nap 0.8; xdotool mouseup 3
  click 850 290; nap 1; wait_menu_button; back          # the next continent
  click 510 370; wait_menu_button; click 420 136; nap 2; back   # QUIZ, an answer (a wrong one shows 1.5 s)
  click 510 320; wait_menu_button; click 88 192; nap 0.5; back  # TEST, an answer
  click 510 470; wait_info; back                        # INFO
  click 510 571; wait_menu_button; back                 # Powtórka
}

# The game: "window first cpu_main cpu_all peak_menu_kB peak_round_trip_kB".
game() {
  launch_stamped "$TREZALIA"
  stamp "^zn: display " $PID || fail "no window: $(cat "$E2E_TMP/zn.log")"
  menu_up
  local m r
  m=$(hwm $PID)
  round_trip
  r=$(hwm $PID)
  key Escape
  wait $PID 2>/dev/null
  echo "$(ms) $m $r"
}

: >"$E2E_TMP/empty"
: >"$E2E_TMP/game"
for _ in $(seq "$RUNS"); do
  empty >>"$E2E_TMP/empty"
  game >>"$E2E_TMP/game"
done

# Median (min..max) of one column, in ms or (kB in) MB.
col() {  # file column [mb]
  cut -d' ' -f"$2" "$1" | sort -n | awk -v mb="${3:-}" '{ v[NR] = mb ? $1 / 1024 : $1 }
    END { f = mb ? "%.1f" : "%d"; printf f " (" f ".." f ")", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
med() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
d() {  # difference of the medians of a column (ms, or kB as MB)
  awk -v a="$(med "$E2E_TMP/game" "$1")" -v b="$(med "$E2E_TMP/empty" "$1")" -v mb="${2:-}" \
    'BEGIN { if (mb) printf "%+.1f", (a - b) / 1024; else printf "%+d", a - b }'
}
row() { printf '%-22s %-17s %-17s %-17s %-17s %-19s %s\n' "$@"; }
echo "start-up and peak memory, $RUNS starts each (taking turns), median (min..max)"
row "" "window, ms" "first frame, ms" "CPU main, ms" "CPU all, ms" "peak RSS menu, MB" "after a round trip, MB"
row "empty Allegro window" "$(col "$E2E_TMP/empty" 1)" "$(col "$E2E_TMP/empty" 2)" "$(col "$E2E_TMP/empty" 3)" \
  "$(col "$E2E_TMP/empty" 4)" "$(col "$E2E_TMP/empty" 5 mb)" "-"
row "trezalia" "$(col "$E2E_TMP/game" 1)" "$(col "$E2E_TMP/game" 2)" "$(col "$E2E_TMP/game" 3)" \
  "$(col "$E2E_TMP/game" 4)" "$(col "$E2E_TMP/game" 5 mb)" "$(col "$E2E_TMP/game" 6 mb)"
e=$(med "$E2E_TMP/empty" 5)
row "difference (medians)" "$(d 1)" "$(d 2)" "$(d 3)" "$(d 4)" "$(d 5 mb)" \
  "$(awk -v a="$(med "$E2E_TMP/game" 6)" -v b="$e" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')"
echo "(CPU: taken until the window was there, by the main thread and by all threads of the process)"
