"""Which of several texts a rectangle of a screenshot shows.

  tekst.py SHOT X Y W H R,G,B FONT SIZE CANDIDATE...

The pixels near colour (R, G, B) in the rectangle are compared, ink box to
ink box, with each candidate drawn by ImageMagick in FONT at SIZE pixels per
em (as the game's fonts are loaded); prints the candidate that differs least,
or an empty line when the area holds no ink of that colour or when even the
nearest candidate differs in more pixels than half the ink.
Both renderings come from FreeType, so the same text matches closely and
another text (another digit, another word) clearly does not. With
TEKST_CACHE set to a folder, each candidate's rendering is kept there by the
font's content, the size and the text, as a script reads the same
candidates many times.
"""
import hashlib
import os
import subprocess
import sys


def pgm(args):
    out = subprocess.run(["convert", *args, "-depth", "8", "pgm:-"], capture_output=True, check=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while out[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not out[end:end + 1].isspace():
            end += 1
        fields.append(out[pos:end])
        pos = end
    w, h = int(fields[1]), int(fields[2])
    data = out[pos + 1:pos + 1 + w * h]
    return [[data[y * w + x] > 127 for x in range(w)] for y in range(h)]


def ink_box(m):
    pts = [(x, y) for y, row in enumerate(m) for x, v in enumerate(row) if v]
    if not pts:
        return []
    x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
    y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
    return [row[x0:x1 + 1] for row in m[y0:y1 + 1]]


def difference(a, b):
    if not a or not b:
        return 10 ** 9 if a or b else 0
    best = None
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            d = 0
            for y in range(-1, max(len(a), len(b)) + 1):
                for x in range(-1, max(len(a[0]), len(b[0])) + 1):
                    va = 0 <= y < len(a) and 0 <= x < len(a[0]) and a[y][x]
                    yb, xb = y + dy, x + dx
                    vb = 0 <= yb < len(b) and 0 <= xb < len(b[0]) and b[yb][xb]
                    d += va != vb
            best = d if best is None else min(best, d)
    return best


def rendering(font, size, text):
    """The ink box of a candidate as ImageMagick draws it, from the cache when
    it holds it."""
    cache = os.environ.get("TEKST_CACHE")
    path = None
    if cache:
        with open(font, "rb") as f:
            key = hashlib.sha1(f.read() + f"\0{size}\0{text}".encode()).hexdigest()
        path = os.path.join(cache, key)
        try:
            with open(path) as f:
                return [[v == "1" for v in row] for row in f.read().split()]
        except OSError:
            pass
    m = ink_box(pgm(["-background", "black", "-fill", "white", "-font", font, "-pointsize", size,
                     "-density", "72", f"label:{text}", "-colorspace", "gray", "-threshold", "50%"]))
    if path:
        os.makedirs(cache, exist_ok=True)
        with open(path + ".tmp", "w") as f:
            f.write("\n".join("".join("1" if v else "0" for v in row) for row in m) + "\n")
        os.replace(path + ".tmp", path)
    return m


def main():
    shot, x, y, w, h, colour, font, size, *candidates = sys.argv[1:]
    screen = ink_box(pgm([shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-fuzz", "20%", "-fill", "rgb(255,0,255)",
                          "-opaque", f"rgb({colour})", "-fuzz", "0", "-fill", "black", "+opaque", "rgb(255,0,255)",
                          "-fill", "white", "-opaque", "rgb(255,0,255)", "-colorspace", "gray"]))
    if not screen:
        # No ink of that colour: no text, whatever the candidates.
        print("no ink of the colour in the area", file=sys.stderr)
        print("")
        return
    scores = []
    for c in candidates:
        scores.append((difference(screen, rendering(font, size, c)), c))
    scores.sort()
    ink = sum(map(sum, screen))
    print(" ".join(f"{c}={s}" for s, c in scores), f"(ink {ink})", file=sys.stderr)
    # A text that is none of the candidates matches none of them well: more
    # differing pixels than half its ink reads as no text.
    print(scores[0][1] if scores[0][0] <= ink / 2 else "")


main()
