# Shared by the benchmarks that time one game binary by its flips
# (tools/bench-pacing.sh, tools/bench-answer.sh, tools/bench-gracz.sh),
# sourced with the binary and a label as arguments: BIN and LABEL, a private
# Xvfb and a work folder (tests/lib/e2e.sh), and zn_start, which starts the
# game there with bench/znaczniki.cpp preloaded (ZN_ALL: every flip stamped
# into LOG); fades and settled read the fades off the stamps.
set -u
: "${BUILD:?BUILD must name the benchmark build folder}"
: "${SRC:=$(pwd)}"
BIN=$(realpath "$1")
LABEL=${2:-$1}
ZN=$BUILD/bench/libznaczniki.so
export TREZALIA=$BIN
source "$SRC/tests/lib/e2e.sh"
start_x
make_workdir
LOG=$E2E_TMP/zn.log
zn_start() {
  (cd "$WORK" && ZN_ALL=1 LD_PRELOAD=$ZN exec "$BIN" 2>"$LOG" >/dev/null) &
  GPID=$!
}

now_us() { echo "${EPOCHREALTIME/./}"; }

# Every fade in the log: "in|out <first step drawn> <flip showing the last
# step>", in microseconds. A fade-in is the run of tints with red = alpha
# from alpha 0 (steps passed over are folded into the next one shown; the
# plain copies, white, are passed over), a fade-out the run from (128, 128)
# to its last step (1, 255); the flip is the first one after the last draw.
fades() {
  awk 'NR == FNR {
         if ($2 != "tint") next
         a = $3; r = $5
         if (a == 0 && r == 0) { n++; k[n] = "in"; s[n] = $4; w = n; next }
         if (a == 128 && r == 128) { n++; k[n] = "out"; s[n] = $4; w = n; next }
         if (w && k[w] == "in" && a == r && a > 0 && a < 255) { l[w] = $4; next }
         if (w && k[w] == "out" && a == 255 && r == 1) { l[w] = $4; w = 0 }
         next }
       $2 == "flip" { while (j < n && l[j + 1] && $4 >= l[j + 1]) { j++; f[j] = $4 } }
       END { for (i = 1; i <= n; i++) if (f[i]) print k[i], s[i], f[i] }' "$LOG" "$LOG"
}
# ms from t to the flip showing the last step of the first fade-in after t.
settled() {
  fades | awk -v t="$1" '$1 == "in" && $2 >= t { printf "%.0f\n", ($3 - t) / 1000; exit }'
}
