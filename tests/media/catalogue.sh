#!/usr/bin/env bash
# The flag catalogue in media/: name lists, flag pictures, globes, closing
# picture. Checks the shipped files, then checks that each kind of damage in a
# table of broken copies is caught.
set -uo pipefail
cd "${SRC:-$(dirname "$0")/../..}"
# A missing tool is a failure: make test installs them (tools/install-deps.sh test).
command -v convert >/dev/null || { echo "FAIL: catalogue: ImageMagick missing" >&2; exit 1; }
/usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "FAIL: catalogue: Python's PIL missing (python3-pil)" >&2; exit 1; }
command -v node >/dev/null || { echo "FAIL: catalogue: node missing (Debian's nodejs)" >&2; exit 1; }

# check DIR: prints one line per fault on stderr; fails when there is any.
check() { /usr/bin/python3 tests/media/catalogue.py "$1"; }

fail=0
echo "checking media/" >&2
if check media; then echo "ok: media/ meets the catalogue contract"; else echo "FAIL: media/" >&2; fail=1; fi

# Gallery order: Polish alphabetical order of the display names (node with
# ICU's Polish data, as Debian's nodejs has).
if ! node --input-type=module - <<'EOF'
import fs from 'node:fs';
import { displayName } from './tools/catalogue/countries.mjs';
const col = new Intl.Collator('pl', { sensitivity: 'base' });
if (col.compare('Łotwa', 'Luksemburg') <= 0 || col.compare('Śląsk', 'Szwecja') <= 0) {
  console.error('  node has no Polish collation (needs full ICU data)'); process.exit(1);
}
let bad = 0;
for (let c = 1; c <= 6; c++) {
  const names = fs.readFileSync(`media/n${c}.txt`, 'utf8').split('\n').filter(Boolean);
  for (let i = 1; i < names.length; i++)
    if (col.compare(displayName(names[i - 1]), displayName(names[i])) > 0) {
      console.error(`  n${c}.txt: '${names[i - 1]}' before '${names[i]}' breaks Polish order`); bad = 1;
    }
}
process.exit(bad);
EOF
then echo "FAIL: gallery order" >&2; fail=1; else echo "ok: galleries in Polish order"; fi

# The country names in the other languages: every flag of the quiz's list
# named once, no two flags under one name, sorted by the language's
# collation, and what tools/catalogue/names.mjs makes of CLDR's names.
if ! node --input-type=module - <<'EOF'
import fs from 'node:fs';
import { LANGUAGES, namesFile } from './tools/catalogue/names.mjs';
const keys = fs.readFileSync('media/wn.txt', 'utf8').split('\n').filter(Boolean);
let bad = 0;
const no = (m) => { console.error('  ' + m); bad = 1; };
for (const lang of LANGUAGES) {
  const file = `media/nazwy_${lang}.txt`, text = fs.readFileSync(file, 'utf8');
  const rows = text.split('\n').filter(Boolean).map((l) => l.split('\t'));
  const byKey = new Map(), byName = new Map();
  rows.forEach(([key, name, more], i) => {
    if (!name || more !== undefined || !name.trim()) no(`${file}:${i + 1}: not "list name<tab>name"`);
    if (byKey.has(key)) no(`${file}: ${key} named twice`);
    if (byName.has(name)) no(`${file}: ${byName.get(name)} and ${key} both named ${name}`);
    byKey.set(key, name); byName.set(name, key);
  });
  for (const k of keys) if (!byKey.has(k)) no(`${file}: no name for ${k}`);
  for (const k of byKey.keys()) if (!keys.includes(k)) no(`${file}: ${k} is not in wn.txt`);
  const col = new Intl.Collator(lang, { sensitivity: 'base' });
  for (let i = 1; i < rows.length; i++)
    if (col.compare(rows[i - 1][1], rows[i][1]) > 0) no(`${file}: '${rows[i - 1][1]}' before '${rows[i][1]}' breaks the order`);
  if (!bad && text !== namesFile(lang)) no(`${file} is not what tools/catalogue/names.mjs gives (run make media)`);
}
process.exit(bad);
EOF
then echo "FAIL: names in other languages" >&2; fail=1; else echo "ok: names in Ukrainian and English"; fi

# The headers the generator writes into src/ (the catalogue's year for the
# information page, the display names) are the ones countries.mjs gives.
for h in $(node --input-type=module -e 'import { HEADERS } from "./tools/catalogue/headers.mjs"; console.log(Object.keys(HEADERS).join(" "))'); do
  if node --input-type=module -e '
    import fs from "node:fs"; import { HEADERS } from "./tools/catalogue/headers.mjs";
    process.exit(fs.readFileSync(process.argv[1], "utf8") === HEADERS[process.argv[1]]() ? 0 : 1)' "$h"; then
    echo "ok: $h is current with tools/catalogue/countries.mjs"
  else
    echo "FAIL: $h is not what tools/catalogue/countries.mjs gives (run make media)" >&2; fail=1
  fi
done

# Each kind of damage must be caught.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cases=(
  "stretched large flag|convert M/gfx/Polska.png -resize 550x307! M/gfx/Polska.png|gfx/Polska.png: 550x307, not"
  "small flag over its box|convert M/gf/Czechy.png -resize 100x66! M/gf/Czechy.png|gf/Czechy.png: 100x66, not"
  "small flag short of its box|convert M/gf/Kenia.png -resize 80x53! M/gf/Kenia.png|gf/Kenia.png: 80x53, not"
  "missing large flag|rm M/gfx/Niue.png|wn: no large flag for: Niue,"
  "missing small flag|rm M/gf/Peru.png|no small flag for: Peru,"
  "duplicate in a list|echo Polska >>M/n1.txt|n1.txt: duplicates: Polska,"
  "country in two galleries|echo Polska >>M/n6.txt|in more than one gallery: Polska,"
  "CR LF line ends|sed -i 's/\$/\r/' M/n2.txt|n2.txt: CR in line ends"
  "empty line|sed -i '3s/^/\\n/' M/n3.txt|n3.txt: empty line"
  "a name shown with a full stop|sed -i 's/^Kuba\$/Kuba./' M/n3.txt M/wn.txt && mv M/gf/Kuba.png M/gf/Kuba..png && mv M/gfx/Kuba.png M/gfx/Kuba..png|n3.txt: 'Kuba.' is shown as 'Kuba.', ending in a full stop"
  "trailing blank|sed -i 's/^Kuba\$/Kuba /' M/n3.txt|n3.txt: blank at a line's start or end"
  "no final newline|printf %s \"\$(cat M/n4.txt)\" >M/n4.txt|n4.txt: no final newline"
  "quiz list one short|sed -i '\$d' M/wn.txt|wn.txt: 199 lines, not 200"
  "quiz list with a repeat|sed -i '\$d' M/wn.txt && echo Polska >>M/wn.txt|wn.txt: 199 different names, not 200"
  "list over its cells|for i in \$(seq 1 10); do echo Extra\$i >>M/n4.txt; done|n4.txt: more names than 14 cells"
  "quiz-only small picture missing|rm M/gf/Niue.png|gf/Niue.png: small picture of a quiz-only country missing"
  "quiz-only small picture over its box|convert 'M/gf/Sahara Zachodnia.png' -resize 96x48! 'M/gf/Sahara Zachodnia.png'|gf/Sahara Zachodnia.png: 96x48, not"
  "quiz-only country in a gallery|echo Niue >>M/n6.txt|quiz-only 'Niue' in a gallery list"
  "the old name Niderlandy|sed -i 's/^Holandia\$/Niderlandy/' M/n1.txt M/wn.txt|the name Niderlandy is back"
  "Honduras in the old dark blue|convert M/gfx/Honduras.png -fuzz 20% -fill '#0073CF' -opaque '#00BCE4' M/gfx/Honduras.png|gfx/Honduras.png: band pixel"
  "globe with opaque corners|convert M/k1.png -alpha off M/k1.png|k1.png: corners not transparent"
  "globe with a black pixel|convert M/k2.png -fill black -draw 'point 150,150' M/k2.png|k2.png: visible pixels of pure black"
  "tall closing picture|convert M/ee.png -resize 200x230! M/ee.png|ee.png: 200x230 reaches the grade text"
)
# Each damage must be caught, and for its own fault.
for row in "${cases[@]}"; do
  IFS='|' read -r what cmd want <<<"$row"
  rm -rf "$tmp/m" && cp -r media "$tmp/m"
  (cd "$tmp" && eval "${cmd//M\//m/}")
  if out=$(check "$tmp/m" 2>&1); then
    echo "FAIL: not caught: $what" >&2; fail=1
  elif ! grep -qF -- "$want" <<<"$out"; then
    echo "FAIL: $what: caught, but not as '$want':" >&2; echo "$out" >&2; fail=1
  else
    echo "ok: caught: $what"
  fi
done

exit $fail
