"""Which of several texts a rectangle of a screenshot shows.

  tekst.py SHOT X Y W H R,G,B FONT SIZE CANDIDATE...

The pixels near colour (R, G, B) in the rectangle (as ImageMagick's -fuzz
20% takes them: the squared differences of the components sum to at most
3 x 51 x 51) are compared, ink box to ink box, with each candidate drawn by
ImageMagick in FONT at SIZE pixels per em (as the game's fonts are loaded);
prints the candidate that differs least, or an empty line when the area holds
no ink of that colour or when even the nearest candidate differs in more
pixels than half the ink.
Both renderings come from FreeType, so the same text matches closely and
another text (another digit, another word) clearly does not. Each
candidate's rendering is kept for the process and, with TEKST_CACHE set to a
folder, there, by the font's content, the size and the text, as scripts read
the same candidates many times. The screen reader (tests/lib/ekran.py) asks
read() the same on the pictures it holds.
"""
import hashlib
import os
import subprocess
import sys

import numpy as np
from PIL import Image

FUZZ2 = 3 * 51 * 51  # ImageMagick's -fuzz 20% on 8-bit components
rendered = {}


def ink_box(m):
    ys, xs = np.nonzero(m)
    if len(ys) == 0:
        return None
    return m[ys.min():ys.max() + 1, xs.min():xs.max() + 1]


def difference(a, b):
    """Pixels that differ between two ink boxes laid top left on top left,
    over both boxes and a pixel around them, at the best of the nine shifts
    of one pixel."""
    if a is None or b is None:
        return 10 ** 9 if a is not None or b is not None else 0
    hm, wm = max(a.shape[0], b.shape[0]), max(a.shape[1], b.shape[1])
    pa = np.zeros((hm + 2, wm + 2), bool)
    pa[1:1 + a.shape[0], 1:1 + a.shape[1]] = a
    pb = np.zeros((hm + 4, wm + 4), bool)
    pb[2:2 + b.shape[0], 2:2 + b.shape[1]] = b
    return min(int((pa != pb[1 + dy:3 + dy + hm, 1 + dx:3 + dx + wm]).sum())
               for dy in (-1, 0, 1) for dx in (-1, 0, 1))


def rendering(font, size, text):
    """The ink box of a candidate as ImageMagick draws it."""
    with open(font, "rb") as f:
        key = hashlib.sha1(f.read() + f"\0{size}\0{text}".encode()).hexdigest()
    if key in rendered:
        return rendered[key]
    cache = os.environ.get("TEKST_CACHE")
    path = os.path.join(cache, key) if cache else None
    m = None
    if path:
        try:
            with open(path) as f:
                rows = f.read().split()
            m = np.array([[v == "1" for v in row] for row in rows], bool) if rows else None
        except OSError:
            pass
    if m is None:
        out = subprocess.run(["convert", "-background", "black", "-fill", "white", "-font", font, "-pointsize",
                              str(size), "-density", "72", f"label:{text}", "-colorspace", "gray",
                              "-threshold", "50%", "-depth", "8", "pgm:-"], capture_output=True, check=True).stdout
        m = ink_box(pgm(out))
        if path:
            os.makedirs(cache, exist_ok=True)
            tmp = f"{path}.{os.getpid()}"
            with open(tmp, "w") as f:
                if m is not None:
                    f.write("\n".join("".join("1" if v else "0" for v in row) for row in m) + "\n")
            os.replace(tmp, path)
    rendered[key] = m
    return m


def pgm(out):
    """The pixels above half grey of a binary PGM."""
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
    return np.frombuffer(out[pos + 1:pos + 1 + w * h], np.uint8).reshape(h, w) > 127


def read(pic, x, y, w, h, colour, font, size, candidates):
    """The candidate the area of pic (an RGB array) shows, "" for none, and
    a line of the scores."""
    x, y, w, h = int(x), int(y), int(w), int(h)
    a = pic[y:y + h, x:x + w].astype(np.int32)
    c = np.array([int(v) for v in colour.split(",")], np.int32)
    ink = (((a - c) ** 2).sum(axis=2) <= FUZZ2) | np.all(a == (255, 0, 255), axis=2)
    screen = ink_box(ink)
    if screen is None:
        # No ink of that colour: no text, whatever the candidates.
        return "", "no ink of the colour in the area"
    scores = sorted((difference(screen, rendering(font, size, t)), t) for t in candidates)
    n = int(screen.sum())
    # A text that is none of the candidates matches none of them well: more
    # differing pixels than half its ink reads as no text.
    return (scores[0][1] if scores[0][0] <= n / 2 else "",
            " ".join(f"{t}={s}" for s, t in scores) + f" (ink {n})")


def main():
    shot, x, y, w, h, colour, font, size, *candidates = sys.argv[1:]
    text, scores = read(np.asarray(Image.open(shot).convert("RGB")), x, y, w, h, colour, font, size, candidates)
    print(scores, file=sys.stderr)
    print(text)


if __name__ == "__main__":
    main()
