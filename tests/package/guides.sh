#!/usr/bin/env bash
# The README and the guides behind it: the README stays a short front door
# with the two commands of a fresh machine and a link to each guide, every
# link and picture of README.md and docs/*.md leads to a file of the tree
# and every #anchor to a heading of its file (as GitHub makes them), and
# the guides the manual pages name are there.
set -uo pipefail
cd "${SRC:-$(dirname "$0")/../..}"
command -v python3 >/dev/null || { echo "FAIL: python3 missing (make test installs it)" >&2; exit 1; }
python3 - <<'EOF'
import glob, os, re, sys

problems = []
readme = open('README.md', encoding='utf-8').read()
lines = readme.count('\n')
if lines > 200:
    problems.append(f'README.md has {lines} lines, more than 200: the details belong in docs/')
for command in ('make run', 'make test'):
    if not re.search(rf'^{command}\b', readme, re.M):
        problems.append(f'README.md lacks the line "{command}" of a fresh machine')
for guide in ('docs/nauczyciel.md', 'docs/teacher.md', 'docs/it.md', 'docs/developer.md'):
    if f']({guide}' not in readme:
        problems.append(f'README.md does not link {guide}')


def slug(heading):
    heading = re.sub(r'[^\w\- ]', '', heading.strip().lower())
    return heading.replace(' ', '-')


def without_blocks(text):
    return re.sub(r'^```.*?^```', '', text, flags=re.S | re.M)


def without_code(text):
    return re.sub(r'`[^`\n]*`', '', without_blocks(text))


files = ['README.md'] + sorted(glob.glob('docs/*.md'))
anchors = {}
for f in files:
    text = without_blocks(open(f, encoding='utf-8').read())
    anchors[f] = {slug(h) for h in re.findall(r'^#+ (.*)$', text, re.M)}
for f in files:
    text = without_code(open(f, encoding='utf-8').read())
    for target in re.findall(r'\]\(([^)\s]+)\)|src="([^"]+)"', text):
        target = target[0] or target[1]
        if re.match(r'[a-z]+:', target):
            continue
        path, _, anchor = target.partition('#')
        where = os.path.normpath(os.path.join(os.path.dirname(f), path)) if path else f
        if not os.path.exists(where):
            problems.append(f'{f}: the link {target} leads to no file')
        elif anchor and where in anchors and anchor not in anchors[where]:
            problems.append(f'{f}: the link {target}: {where} has no heading #{anchor}')

for page in ('docs/man/trezalia.6', 'docs/man/pl/trezalia.6'):
    for name in re.findall(r'\b([a-z]+\.md)\b', open(page, encoding='utf-8').read()):
        if name != 'README.md' and not os.path.exists(os.path.join('docs', name)):
            problems.append(f'{page} names {name}, which docs/ lacks')

for p in problems:
    print('FAIL:', p, file=sys.stderr)
if problems:
    sys.exit(1)
print(f'guides: {len(files)} files, every link and anchor leads somewhere; README.md {lines} lines')
EOF
