#!/usr/bin/env bash
# Fetches the Debian source packages the browser build compiles (zlib, libpng,
# libjpeg-turbo, freetype, SDL2) into $1 (default build-web/src) and unpacks
# each once. The machine's apt configuration is left alone: a private sources
# list and lists folder live under build-web/apt.
set -euo pipefail
out=${1:-build-web/src}
mkdir -p "$out"
out=$(cd "$out" && pwd)
apt_dir=$(dirname "$out")/apt
pkgs=(zlib libpng1.6 libjpeg-turbo freetype libsdl2)

unpacked() { ls -d "$out/$1"-*/ >/dev/null 2>&1; }
need=()
for p in "${pkgs[@]}"; do
  dir=$p
  case $p in libpng1.6) dir=libpng1.6 ;; esac
  [ -f "$out/.$p.done" ] || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0

mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list"
      -o "Dir::Etc::sourceparts=-"
      -o "Dir::State::lists=$apt_dir/lists"
      -o "Dir::Cache=$apt_dir/cache"
      -o "APT::Get::List-Cleanup=0")
[ -n "$(ls "$apt_dir/lists" 2>/dev/null | grep -v partial)" ] || apt-get "${opts[@]}" update -qq >&2
cd "$out"
for p in "${need[@]}"; do
  apt-get "${opts[@]}" source --download-only -qq "$p" >&2
  dsc=$(ls -t "$p"_*.dsc | head -1)
  dpkg-source -q -x "$dsc" >&2
  touch ".$p.done"
done
