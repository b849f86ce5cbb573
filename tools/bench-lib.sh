# Shared by the benchmarks that time one game binary by its flips
# (tools/bench-pacing.sh, tools/bench-answer.sh), sourced with the binary and
# a label as arguments: BIN and LABEL, a private Xvfb and a work folder
# (tests/lib/e2e.sh), and zn_start, which starts the game there with
# bench/znaczniki.cpp preloaded (ZN_ALL: every flip stamped into LOG).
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
