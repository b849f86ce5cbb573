#!/usr/bin/env bash
# Builds the static libraries the Windows game links with into $OUT/prefix:
# freetype from Debian's source package (fetched with a private apt
# configuration, the machine's own is not touched) and Allegro from
# third_party/allegro5 as one static library using Windows' own image loader
# (GDI+), Direct3D, OpenGL and DirectSound. Usage: build-libs.sh OUT
set -euo pipefail
SRC=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$(mkdir -p "$1" && cd "$1" && pwd)
JOBS=${JOBS:-2}
PREFIX=$OUT/prefix
TOOLCHAIN=$SRC/tools/windows/toolchain.cmake
stamp=$PREFIX/.libs-done
# A build's output (the libraries' own warnings) is shown only when it fails.
quiet() { "$@" >"$OUT/last-build.log" 2>&1 || { cat "$OUT/last-build.log" >&2; return 1; }; }
# Rebuilt only when this script, the toolchain or the Allegro tree changed.
key=$(cat "$0" "$TOOLCHAIN" | sha256sum | cut -c1-16)-$(git -C "$SRC" rev-parse HEAD:third_party/allegro5 2>/dev/null || echo none)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then exit 0; fi
rm -rf "$PREFIX"

# freetype: Debian's source package, verified by apt against the signed index.
apt_dir=$OUT/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$OUT/dl"
cat > "$apt_dir/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
SOURCES
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
          -o "Dir::State::lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=$(id -un)")
if ! ls "$OUT"/dl/freetype_*.dsc >/dev/null 2>&1; then
  apt-get "${apt_opts[@]}" -qq update
  (cd "$OUT/dl" && apt-get "${apt_opts[@]}" -qq source --download-only freetype)
fi
dsc=$(ls "$OUT"/dl/freetype_*.dsc | sort -V | tail -1)
rm -rf "$OUT/freetype-src" "$OUT/freetype-build"
# apt has checked the files' hashes against the signed index.
dpkg-source -q --no-check -x "$dsc" "$OUT/freetype-src" >/dev/null
# Only TrueType fonts are read: no system zlib (the internal copy serves
# gzip-packed fonts), bzip2, PNG glyphs, HarfBuzz or Brotli.
cmake -S "$OUT/freetype-src" -B "$OUT/freetype-build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
  -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE >/dev/null
quiet cmake --build "$OUT/freetype-build" -j"$JOBS"
cmake --install "$OUT/freetype-build" >/dev/null

# Allegro: one static library (monolith) with the add-ons the game uses.
rm -rf "$OUT/allegro-build"
cmake -S "$SRC/third_party/allegro5" -B "$OUT/allegro-build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
  -DSHARED=OFF -DWANT_MONOLITH=ON -DWANT_STATIC_RUNTIME=ON \
  -DWANT_D3D=ON -DWANT_OPENGL=ON -DWANT_NATIVE_IMAGE_LOADER=ON \
  -DWANT_IMAGE_PNG=OFF -DWANT_IMAGE_JPG=OFF -DWANT_IMAGE_WEBP=OFF -DWANT_IMAGE_FREEIMAGE=OFF \
  -DWANT_FLAC=OFF -DWANT_VORBIS=OFF -DWANT_OPUS=OFF -DWANT_MODAUDIO=OFF -DWANT_MP3=OFF \
  -DWANT_OPENAL=OFF -DWANT_OPENSL=OFF \
  -DWANT_TTF=ON -DFREETYPE_ZLIB=OFF -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIR_ft2build="$PREFIX/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_freetype2="$PREFIX/include/freetype2" \
  -DWANT_COLOR=OFF -DWANT_MEMFILE=OFF -DWANT_PHYSFS=OFF -DWANT_NATIVE_DIALOG=OFF -DWANT_VIDEO=OFF \
  -DWANT_DOCS=OFF -DWANT_EXAMPLES=OFF -DWANT_DEMO=OFF -DWANT_TESTS=OFF \
  -DWANT_RELEASE_LOGGING=OFF -DWANT_PYTHON_WRAPPER=OFF >"$OUT/allegro-configure.log" 2>&1
quiet cmake --build "$OUT/allegro-build" -j"$JOBS"
cmake --install "$OUT/allegro-build" >/dev/null
echo "$key" > "$stamp"
