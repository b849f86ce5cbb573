#!/usr/bin/env bash
# The Debian packages: built from a copy of the tree (or taken from DEB_DIR,
# as make deb-test does), lintian finds no error or warning, each package
# holds the intended files and no maintainer scripts, and the packages
# unpacked into a scratch root start from the launcher in usr/games, show the
# menu and end with Escape; without the data package, the media or a display
# the launcher ends with status 1 and a message.
# The game under test is the packaged one, started through its launcher.
: "${TREZALIA:=packaged}"
source "${SRC:=$(pwd)}/tests/lib/e2e.sh"
for t in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate man; do
  command -v $t >/dev/null || { echo "skip: $t missing (tools/install-deps.sh deb)" >&2; exit 77; }
done

if [ -z "${DEB_DIR:-}" ]; then
  DEB_DIR=$E2E_TMP/deb
  bash "$SRC/tools/deb.sh" "$DEB_DIR" >/dev/null || fail "building the packages failed"
fi
version=$(cd "$SRC" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
GAME_DEB=$DEB_DIR/trezalia_${version}_$arch.deb
DATA_DEB=$DEB_DIR/trezalia-data_${version}_all.deb
CHANGES=$DEB_DIR/trezalia_${version}_$arch.changes
for f in "$GAME_DEB" "$DATA_DEB" "$CHANGES"; do [ -f "$f" ] || fail "no $f (make deb)"; done

# 1. lintian on everything built (source, binaries, debug symbols); the
#    remarks (I:, P:) are listed, errors and warnings fail.
# (--fail-on warning would also fail on the warnings overridden and shown.)
lintian -I --pedantic --show-overrides "$CHANGES" >"$E2E_TMP/lintian" 2>&1 &&
  ! grep -q '^[EW]:' "$E2E_TMP/lintian" || fail "lintian: $(grep -v '^running with root' "$E2E_TMP/lintian")"
echo "lintian: no errors or warnings; $(grep -c '^I:' "$E2E_TMP/lintian") remarks (I:)," \
  "$(grep -c '^P:' "$E2E_TMP/lintian") pedantic (P:), $(grep -c '^O:' "$E2E_TMP/lintian") overridden (O:, reasons in debian/*.lintian-overrides)"
grep '^[IP]:' "$E2E_TMP/lintian"

# 2. Fields and file lists.
field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$DATA_DEB" Architecture)" = all ] || fail "trezalia-data is not Architecture: all"
[ "$(field "$DATA_DEB" Multi-Arch)" = foreign ] || fail "trezalia-data is not Multi-Arch: foreign"
field "$GAME_DEB" Depends | grep -qF "trezalia-data (= $version)" || fail "trezalia does not depend on trezalia-data (= $version)"
for deb in "$GAME_DEB" "$DATA_DEB"; do
  scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -vxE '|control|md5sums')
  [ -z "$scripts" ] || fail "$(basename "$deb") has maintainer scripts or conffiles: $scripts"
done
files() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./||' | grep -v -e '/$' -e '^$' | sort; }
{
  cat <<'EOF'
usr/games/trezalia
usr/libexec/trezalia/trezalia
usr/share/applications/pl.trezalia.Trezalia.desktop
usr/share/doc/trezalia/CREDITS.md.gz
usr/share/doc/trezalia/README.md.gz
usr/share/doc/trezalia/changelog.gz
usr/share/doc/trezalia/copyright
usr/share/icons/hicolor/scalable/apps/trezalia.svg
usr/share/man/man6/trezalia.6.gz
usr/share/man/pl/man6/trezalia.6.gz
usr/share/metainfo/pl.trezalia.Trezalia.metainfo.xml
EOF
  for s in 16 22 24 32 48 64 128 256; do echo "usr/share/icons/hicolor/${s}x$s/apps/trezalia.png"; done
} | sort >"$E2E_TMP/want.game"
files "$GAME_DEB" >"$E2E_TMP/got.game"
diff "$E2E_TMP/want.game" "$E2E_TMP/got.game" >"$E2E_TMP/diff" || fail "trezalia's files (< intended, > packaged): $(cat "$E2E_TMP/diff")"
{
  (cd "$SRC" && find media -type f) | sed 's|^|usr/share/games/trezalia/|'
  printf '%s\n' usr/share/doc/trezalia-data/changelog.gz usr/share/doc/trezalia-data/copyright \
    usr/share/lintian/overrides/trezalia-data
} | LC_ALL=C sort >"$E2E_TMP/want.data"
files "$DATA_DEB" | LC_ALL=C sort >"$E2E_TMP/got.data"
diff "$E2E_TMP/want.data" "$E2E_TMP/got.data" >"$E2E_TMP/diff" || fail "trezalia-data's files (< intended, > packaged): $(cat "$E2E_TMP/diff")"

# 3. Unpacked into a scratch root: the media as in the tree, the metadata
#    valid where it is installed, the manual pages formatting cleanly.
ROOT=$E2E_TMP/root
mkdir -p "$ROOT"
dpkg-deb -x "$GAME_DEB" "$ROOT" && dpkg-deb -x "$DATA_DEB" "$ROOT" || fail "dpkg-deb -x failed"
diff -r "$SRC/media" "$ROOT/usr/share/games/trezalia/media" >/dev/null || fail "packaged media differ from media/"
appstreamcli validate-tree --no-net --no-color "$ROOT" >"$E2E_TMP/as" 2>&1 || fail "appstreamcli validate-tree: $(cat "$E2E_TMP/as")"
grep -q '^[EWI]:' "$E2E_TMP/as" && fail "appstreamcli validate-tree: $(cat "$E2E_TMP/as")"
desktop-file-validate "$ROOT/usr/share/applications/pl.trezalia.Trezalia.desktop" >"$E2E_TMP/dfv" 2>&1 &&
  [ ! -s "$E2E_TMP/dfv" ] || fail "desktop-file-validate: $(cat "$E2E_TMP/dfv")"
for page in man6/trezalia.6.gz pl/man6/trezalia.6.gz; do
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$ROOT/usr/share/man/$page" >/dev/null 2>"$E2E_TMP/man"
  [ ! -s "$E2E_TMP/man" ] || fail "$page: $(cat "$E2E_TMP/man")"
done

# 4. The launcher, started from /, shows the menu; Escape ends it with 0,
#    nothing on standard output and no message of the game's own.
start_x
WORK=$ROOT/usr/share/games/trezalia
start_command "$ROOT/usr/games/trezalia" /
move 5 760
wait_menu
key Escape
s=$(game_status)
[ "$s" = 0 ] || fail "Escape: exit status $s; $(game_stderr)"
[ -s "$E2E_TMP/out" ] && fail "standard output: $(game_stdout)"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"

# 5. Status 1 and a message: no data package, a media file missing, no display.
# name | what is taken away | the message on standard error
cases=(
"without trezalia-data|rm -rf usr/share/games|trezalia: no data folder"
"without a sound cue|rm usr/share/games/trezalia/media/s2.wav|trezalia: media/s2.wav"
"without a display|unset DISPLAY|trezalia: DISPLAY is not set"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name change want <<<"$c"
  R=$E2E_TMP/case
  rm -rf "$R"
  cp -a "$ROOT" "$R"
  (cd "$R" && eval "$change" && cd / && exec "$R/usr/games/trezalia") >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  s=$?
  [ "$s" = 1 ] || fail "$name: exit status $s, expected 1; $(cat "$E2E_TMP/err")"
  grep -qF "$want" "$E2E_TMP/err" || fail "$name: standard error lacks \"$want\": $(cat "$E2E_TMP/err")"
  [ -s "$E2E_TMP/out" ] && fail "$name: standard output: $(cat "$E2E_TMP/out")"
done
echo "deb: ok"
