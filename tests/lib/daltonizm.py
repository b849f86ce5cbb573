#!/usr/bin/env python3
"""Whether a judged answer reads by shape to an eye that mixes red and green.

  daltonizm.py SHOT X Y_RIGHT Y_WRONG

The picture is run through Machado, Oliveira and Fernandes' (2009) simulation
of protanopia and deuteranopia at severity 1.0 (their matrices, applied to
linear RGB). In each simulated picture the marks centred on (X, Y_RIGHT) and
(X, Y_WRONG) are cut out by their contrast with the area's border, and told
apart by shape alone: a cross is the same mirrored left to right, a tick is
not. Prints one line per simulation; exits 1 unless the right answer's mark
reads as a tick and the wrong one's as a cross in both.
"""
import sys

import numpy as np
from PIL import Image

MACHADO = {
    "protanopia": [[0.152286, 1.052583, -0.204868],
                   [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968],
                     [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
}
HALF = 15  # the area looked at: 31 x 31 around a mark's centre


def linear(c):
    c = c / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def encoded(c):
    c = np.clip(c, 0.0, 1.0)
    return 255.0 * np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def simulate(rgb, m):
    return encoded(linear(rgb) @ np.array(m).T)


def mask(pic, x, y):
    a = pic[y - HALF:y + HALF + 1, x - HALF:x + HALF + 1]
    border = np.concatenate([a[0], a[-1], a[:, 0], a[:, -1]])
    d = np.linalg.norm(a - np.median(border, axis=0), axis=2)
    return d > 60


def shape(m):
    if m.sum() < 40:
        return "none"
    ys, xs = np.nonzero(m)
    box = m[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    mirrored = box[:, ::-1]
    iou = (box & mirrored).sum() / (box | mirrored).sum()
    return "cross" if iou > 0.8 else "tick"


def main():
    shot, x, y_right, y_wrong = sys.argv[1], *map(int, sys.argv[2:5])
    rgb = np.asarray(Image.open(shot).convert("RGB"), dtype=float)
    ok = True
    for name, m in MACHADO.items():
        sim = simulate(rgb, m)
        right, wrong = shape(mask(sim, x, y_right)), shape(mask(sim, x, y_wrong))
        print(f"{name}: right {right}, wrong {wrong}")
        ok = ok and right == "tick" and wrong == "cross"
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
