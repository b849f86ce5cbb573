#!/usr/bin/env bash
# The Windows build: the static libraries (build-libs.sh), the game as one
# trezalia.exe, then OUT/Trezalia-<version>-windows.zip (the folder Trezalia/
# with trezalia.exe, media/ and CZYTAJ.txt) and OUT/Trezalia-<version>-setup.exe
# (NSIS). Usage: build.sh OUT
set -euo pipefail
SRC=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$(mkdir -p "$1" && cd "$1" && pwd)
JOBS=${JOBS:-2}
MINGW=x86_64-w64-mingw32
version=$(sed -n '1s/^[^(]*(\([0-9.]*\).*/\1/p' "$SRC/debian/changelog")

"$SRC/tools/windows/build-libs.sh" "$OUT"

cmake -S "$SRC" -B "$OUT/game" -DCMAKE_TOOLCHAIN_FILE="$SRC/tools/windows/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTREZALIA_WIN_PREFIX="$OUT/prefix" --no-warn-unused-cli >/dev/null
cmake --build "$OUT/game" -j"$JOBS" --target trezalia

# The folder as shipped, CZYTAJ.txt with Windows' line ends.
dir=$OUT/Trezalia
rm -rf "$dir"
mkdir -p "$dir"
$MINGW-strip -o "$dir/trezalia.exe" "$OUT/game/trezalia.exe"
cp -r "$SRC/media" "$dir/media"
sed 's/$/\r/' "$SRC/tools/windows/CZYTAJ.txt" > "$dir/CZYTAJ.txt"
# Nothing but Windows' own DLLs may be needed.
own=$($MINGW-objdump -p "$dir/trezalia.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
for d in $own; do
  case $d in
    kernel32.dll|user32.dll|gdi32.dll|comdlg32.dll|ole32.dll|oleaut32.dll|winmm.dll|psapi.dll|\
    shlwapi.dll|shell32.dll|opengl32.dll|glu32.dll|gdiplus.dll|dsound.dll|msvcrt.dll|advapi32.dll|\
    api-ms-win-*|ws2_32.dll|winhttp.dll|imm32.dll|version.dll|dinput8.dll|d3d9.dll|xinput*.dll|uuid.dll) ;;
    *) echo "windows: trezalia.exe needs $d, which Windows does not have" >&2; exit 1 ;;
  esac
done

zip=$OUT/Trezalia-$version-windows.zip
rm -f "$zip"
(cd "$OUT" && zip -qr -9 -X "$zip" Trezalia)

# The uninstaller's list: every media file and folder the setup puts there,
# deepest first, so files the player added are never removed.
unlist=$OUT/odinstaluj-media.nsh
{
  (cd "$dir" && find media -type f | LC_ALL=C sort) | sed 's|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  (cd "$dir" && find media -type d | LC_ALL=C sort -r) | sed 's|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
} > "$unlist"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DGAME="$dir" -DICON="$OUT/game/trezalia.ico" \
  -DUNLIST="$unlist" -DOUTFILE="$OUT/Trezalia-$version-setup.exe" "$SRC/tools/windows/trezalia.nsi"
ls -l "$dir/trezalia.exe" "$zip" "$OUT/Trezalia-$version-setup.exe" | awk '{print $5, $NF}'
