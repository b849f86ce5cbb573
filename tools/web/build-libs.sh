#!/usr/bin/env bash
# Builds, with emscripten, the static libraries the browser build links:
# zlib, libpng, libjpeg-turbo, freetype and SDL2 from Debian's source packages,
# then Allegro from third_party/allegro5 (with the patches beside this script)
# on its SDL2 backend. Everything lands in $WEB/prefix; each library is built
# again only when its source, its recipe or the common flags change (a stamp
# holding a hash of the three).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WEB=${WEB:-$ROOT/build-web}
JOBS=${JOBS:-2}
P=$WEB/prefix
SRC=$WEB/src
# emcc at -O2 runs acorn, which Debian's node finds only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EMCC_CFLAGS=${EMCC_CFLAGS:-}
CFLAGS_WEB="-O2"

"$ROOT/tools/web/fetch-sources.sh" "$SRC"
mkdir -p "$P/lib" "$P/include" "$WEB/libs"

srcdir() { ls -d "$SRC/$1"-*/ | head -1; }
# The flags go to the Release configuration only: CMake's configure checks
# then link without optimising, which at -O2 would run binaryen every time.
cmake_web() { emcmake cmake -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="$CFLAGS_WEB -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="$CFLAGS_WEB -DNDEBUG" "$@" >/dev/null 2>"$B.cmake.log" ||
  { cat "$B.cmake.log" >&2; return 1; }; }

build_zlib() {
  local s; s=$(srcdir zlib)
  # Its CMake build wants win32/, which Debian's source leaves out.
  rm -rf "$B" && cp -a "$s" "$B" && cd "$B"
  CC=emcc AR=emar RANLIB=emranlib CFLAGS="$CFLAGS_WEB" ./configure --static --prefix="$P" >/dev/null
  make -j"$JOBS" libz.a >/dev/null
  cp libz.a "$P/lib/" && cp zlib.h zconf.h "$P/include/"
}

build_libpng() {
  local s; s=$(srcdir libpng1.6)
  cmake_web -S "$s" -B "$B" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_INCLUDE_DIR="$P/include" -DZLIB_LIBRARY="$P/lib/libz.a"
  cmake --build "$B" -j"$JOBS" --target png_static >/dev/null
  cp "$B/libpng16.a" "$P/lib/libpng16.a" && cp "$B/libpng16.a" "$P/lib/libpng.a"
  cp "$s/png.h" "$s/pngconf.h" "$B/pnglibconf.h" "$P/include/"
}

build_libjpeg() {
  local s; s=$(srcdir libjpeg-turbo)
  # Its size probes run the probe under node and come out wrong: given here.
  cmake_web -S "$s" -B "$B" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
  cmake --build "$B" -j"$JOBS" --target jpeg-static >/dev/null
  cp "$B/libjpeg.a" "$P/lib/"
  cp "$s/jpeglib.h" "$s/jmorecfg.h" "$s/jerror.h" "$B/jconfig.h" "$P/include/"
}

build_freetype() {
  local s; s=$(srcdir freetype)
  # Linked against our zlib: left to itself it compiles its own copy, and
  # Allegro's check for the TTF add-on then fails.
  cmake_web -S "$s" -B "$B" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_INCLUDE_DIR="$P/include" -DZLIB_LIBRARY="$P/lib/libz.a" \
    -DCMAKE_INSTALL_PREFIX="$P"
  cmake --build "$B" -j"$JOBS" >/dev/null
  cmake --install "$B" >/dev/null
}

build_sdl2() {
  local s; s=$(srcdir libsdl2)
  cmake_web -S "$s" -B "$B" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DCMAKE_INSTALL_PREFIX="$P"
  cmake --build "$B" -j"$JOBS" >/dev/null
  cmake --install "$B" >/dev/null
}

build_allegro() {
  local s=$WEB/allegro5-src
  rm -rf "$s" && cp -a "$ROOT/third_party/allegro5" "$s"
  for p in "$ROOT"/tools/web/allegro-*.patch; do patch -s -d "$s" -p1 < "$p"; done
  # The SDL audio driver includes internal headers that use the bitmap
  # wrapping type, declared only for Allegro's own or unstable builds.
  cmake_web -S "$s" -B "$B" -DCMAKE_C_FLAGS=-DALLEGRO_INTERNAL_UNSTABLE -DALLEGRO_SDL=ON -DSHARED=OFF -DWANT_WAIT_EVENT_SLEEP=ON -DWANT_ALLOW_SSE=OFF \
    -DWANT_DEMO=OFF -DWANT_EXAMPLES=OFF -DWANT_TESTS=OFF -DWANT_DOCS=OFF \
    -DWANT_VIDEO=OFF -DWANT_PHYSFS=OFF -DWANT_COLOR=OFF -DWANT_MEMFILE=OFF \
    -DWANT_NATIVE_DIALOG=OFF -DWANT_OPENAL=OFF -DWANT_FLAC=OFF -DWANT_VORBIS=OFF \
    -DWANT_OPUS=OFF -DWANT_MODAUDIO=OFF -DWANT_MP3=OFF -DWANT_IMAGE_WEBP=OFF \
    -DWANT_IMAGE_FREEIMAGE=OFF -DWANT_PYTHON_WRAPPER=OFF -DWANT_LUAJIT=OFF \
    -DSDL2_INCLUDE_DIR="$P/include/SDL2" -DSDL2_LIBRARY="$P/lib/libSDL2.a" \
    -DZLIB_INCLUDE_DIR="$P/include" -DZLIB_LIBRARY="$P/lib/libz.a" \
    -DPNG_PNG_INCLUDE_DIR="$P/include" -DPNG_LIBRARY="$P/lib/libpng16.a" \
    -DJPEG_INCLUDE_DIR="$P/include" -DJPEG_LIBRARY="$P/lib/libjpeg.a" \
    -DFREETYPE_INCLUDE_DIRS="$P/include/freetype2" \
    -DFREETYPE_INCLUDE_DIR_ft2build="$P/include/freetype2" \
    -DFREETYPE_INCLUDE_DIR_freetype2="$P/include/freetype2" \
    -DFREETYPE_LIBRARY="$P/lib/libfreetype.a" -DFREETYPE_ZLIB=ON \
    -DCMAKE_INSTALL_PREFIX="$P"
  cmake --build "$B" -j"$JOBS" >"$B.log" 2>&1 || { grep -B2 -A6 'error' "$B.log" >&2; exit 1; }
  cmake --install "$B" >/dev/null
  # A missing library would drop its add-on silently: the game needs them all.
  local a
  for a in allegro allegro_main allegro_image allegro_font allegro_ttf allegro_primitives \
           allegro_audio allegro_acodec; do
    [ -f "$P/lib/lib$a-static.a" ] || { echo "build-libs: lib$a-static.a was not built" >&2; exit 1; }
  done
}

# One library: built unless its stamp matches source, recipe, flags and the
# libraries built before it. The key holds no paths, so a copied build folder
# (another checkout) keeps its libraries.
PREV=
one() {
  local name=$1 fn=$2 what=$3
  local key
  key=$({ echo "$PREV"; declare -f "$fn" cmake_web; echo "$CFLAGS_WEB"; emcc -dumpversion; \
          (cd "$SRC" && ls *.dsc 2>/dev/null) | grep -F "$what" || true; \
          [ "$name" != allegro ] || cat "$ROOT"/tools/web/allegro-*.patch "$ROOT/third_party/allegro5/TREZALIA.md"; \
        } | sha256sum | cut -c1-16)
  local stamp=$WEB/libs/$name.stamp
  PREV=$key
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ] && return 0
  echo "build-libs: $name" >&2
  rm -f "$stamp"
  B=$WEB/libs/$name
  rm -rf "$B"
  ( "$fn" )
  echo "$key" > "$stamp"
}

one zlib build_zlib zlib_
one libpng build_libpng libpng1.6_
one libjpeg build_libjpeg libjpeg-turbo_
one freetype build_freetype freetype_
one sdl2 build_sdl2 libsdl2_
one allegro build_allegro allegro5
