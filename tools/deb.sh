#!/usr/bin/env bash
# Builds the Debian packages trezalia and trezalia-data (and the source
# package) from a copy of the checkout's files, so the checkout itself stays
# clean: the copy goes to <out>/trezalia-<version>/, the packages to <out>/
# (default build-deb/), where earlier packages are replaced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-deb}")
cd "$root"
version=$(dpkg-parsechangelog -S Version)
tree="$out/trezalia-$version"

mkdir -p "$out"
rm -rf "$tree"
rm -f "$out"/trezalia*_*
mkdir -p "$tree"
# The files git knows (tracked, or new and not ignored) but the output
# folder; every file but the build folders when this is not a git checkout.
rel=$(realpath -m --relative-to="$root" "$out")
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      case $f in "$rel"/*) continue ;; esac
      [ -e "$f" ] && printf '%s\0' "$f"
    done |
    tar -C "$root" --null -T - -cf - | tar -C "$tree" -xf -
else
  tar -C "$root" --exclude='./build' --exclude='./build-*' --exclude='./node_modules' --exclude="./$rel" \
    -cf - . | tar -C "$tree" -xf -
fi

cd "$tree"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${JOBS:-2}}"
dpkg-buildpackage -us -uc --build=full >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "deb: dpkg-buildpackage failed, the whole log is $out/build.log" >&2
  exit 1
}
cd "$out"
rm -rf "$tree"
ls -1 "$out"/*.deb
