#!/usr/bin/env bash
# The house keeps its layers: no circle of src/'s folders in the includes nor
# in the calls (read from the objects beside the game), no screen's header
# included outside the wiring (src/app), so no screen reaches another's
# folder; tools/warstwy.sh draws the graph it checks.
set -uo pipefail
cd "${SRC:-$(dirname "$0")/../..}"
build="$(dirname "${TREZALIA:-build/trezalia}")"
[ -d "$build/CMakeFiles" ] || build=""
if tools/warstwy.sh --sprawdz $build; then
  echo "PASS: the folders' includes${build:+ and calls} point one way"
else
  echo "FAIL: the layers are crossed (above)" >&2
  exit 1
fi
