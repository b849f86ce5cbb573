"""The catalogue's contract for a media folder, in one process.

  catalogue.py DIR

Prints one line per fault on standard error and exits 1 when there is any.
Name lists: UTF-8, LF line ends with a final one, no empty line, no blank at
a line's start or end, no slash or leading dot, no duplicate, no name shown
with a full stop at its end (the game's display names,
src/kraje/nazwy_wyswietlane.h). Galleries: no
more names than cells, both pictures for every name, each small picture the
largest size within its continent's box at its flag's source ratio
(tools/catalogue/ratios.tsv), no country in two galleries. Quiz list: 200
different names, every gallery name among them, each large picture within
550 x 307 at its ratio. The quiz-only countries, Holandia, Honduras's
turquoise, the globes (within 300 x 300, transparent corners, an opaque
coloured centre, no visible pure black: the learning mode takes black for
"no globe"), the closing picture's room and the folder's size.
"""
import os
import re
import sys

from PIL import Image, ImageChops

MANIFEST = "tools/catalogue/ratios.tsv"
# The game's display names: list name -> the name the player sees.
DISPLAY_NAMES = "src/kraje/nazwy_wyswietlane.h"
BOXES = {1: (96, 64), 2: (96, 64), 3: (145, 94), 4: (180, 120), 5: (92, 60), 6: (145, 94)}
CELLS = {1: 48, 2: 51, 3: 22, 4: 14, 5: 54, 6: 20}
# Quiz-only countries and the continent whose gallery box sizes their small
# picture (no gallery list holds them).
QUIZ_ONLY = [("Niue", 6), ("Sahara Zachodnia", 5)]
# Honduras's turquoise (since 2022), each component to within 16.
TURQUOISE = (0, 188, 228)


def lines_of(data):
    """The lines as grep and sort see them: the last one counts without its
    line break."""
    text = data.decode("utf-8", "replace")
    parts = text.split("\n")
    if parts and parts[-1] == "":
        parts.pop()
    return parts


def read_lines(path):
    try:
        with open(path, "rb") as f:
            return lines_of(f.read())
    except OSError:
        return None


def display_names():
    """The game's table of display names, as its header holds it."""
    with open(DISPLAY_NAMES, encoding="utf-8") as f:
        return dict(re.findall(r'^ *\{"([^"]*)", "([^"]*)"\},$', f.read(), re.M))


def check(m):
    faults = []
    fault = faults.append
    ratios = {}
    with open(MANIFEST, encoding="utf-8") as f:
        for line in f:
            a = line.rstrip("\n").split("\t")
            if len(a) >= 4 and not line.startswith("#"):
                ratios[a[0]] = (float(a[2]), float(a[3]))

    def fits(kind, folder, names, bw, bh):
        for n in names:
            p = f"{folder}/{n}.png"
            if not os.path.isfile(p):
                continue
            w, h = Image.open(p).size
            if n not in ratios:
                fault(f"no source ratio for '{n}'")
                continue
            sw, sh = ratios[n]
            if sw * bh >= sh * bw:
                ew, eh = bw, bw * sh / sw
            else:
                eh, ew = bh, bh * sw / sh
            if w > bw or h > bh or (w - ew) ** 2 > 1 or (h - eh) ** 2 > 1:
                fault(f"{kind}/{n}.png: {w}x{h}, not the {ew:.1f}x{eh:.1f} that fills {bw}x{bh} at its ratio")

    def missing(kind, names, folder):
        gone = [n for n in names if n != "" and not os.path.isfile(f"{m}/{folder}/{n}.png")]
        if gone:
            what = "small" if folder == "gf" else "large"
            fault(f"{kind}: no {what} flag for: {','.join(gone)},")

    # List format.
    shown_as = display_names()
    for name in ["n1", "n2", "n3", "n4", "n5", "n6", "wn"]:
        f = f"{m}/{name}.txt"
        if not os.path.isfile(f) or os.path.getsize(f) == 0:
            fault(f"{f}: missing or empty")
            continue
        with open(f, "rb") as fh:
            data = fh.read()
        try:
            data.decode("utf-8")
        except UnicodeDecodeError:
            fault(f"{f}: not UTF-8")
        lines = lines_of(data)
        if b"\r" in data:
            fault(f"{f}: CR in line ends")
        if not data.endswith(b"\n"):
            fault(f"{f}: no final newline")
        if "" in lines:
            fault(f"{f}: empty line")
        if any(l[:1] in (" ", "\t") or l[-1:] in (" ", "\t") for l in lines):
            fault(f"{f}: blank at a line's start or end")
        if any("/" in l or "\\" in l or l.startswith(".") for l in lines):
            fault(f"{f}: a name with a slash or a leading dot")
        dup = sorted({l for l in lines if lines.count(l) > 1})
        if dup:
            fault(f"{f}: duplicates: {','.join(dup)},")
        # A full stop may end a list name (it names the pictures and the kept
        # results) but never the name shown.
        for l in lines:
            shown = shown_as.get(l, l)
            if shown.endswith("."):
                fault(f"{name}.txt: '{l}' is shown as '{shown}', ending in a full stop")

    # Galleries: cells, one list per country, both pictures, box sizes, ratios.
    galleries = []
    for c in range(1, 7):
        f = f"{m}/n{c}.txt"
        if not os.path.isfile(f):
            continue
        with open(f, "rb") as fh:
            data = fh.read()
        if data.count(b"\n") > CELLS[c]:
            fault(f"{f}: more names than {CELLS[c]} cells")
        names = lines_of(data)
        galleries += names
        bw, bh = BOXES[c]
        missing(f"n{c}", names, "gf")
        missing(f"n{c}", names, "gfx")
        fits("gf", f"{m}/gf", [n for n in names if n != ""], bw, bh)
    dup = sorted({n for n in galleries if galleries.count(n) > 1})
    if dup:
        fault(f"in more than one gallery: {','.join(dup)},")

    # Quiz list: 200 different names, each with its large flag.
    quiz = read_lines(f"{m}/wn.txt")
    if quiz is not None:
        n = len({q for q in quiz if q != ""})
        if n != 200:
            fault(f"wn.txt: {n} different names, not 200")
        with open(f"{m}/wn.txt", "rb") as fh:
            n = fh.read().count(b"\n")
        if n != 200:
            fault(f"wn.txt: {n} lines, not 200")
        gone = sorted(set(galleries) - set(quiz) - {""})
        if gone:
            fault(f"gallery names missing from wn.txt: {','.join(gone)},")
        missing("wn", quiz, "gfx")
        fits("gfx", f"{m}/gfx", [q for q in quiz if q != ""], 550, 307)

    # Quiz-only countries: a small picture sized for their continent's box, in
    # the quiz list, in no gallery.
    for name, c in QUIZ_ONLY:
        if os.path.isfile(f"{m}/gf/{name}.png"):
            fits("gf", f"{m}/gf", [name], *BOXES[c])
        else:
            fault(f"gf/{name}.png: small picture of a quiz-only country missing")
        if quiz is None or name not in quiz:
            fault(f"wn.txt: quiz-only '{name}' missing")
        if name in galleries:
            fault(f"quiz-only '{name}' in a gallery list")

    # Names and flags the catalogue corrected: the Netherlands is "Holandia";
    # Honduras's bands are turquoise.
    if "Holandia" not in (read_lines(f"{m}/n1.txt") or []):
        fault("n1.txt: no Holandia")
    if "Niderlandy" in galleries + (quiz or []):
        fault("the name Niderlandy is back (Holandia)")
    for kind in ["gf", "gfx"]:
        p = f"{m}/{kind}/Honduras.png"
        if not os.path.isfile(p):
            continue
        im = Image.open(p).convert("RGBA")
        w, h = im.size
        for x, y in [(w // 2, 2), (3, h - 3)]:
            rgb = im.getpixel((x, y))[:3]
            if any((a - b) ** 2 > 16 ** 2 for a, b in zip(rgb, TURQUOISE)):
                fault(f"{kind}/Honduras.png: band pixel ({x},{y}) is rgb({' '.join(map(str, rgb))}), "
                      f"not Honduras's turquoise rgb({' '.join(map(str, TURQUOISE))})")

    # Globes: within 300x300, transparent corners, opaque non-black centre,
    # no visible pixel of pure black.
    for k in range(1, 7):
        p = f"{m}/k{k}.png"
        if not os.path.isfile(p):
            fault(f"k{k}.png missing")
            continue
        im = Image.open(p).convert("RGBA")
        w, h = im.size
        if w > 300 or h > 300:
            fault(f"k{k}.png: {w}x{h} exceeds 300x300")
        corners = [im.getpixel(c)[3] for c in [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]]
        if any(corners):
            fault(f"k{k}.png: corners not transparent ({' '.join(f'{a / 255:g}' for a in corners)})")
        r, g, b, a = im.getpixel((w // 2, h // 2))
        if a != 255 or r + g + b == 0:
            fault(f"k{k}.png: centre not opaque and coloured")
        r, g, b, a = im.split()
        black = ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v == 0 else 0)
        visible = a.point(lambda v: 255 if v > 0 else 0)
        if ImageChops.multiply(black, visible).getbbox() is not None:
            fault(f"k{k}.png: visible pixels of pure black")

    # Closing picture: centred on x 425 from y 305, inside the panel, above the grade at y 505.
    if os.path.isfile(f"{m}/ee.png"):
        w, h = Image.open(f"{m}/ee.png").size
        if w > 550 or 305 + h > 500:
            fault(f"ee.png: {w}x{h} reaches the grade text or leaves the panel")
    else:
        fault("ee.png missing")

    # All of media/ stays small.
    total = os.lstat(m).st_size
    for root, dirs, files in os.walk(m):
        for e in dirs + files:
            total += os.lstat(os.path.join(root, e)).st_size
    if total >= 10000000:
        fault("media/ is 10 MB or more")
    return faults


if __name__ == "__main__":
    found = check(sys.argv[1])
    for line in found:
        print("  " + line, file=sys.stderr)
    sys.exit(1 if found else 0)
