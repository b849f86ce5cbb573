#!/usr/bin/env bash
# Everything `make bench` reports: the in-process timings (Google Benchmark),
# first calls in fresh processes, the cost of saving the player's files,
# start-up time and peak memory beside an empty Allegro window, where the
# memory goes, resident memory over time, the pacing, a player chosen to the
# settled menu and the save after each answer.
#
#   BUILD=build-bench SRC=. tools/bench.sh
set -u
: "${BUILD:?BUILD must name the benchmark build folder}"
: "${SRC:=$(pwd)}"
export TREZALIA=${TREZALIA:-$BUILD/trezalia}
FIRST_RUNS=${FIRST_RUNS:-5}
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
bash -c '
  source "$SRC/tests/lib/e2e.sh"
  start_x
  cd "$SRC"
  echo "== in-process (wall time; CPU is the main thread only, the renderer works in its own threads)"
  "$BUILD/bench/trezalia_bench" --benchmark_min_time=0.5 2>/dev/null
  echo "== first call in a fresh process, ms, median (min..max) of '"$FIRST_RUNS"'"
  for co in menu galeria1 galeria5 quiz; do
    for _ in $(seq '"$FIRST_RUNS"'); do "$BUILD/bench/trezalia_bench" --pierwsze $co 2>/dev/null; done |
      awk -v co=$co "{ print \$3 }" | sort -n |
      awk -v co=$co "{ v[NR] = \$1 } END { printf \"%-10s %s (%s..%s)\n\", co, v[int((NR + 1) / 2)], v[1], v[NR] }"
  done
'
echo "== saving the player's files on the disk of $BUILD (ms a save: median, spread over 200 saves)"
TMPDIR="$BUILD" "$BUILD/bench/zapis_pamieci" 2>/dev/null
echo "== the teacher's view: 40 players of 200 flags (Postępy's table, the report)"
"$BUILD/bench/postepy_bench" --benchmark_min_time=0.5 2>/dev/null
echo "== start-up and peak memory beside an empty Allegro window (tools/bench-startup.sh)"
bash "$SRC/tools/bench-startup.sh" 2>/dev/null
echo "== where the memory goes, on the menu (tools/bench-memory.sh parts)"
bash "$SRC/tools/bench-memory.sh" parts 2>/dev/null
echo "== memory over a tour and round trips (tools/bench-memory.sh)"
bash "$SRC/tools/bench-memory.sh" all 2>/dev/null
echo "== pacing (tools/bench-pacing.sh)"
bash "$SRC/tools/bench-pacing.sh" "$TREZALIA" "this build" 2>/dev/null
# BASELINE=/path/to/an/older/trezalia measures it the same way, for comparison.
if [ -n "${BASELINE:-}" ]; then
  bash "$SRC/tools/bench-pacing.sh" "$BASELINE" "baseline $BASELINE" 2>/dev/null
fi
echo "== a player chosen on \"Kto gra?\" to the settled menu (tools/bench-gracz.sh)"
bash "$SRC/tools/bench-gracz.sh" "$TREZALIA" "this build" 2>/dev/null
echo "== a save after each answer (tools/bench-answer.sh)"
bash "$SRC/tools/bench-answer.sh" "$TREZALIA" "this build" 2>/dev/null
if [ -n "${BASELINE:-}" ]; then
  bash "$SRC/tools/bench-answer.sh" "$BASELINE" "baseline $BASELINE" 2>/dev/null
fi
