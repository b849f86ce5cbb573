#!/usr/bin/python3
"""Finds the flags easily taken for one another, by measure, and writes them
into media/podobne.txt.

Every flag of the quiz list (media/wn.txt, pictures media/gfx/) is scaled to
one size and turned into CIELAB; two flags are compared pixel by pixel with
the CIEDE2000 colour difference, also with one of them mirrored (left to
right, and upside down). A pair is alike by colour when the mean difference
is small; or alike by pattern when the flags share one layout (the same
parts, each part one colour in both) and one set of colours, only placed
otherwise (Norway and Iceland). Alike pairs gather into groups of at most
four, the most alike first.

For each pair the place where they differ most is written too: the box
around the pixels whose difference reaches a part of the largest one, in
thousandths of the flag's width and height (as the first flag lies; the
second is mirrored when the pair was found so).

    podobne.py MEDIA_DIR [--zestaw]

The file: lines "para<TAB>A<TAB>B<TAB>score<TAB>how<TAB>x0<TAB>y0<TAB>x1<TAB>y1"
(how: 0 as they are, 1 mirrored left to right, 2 upside down; a smaller score
is more alike) and "grupa<TAB>A<TAB>B[...]". With --zestaw the pairs go to
standard error as a table, for the README.
"""
import sys
import time
from pathlib import Path

import numpy as np
from PIL import Image

W, H = 36, 24          # the size the colours are compared at
PW, PH = 60, 40        # the size the parts are found at
RW, RH = 150, 100      # the size the difference's place is found at
PROG_KOLOR = 17.0      # mean CIEDE2000 at most: alike by colour
PROG_WZORU = 0.85      # parts matching one to one at least: one layout
PROG_PALETY = 8.0      # and the colours' mean difference at most
NAJWIECEJ_W_GRUPIE = 4


def lab(rgb):
    """sRGB 0..255 (..., 3) to CIELAB (D65)."""
    c = rgb / 255.0
    c = np.where(c > 0.04045, ((c + 0.055) / 1.055) ** 2.4, c / 12.92)
    m = np.array([[0.4124564, 0.3575761, 0.1804375],
                  [0.2126729, 0.7151522, 0.0721750],
                  [0.0193339, 0.1191920, 0.9503041]])
    xyz = c @ m.T / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > 216 / 24389, np.cbrt(xyz), (24389 / 27 * xyz + 16) / 116)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], -1)


def ciede2000(a, b):
    """The CIEDE2000 difference of Lab arrays a and b (..., 3)."""
    L1, a1, b1 = a[..., 0], a[..., 1], a[..., 2]
    L2, a2, b2 = b[..., 0], b[..., 1], b[..., 2]
    C1 = np.hypot(a1, b1)
    C2 = np.hypot(a2, b2)
    Cm = (C1 + C2) / 2
    G = 0.5 * (1 - np.sqrt(Cm ** 7 / (Cm ** 7 + 25.0 ** 7)))
    a1p, a2p = (1 + G) * a1, (1 + G) * a2
    C1p, C2p = np.hypot(a1p, b1), np.hypot(a2p, b2)
    h1p = np.degrees(np.arctan2(b1, a1p)) % 360
    h2p = np.degrees(np.arctan2(b2, a2p)) % 360
    dLp = L2 - L1
    dCp = C2p - C1p
    dh = h2p - h1p
    dh = np.where(dh > 180, dh - 360, np.where(dh < -180, dh + 360, dh))
    dh = np.where(C1p * C2p == 0, 0, dh)
    dHp = 2 * np.sqrt(C1p * C2p) * np.sin(np.radians(dh) / 2)
    Lpm = (L1 + L2) / 2
    Cpm = (C1p + C2p) / 2
    hs = h1p + h2p
    hpm = np.where(np.abs(h1p - h2p) > 180, np.where(hs < 360, hs + 360, hs - 360), hs) / 2
    hpm = np.where(C1p * C2p == 0, hs, hpm)
    T = (1 - 0.17 * np.cos(np.radians(hpm - 30)) + 0.24 * np.cos(np.radians(2 * hpm))
         + 0.32 * np.cos(np.radians(3 * hpm + 6)) - 0.20 * np.cos(np.radians(4 * hpm - 63)))
    dtheta = 30 * np.exp(-(((hpm - 275) / 25) ** 2))
    Rc = 2 * np.sqrt(Cpm ** 7 / (Cpm ** 7 + 25.0 ** 7))
    Sl = 1 + 0.015 * (Lpm - 50) ** 2 / np.sqrt(20 + (Lpm - 50) ** 2)
    Sc = 1 + 0.045 * Cpm
    Sh = 1 + 0.015 * Cpm * T
    Rt = -np.sin(np.radians(2 * dtheta)) * Rc
    return np.sqrt((dLp / Sl) ** 2 + (dCp / Sc) ** 2 + (dHp / Sh) ** 2 + Rt * (dCp / Sc) * (dHp / Sh))


def wczytaj(media, nazwa, w, h):
    """A flag as RGB over white (a transparent edge reads as paper)."""
    im = Image.open(media / 'gfx' / f'{nazwa}.png').convert('RGBA').resize((w, h), Image.LANCZOS)
    a = np.asarray(im, dtype=np.float64)
    alfa = a[..., 3:4] / 255.0
    return a[..., :3] * alfa + 255.0 * (1 - alfa)


def odmiany(x):
    """A picture as it is, mirrored left to right, and upside down."""
    return [x, x[:, ::-1], x[::-1, :]]


def czesci(rgb, k=6):
    """The flag's parts: each pixel's label among at most k main colours
    (plain k-means in Lab from the most frequent colours), and their Lab."""
    p = lab(rgb).reshape(-1, 3)
    q = np.round(p / 6).astype(np.int64)
    _, first, counts = np.unique(q, axis=0, return_index=True, return_counts=True)
    # Colours of at least 3% of the flag seed the parts; anti-aliased
    # edges join their nearest part.
    kolej = np.argsort(-counts)
    kolej = kolej[counts[kolej] >= 0.03 * len(p)][:k]
    centra = p[first[kolej]].copy()
    for _ in range(8):
        d = ((p[:, None, :] - centra[None]) ** 2).sum(-1)
        lab_ = d.argmin(1)
        for j in range(len(centra)):
            if (lab_ == j).any():
                centra[j] = p[lab_ == j].mean(0)
    # Parts of nearly one colour are one; a part too small to see joins its
    # nearest.
    zostaja = []
    for j in np.argsort(-np.bincount(lab_, minlength=len(centra))):
        if (lab_ == j).sum() >= 0.03 * len(p) and all(np.linalg.norm(centra[j] - centra[z]) >= 15 for z in zostaja):
            zostaja.append(j)
    centra = centra[zostaja]
    lab_ = ((p[:, None, :] - centra[None]) ** 2).sum(-1).argmin(1)
    return lab_, centra


def wzor(ca, cb):
    """How well two flags share a layout: the share of pixels in parts that
    match one to one (each part of one lies in one part of the other), and
    the mean colour difference of the matched parts."""
    (la, pa), (lb, pb) = ca, cb
    m = np.zeros((len(pa), len(pb)))
    np.add.at(m, (la, lb), 1)
    zgodne = 0.0
    roznica = 0.0
    for i in range(len(pa)):
        j = m[i].argmax()
        if m[i, j] > 0 and m[:, j].argmax() == i:
            zgodne += m[i, j]
            roznica += m[i, j] * float(ciede2000(pa[i], pb[j]))
    n = la.size
    return zgodne / n, (roznica / zgodne if zgodne else 1e9)


def paleta(ca, cb):
    """How far the sets of colours are: each pixel's colour against the
    nearest colour of the other flag, both ways, weighted by area."""
    (la, pa), (lb, pb) = ca, cb
    wa = np.bincount(la, minlength=len(pa)) / la.size
    wb = np.bincount(lb, minlength=len(pb)) / lb.size
    d = ciede2000(pa[:, None, :], pb[None, :, :])
    return max(float((wa * d.min(1)).sum()), float((wb * d.min(0)).sum()))


def miejsce(ra, rb):
    """The box where two flags (Lab, same size) differ most, in thousandths."""
    d = ciede2000(ra, rb)
    # A 3x3 mean: anti-aliased edges do not count as a difference.
    p = np.pad(d, 1, mode='edge')
    d = sum(p[i:i + d.shape[0], j:j + d.shape[1]] for i in range(3) for j in range(3)) / 9
    ys, xs = np.nonzero(d >= max(d.max() * 0.3, 1.0))
    h, w = d.shape
    if len(xs) == 0:
        return 0, 0, 1000, 1000
    return (int(xs.min() * 1000 // w), int(ys.min() * 1000 // h),
            int(-(-(xs.max() + 1) * 1000 // w)), int(-(-(ys.max() + 1) * 1000 // h)))


def grupy(pary):
    """Groups of at most four, the most alike pairs joined first."""
    gr = {}
    for a, b, *_ in sorted(pary, key=lambda p: p[2]):
        ga, gb = gr.get(a, [a]), gr.get(b, [b])
        if ga is gb or len(ga) + len(gb) > NAJWIECEJ_W_GRUPIE:
            continue
        g = ga + gb
        for n in g:
            gr[n] = g
    seen, out = set(), []
    for g in gr.values():
        if id(g) not in seen:
            seen.add(id(g))
            out.append(g)
    return out


def main():
    media = Path(sys.argv[1])
    zestaw = '--zestaw' in sys.argv[2:]
    start = time.monotonic()
    nazwy = [l for l in (media / 'wn.txt').read_text(encoding='utf-8').split('\n') if l.strip()]
    rgb = [wczytaj(media, n, W, H) for n in nazwy]
    labs = np.stack([lab(x) for x in rgb]).astype(np.float32)
    odm = [np.stack([o[i] for o in map(odmiany, labs)]) for i in range(3)]
    cz = [czesci(wczytaj(media, n, PW, PH)) for n in nazwy]
    cz_odm = [[(l.reshape(PH, PW)[:, ::-1].ravel(), c) for l, c in cz],
              [(l.reshape(PH, PW)[::-1, :].ravel(), c) for l, c in cz]]
    pary = []
    for i in range(len(nazwy)):
        reszta = slice(i + 1, len(nazwy))
        # Mean CIEDE2000 of flag i against every later one, three ways.
        sr = np.stack([ciede2000(labs[i][None], odm[k][reszta]).mean((1, 2)) for k in range(3)])
        for jj in range(sr.shape[1]):
            j = i + 1 + jj
            k = int(sr[:, jj].argmin())
            wynik = float(sr[k, jj])
            if wynik > PROG_KOLOR:
                # Alike by pattern: one layout, one set of colours.
                if paleta(cz[i], cz[j]) > PROG_PALETY:
                    continue
                for kk, cj in enumerate([cz[j]] + [cz_odm[0][j], cz_odm[1][j]]):
                    share, _ = wzor(cz[i], cj)
                    if share >= PROG_WZORU:
                        k, wynik = kk, PROG_KOLOR + (1 - share) * 100
                        break
                else:
                    continue
            pary.append((nazwy[i], nazwy[j], wynik, k))
    wiersze = []
    duze = {}

    def duza(n):
        if n not in duze:
            duze[n] = lab(wczytaj(media, n, RW, RH))
        return duze[n]

    for a, b, s, k in sorted(pary, key=lambda p: (p[2], p[0], p[1])):
        x0, y0, x1, y1 = miejsce(duza(a), odmiany(duza(b))[k])
        wiersze.append(f'para\t{a}\t{b}\t{s:.2f}\t{k}\t{x0}\t{y0}\t{x1}\t{y1}')
    for g in sorted(grupy(pary), key=lambda g: sorted(g)):
        wiersze.append('grupa\t' + '\t'.join(sorted(g)))
    naglowek = ('# Flags easily taken for one another, found by tools/media/podobne.py.\n'
                '# para A B score how x0 y0 x1 y1 | grupa A B ...\n')
    (media / 'podobne.txt').write_text(naglowek + '\n'.join(wiersze) + '\n', encoding='utf-8')
    czas = time.monotonic() - start
    print(f'podobne.py: {len(nazwy)} flags, {len(pary)} pairs, {czas:.1f} s', file=sys.stderr)
    if zestaw:
        for a, b, s, k in sorted(pary, key=lambda p: p[2]):
            print(f'| {a} | {b} | {s:.1f} | {("", "mirrored", "upside down")[k]} |', file=sys.stderr)


if __name__ == '__main__':
    main()
