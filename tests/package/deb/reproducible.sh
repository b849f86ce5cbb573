#!/usr/bin/env bash
# Builds the packages twice from the same tree, in two folders of different
# names (<out>/a and <out>/b), and compares them byte for byte; the build
# date comes from debian/changelog (SOURCE_DATE_EPOCH, set by dpkg).
set -uo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(realpath -m "${1:-$root/build-deb/repro}")
rm -rf "$out"
for run in a b; do
  echo "== build $run in $out/$run"
  bash "$root/tools/deb.sh" "$out/$run" >/dev/null || exit 1
done
status=0
for f in "$out"/a/*.deb "$out"/a/*.dsc "$out"/a/*.tar.*; do
  name=$(basename "$f")
  if cmp -s "$f" "$out/b/$name"; then
    echo "same      $(sha256sum <"$f" | cut -c1-16)  $name"
  else
    echo "DIFFERENT $name" >&2
    command -v diffoscope >/dev/null && diffoscope "$f" "$out/b/$name" | head -n 60 >&2
    status=1
  fi
done
[ $status = 0 ] && echo "reproducible: the two builds are byte-identical"
exit $status
