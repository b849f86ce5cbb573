#!/usr/bin/env bash
# The packages installed for real: apt-get installs the built trezalia and
# trezalia-data, the installed launcher finds the game and the media (without
# a display it gets as far as the window and ends with 1), man finds the
# page; apt-get remove --purge then leaves none of their files or folders.
# Changes the system (root or sudo), so make test leaves it out: make deb-check.
set -uo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(realpath -m "${1:-$root/build-deb}")
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(cd "$root" && dpkg-parsechangelog -S Version)
debs=("$out/trezalia_${version}_$(dpkg --print-architecture).deb" "$out/trezalia-data_${version}_all.deb")
for d in "${debs[@]}"; do [ -f "$d" ] || fail "no $d (make deb)"; done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
for p in trezalia trezalia-data; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q ' installed$' &&
    fail "$p is installed already; remove it first (apt-get remove --purge $p)"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for d in "${debs[@]}"; do dpkg-deb --fsys-tarfile "$d" | tar -t | sed 's|^\.||'; done | sort -u >"$tmp/paths"

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -q "${debs[@]}" >"$tmp/apt" 2>&1 || fail "apt-get install: $(tail -n 20 "$tmp/apt")"
echo "installed: $(dpkg-query -W -f='${Package} ${Version}\n' trezalia trezalia-data | paste -sd, -)"
[ -x /usr/games/trezalia ] || fail "no /usr/games/trezalia"
[ "$(man -w trezalia)" = /usr/share/man/man6/trezalia.6.gz ] || fail "man -w trezalia: $(man -w trezalia 2>&1)"
[ "$(man -L pl -w trezalia)" = /usr/share/man/pl/man6/trezalia.6.gz ] ||
  fail "man -L pl -w trezalia: $(man -L pl -w trezalia 2>&1)"
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY /usr/games/trezalia) >"$tmp/out" 2>"$tmp/err"
s=$?
[ "$s" = 1 ] && grep -q 'trezalia: DISPLAY is not set' "$tmp/err" ||
  fail "installed game without a display: status $s, $(cat "$tmp/err")"

$sudo apt-get remove --purge -y -q trezalia trezalia-data >"$tmp/apt" 2>&1 || fail "apt-get remove: $(tail -n 20 "$tmp/apt")"
dpkg-query -W -f='${Status}\n' trezalia trezalia-data 2>/dev/null | grep -q ' installed$' && fail "still installed after the purge"
left=$(grep -E 'trezalia' "$tmp/paths" | while IFS= read -r p; do
  p=${p%/}; [ -e "$p" ] && echo "$p"; done)
[ -z "$left" ] || fail "left after apt-get remove --purge: $left"
echo "apt round trip: ok (installed, run, purged; nothing left)"
