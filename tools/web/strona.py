#!/usr/bin/env python3
"""Finishes a built site: its version, the offline worker, compressed copies.

Usage: strona.py SITE [COMPRESSED_CACHE_DIR]

The page's words come from the game's language tables (teksty.py): the
whole set as JSON in its <script id="teksty">, each element marked
data-t="key" filled with the Polish text (what the page shows before its
script picks a language), <noscript> with the three. The version is a hash
of the site's files; it goes into index.html (the
page asks for the game's files with it) and, with every file's SHA-256, into
offline.js (from tools/web/offline.js), the worker that keeps the site in the
browser. Beside each file a .gz and a .br are written where they save 5 % or more;
they are kept in COMPRESSED_CACHE_DIR by content, so an unchanged file is not
compressed again (what no build used for a week is removed).
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time
from html import escape

from serve import typ
from teksty import page_texts

HERE = os.path.dirname(os.path.abspath(__file__))
WORKER = "offline.js"
# The game's files, which the page asks for with its version.
VERSIONED = {"dane.js", "trezalia.js", "trezalia.wasm", "trezalia.data"}
META = re.compile(rb'(<meta name="trezalia-wersja" content=")[^"]*(")')
TEXTS = re.compile(r'(<script id="teksty" type="application/json">)[^<]*(</script>)')
MARKED = re.compile(r'(<(\w+)\b[^>]*\bdata-t="(\w+)"[^>]*>)[^<]*(</\2>)')


def sha(data):
    return hashlib.sha256(data).hexdigest()


def site_files(site):
    """The site's files as paths relative to it, sorted; no compressed copies."""
    out = []
    for d, _, names in os.walk(site):
        for n in names:
            p = os.path.relpath(os.path.join(d, n), site).replace(os.sep, "/")
            if p == WORKER or p.endswith((".gz", ".br")) or n.endswith(".tmp"):
                continue
            out.append(p)
    return sorted(out)


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def read(site, p):
    with open(os.path.join(site, p), "rb") as f:
        return f.read()


def with_texts(html, texts):
    """The page with its words: the JSON, and each marked element's text."""
    def fill(m):
        key = m.group(3)
        if key not in texts["pl"]:
            sys.exit(f"strona.py: index.html asks for data-t=\"{key}\", which no table holds (T_WWW_{key.upper()})")
        if m.group(2) == "noscript":
            text = " / ".join(texts[lang][key] for lang in texts)
        else:
            text = texts["pl"][key]
        return m.group(1) + escape(text, quote=False) + m.group(4)
    dane = json.dumps(texts, ensure_ascii=False, sort_keys=True).replace("<", "\\u003c")
    html, n = TEXTS.subn(lambda m: m.group(1) + dane + m.group(2), html)
    if n != 1:
        sys.exit("strona.py: index.html has no <script id=\"teksty\" type=\"application/json\">")
    return MARKED.sub(fill, html)


def version(site, files):
    """A hash of every file, the page's own version left out of it."""
    h = hashlib.sha256()
    for p in files:
        data = read(site, p)
        if p == "index.html":
            data = META.sub(rb"\1\2", data)
        h.update(p.encode() + b"\0" + sha(data).encode() + b"\n")
    return h.hexdigest()[:16]


def compress(path, cache):
    """path.gz and path.br where smaller than path; none where not."""
    data = open(path, "rb").read()
    key = sha(data)
    for ext in (".gz", ".br"):
        kept = os.path.join(cache, key + ext) if cache else None
        if not (kept and os.path.exists(kept)):
            if ext == ".gz":
                packed = gzip.compress(data, 9, mtime=0)
            else:
                packed = subprocess.run(["brotli", "-c", "-q", "11", "-"], input=data,
                                        stdout=subprocess.PIPE, check=True).stdout
            if kept:
                write_if_changed(kept, packed)
        else:
            packed = open(kept, "rb").read()
            os.utime(kept)
        target = path + ext
        # Kept only where it saves something (not for PNG pictures).
        if len(packed) < len(data) * 0.95:
            write_if_changed(target, packed)
        elif os.path.exists(target):
            os.remove(target)


def main():
    site = sys.argv[1]
    cache = sys.argv[2] if len(sys.argv) > 2 else None
    if cache:
        os.makedirs(cache, exist_ok=True)
    if shutil.which("brotli") is None:
        sys.exit("strona.py: brotli missing (tools/install-deps.sh web)")
    page = os.path.join(site, "index.html")
    write_if_changed(page, with_texts(read(site, "index.html").decode("utf-8"), page_texts()).encode("utf-8"))
    files = site_files(site)
    v = version(site, files)
    html = read(site, "index.html")
    if not META.search(html):
        sys.exit("strona.py: index.html has no trezalia-wersja meta")
    write_if_changed(page, META.sub(rb"\g<1>" + v.encode() + rb"\2", html))

    listed = [[p, sha(read(site, p)), typ(p), p in VERSIONED] for p in files]
    with open(os.path.join(HERE, WORKER), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("'@WERSJA@'", json.dumps(v)).replace(
        "@PLIKI@", "[\n" + ",\n".join("  " + json.dumps(x, ensure_ascii=False) for x in listed) + "\n]")
    write_if_changed(os.path.join(site, WORKER), worker.encode())

    for p in files + [WORKER]:
        compress(os.path.join(site, p), cache)
    if cache:
        # What no build used for a week goes.
        for n in os.listdir(cache):
            k = os.path.join(cache, n)
            if os.path.getmtime(k) < time.time() - 7 * 86400:
                os.remove(k)
    print(v)


if __name__ == "__main__":
    main()
