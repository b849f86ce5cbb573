"""The browser page's words, taken from the game's language tables.

The keys T_WWW_* of src/jezyk/teksty_pl.h, teksty_uk.h and teksty_en.h are
the page's texts; page_texts() gives them as {"pl": {"obroc": "...", ...},
"uk": {...}, "en": {...}}, each key without its prefix, in small letters.
strona.py puts them into the built page, which picks a language by
navigator.languages (and the game's own choice once it runs).
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "..", "src", "jezyk")
LANGUAGES = ("pl", "uk", "en")
ENTRY = re.compile(r'\{T_WWW_(\w+), "((?:[^"\\]|\\.)*)"\}')


def unescape(s):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s)


def page_texts(tables=TABLES):
    out = {}
    for lang in LANGUAGES:
        with open(os.path.join(tables, f"teksty_{lang}.h"), encoding="utf-8") as f:
            out[lang] = {k.lower(): unescape(v) for k, v in ENTRY.findall(f.read())}
    return out
