#!/usr/bin/env bash
# What the packages are made of, checked in the tree: the menu entry and the
# AppStream metadata validate, the screenshots they name exist, the version
# is the same in the Debian changelog, the metadata and both manual pages,
# the manual pages format without warnings, and debian/copyright gives every
# media file the licence media/CREDITS.md states.
set -uo pipefail
cd "${SRC:-$(dirname "$0")/../..}"
for t in appstreamcli desktop-file-validate dpkg-parsechangelog man identify python3; do
  command -v $t >/dev/null || { echo "FAIL: $t missing (make test installs it)" >&2; exit 1; }
done
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ID=pl.trezalia.Trezalia
META=tools/desktop/$ID.metainfo.xml
DESKTOP=tools/desktop/$ID.desktop

# 1. Validators: no errors, warnings or remarks.
appstreamcli validate --no-net --no-color "$META" >"$tmp/as" 2>&1 || fail "appstreamcli: $(cat "$tmp/as")"
grep -q '^[EWI]:' "$tmp/as" && fail "appstreamcli: $(cat "$tmp/as")"
desktop-file-validate "$DESKTOP" >"$tmp/dfv" 2>&1 && [ ! -s "$tmp/dfv" ] || fail "desktop-file-validate: $(cat "$tmp/dfv")"

# 2. The metadata's launcher, screenshots (made by make screenshots, with the
#    size they are said to have) and release.
python3 - "$META" >"$tmp/meta" <<'EOF' || fail "metainfo: $(cat "$tmp/meta")"
import sys, xml.etree.ElementTree as ET
c = ET.parse(sys.argv[1]).getroot()
print("launchable", c.find("launchable").text)
for s in c.iter("screenshot"):
    img = s.find("image")
    caps = {x.get("{http://www.w3.org/XML/1998/namespace}lang", "en") for x in s.findall("caption")}
    if caps != {"en", "pl", "uk"}:
        sys.exit(f"{img.text}: captions in {sorted(caps)}, want en, pl and uk")
    print("shot", img.text.rsplit("/", 1)[1], img.get("width") + "x" + img.get("height"))
print("release", c.find("releases/release").get("version"), c.find("releases/release").get("date"))
EOF
read -r _ launchable < <(grep '^launchable' "$tmp/meta")
[ -f "tools/desktop/$launchable" ] || fail "metainfo launches $launchable, which is not in tools/desktop"
grep -q '^shot' "$tmp/meta" || fail "metainfo has no screenshots"
while read -r _ name size; do
  [ "$(identify -format '%wx%h' "docs/screenshots/$name" 2>/dev/null)" = "$size" ] ||
    fail "screenshot $name: not a $size picture in docs/screenshots"
done < <(grep '^shot' "$tmp/meta")

# 3. One version and date everywhere.
version=$(dpkg-parsechangelog -S Version)
day=$(date -u -d "$(dpkg-parsechangelog -S Date)" +%F)
read -r _ rel_version rel_date < <(grep '^release' "$tmp/meta")
[ "$rel_version $rel_date" = "$version $day" ] ||
  fail "metainfo's newest release is $rel_version of $rel_date, debian/changelog's $version of $day"
for page in docs/man/trezalia.6 docs/man/pl/trezalia.6; do
  grep -q "^\.TH TREZALIA 6 [0-9-]* \"Trezalia $version\"" "$page" || fail "$page: .TH does not name Trezalia $version"
done

# 4. Manual pages: format cleanly (as lintian runs man) and name the keys,
#    the data folder and both exit statuses.
for page in docs/man/trezalia.6 docs/man/pl/trezalia.6; do
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$tmp/man"
  [ ! -s "$tmp/man" ] || fail "$page: $(cat "$tmp/man")"
  for word in '^\.B Escape$' '^\.B F11$' '/usr/share/games/trezalia' '^\.B 0$' '^\.B 1$'; do
    grep -q "$word" "$page" || fail "$page lacks $word"
  done
done

# 5. Credits and copyright: media/CREDITS.md is the credit parts put together,
#    and debian/copyright gives each file the licence the credits state.
diff <(bash tools/media/credits.sh) media/CREDITS.md >"$tmp/credits" || fail "media/CREDITS.md is stale (tools/gen-media.sh writes it): $(cat "$tmp/credits")"
python3 - <<'EOF' || exit 1
import fnmatch, os, re, sys

def paragraphs(text):
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, key = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and key:
                fields[key] += "\n" + line.strip()
            else:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        yield fields

paras = list(paragraphs(open("debian/copyright", encoding="utf-8").read()))
files = [(p["Files"].split(), p["License"].splitlines()[0]) for p in paras if "Files" in p]
texts = {p["License"].splitlines()[0] for p in paras if "Files" not in p and "License" in p}
bad = []
for _, lic in files:
    for name in re.split(r" and | or ", lic):
        if name not in texts:
            bad.append(f"licence {name} has no paragraph with its text")

def licence(path):
    found = None
    for patterns, lic in files:
        if any(fnmatch.fnmatchcase(path, p) for p in patterns):
            found = (patterns, lic)
    return found

# file | licence media/CREDITS.md states for it
table = """
media/arial.ttf | OFL-1.1
media/arialbd.ttf | OFL-1.1
media/palab.ttf | GUST-Font-License
media/szeryf.ttf | OFL-1.1
media/gf/Albania.png | public-domain
media/gfx/Wyspy Świętego Tomasza i Książęca..png | public-domain
media/gf/Syria.png | public-domain
media/gfx/Kirgistan.png | public-domain
media/k4.png | Expat and public-domain
media/ee.png | Expat
media/tlo.jpg | Expat
media/el.png | Expat
media/s3.wav | Expat
src/app/menu.cpp | Expat
tools/desktop/pl.trezalia.Trezalia.metainfo.xml | CC0-1.0
"""
for row in table.strip().splitlines():
    path, want = (x.strip() for x in row.split("|"))
    if not os.path.exists(path):
        bad.append(f"{path}: no such file (table out of date)")
        continue
    got = licence(path)
    if not got or got[1] != want:
        bad.append(f"{path}: debian/copyright says {got and got[1]}, the credits {want}")

# Every picture, sound and font has a paragraph of its own, not just "*".
for top, _, names in os.walk("media"):
    for n in names:
        path = os.path.join(top, n)
        if n.rsplit(".", 1)[-1] in ("png", "jpg", "wav", "ttf", "otf"):
            got = licence(path)
            if not got or got[0] == ["*"]:
                bad.append(f"{path}: no paragraph of its own in debian/copyright")
if bad:
    sys.exit("FAIL: " + "\nFAIL: ".join(bad))
EOF
echo "package metadata: ok"
