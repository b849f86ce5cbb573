#!/usr/bin/env bash
# Regenerates media/: the shared pictures, sounds and fonts, then the flag
# catalogue (tools/catalogue/build.sh, when present), the look-alike flags
# (tools/media/podobne.py), then media/CREDITS.md,
# then a lossless squeeze of the shared PNGs. Installs its own Debian
# packages when they are missing. Run from anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/tools/install-deps.sh" media

mkdir -p "$root/media"
/usr/bin/python3 "$root/tools/media/gen_shared.py" "$root/media"

if [ -f "$root/tools/catalogue/build.sh" ]; then
  bash "$root/tools/catalogue/build.sh"
fi

# The look-alike flags, measured over the catalogue's large flags.
/usr/bin/python3 "$root/tools/media/podobne.py" "$root/media"

bash "$root/tools/media/credits.sh" > "$root/media/CREDITS.md"

for f in el.png tlo1.png tlo2.png; do
  optipng -quiet -o2 -strip all "$root/media/$f"
done

/usr/bin/python3 "$root/tools/media/check_shared.py" "$root/media"
/usr/bin/python3 "$root/tools/media/contrast.py" "$root/media" > /dev/null
echo "media/ regenerated" >&2
