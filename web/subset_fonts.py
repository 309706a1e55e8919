#!/usr/bin/python3
"""Cuts the page's fonts down to the characters it can show, as WOFF2.

Usage: subset_fonts.py SITE_DIR OUT_DIR FONT.ttf...

Whole font files are megabytes, nearly all of it scripts the page never
writes.  Each face keeps Basic Latin, Latin-1 and the Polish letters, the
Ukrainian alphabet with its punctuation, and every character of the site's
texts (the page, its scripts and the help texts), so that a translation
cannot lose a letter to the subsetting.  The face of the help dialogs'
series heading keeps only the three alphabets (HEADING below).

Each face becomes two files: NAME-latin.woff2 with everything but the
Cyrillic block, NAME-cyrillic.woff2 with the Cyrillic letters.  The style
sheet gives them complementary unicode-ranges, so a page in Polish or
English never downloads the Cyrillic half.
"""
import logging
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Polish is the program's own language; Latin-1 covers English and names.
LATIN = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
POLISH = set("ĄąĆćĘęŁłŃńŚśŹźŻż")
# The Cyrillic block's basic letters, the Ukrainian ones beyond it, and the
# apostrophe and punctuation Ukrainian typesetting uses.
UKRAINIAN = {chr(c) for c in range(0x410, 0x450)} | set("ЄєІіЇїҐґ") | set("ʼ’‘“”„«»–—…№")
# Typographic marks any of the texts may use.
MARKS = set("•€™†‰′″−×÷·")
TEXT_SUFFIXES = {".html", ".js", ".json", ".css", ".webmanifest"}
# The style sheet's unicode-range of the Cyrillic files; the Latin files take the rest.
CYRILLIC = range(0x400, 0x500)
# Faces that only set the help dialogs' series heading, a name kept as it is
# in every language: the letters any of the three alphabets can write it in,
# none of the marks and accented letters of the running texts.  Lato Black's
# glyphs are heavy, and every first visit fetches its Latin half.
HEADING_FACES = {"Lato-Black"}
HEADING = {chr(c) for c in range(0x20, 0x7F)} | POLISH | UKRAINIAN


def site_characters(site):
    found = set()
    for path in site.rglob("*"):
        if path.suffix in TEXT_SUFFIXES and path.is_file():
            found |= set(path.read_text(encoding="utf-8"))
    return {c for c in found if c.isprintable() or c == "\u00a0"}


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    # fontTools notes every table it drops (FFTM, the font tools' own stamp); only errors matter.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    site, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    characters = LATIN | POLISH | UKRAINIAN | MARKS | site_characters(site)
    options = subset.Options()
    options.flavor = "woff2"
    # The browser draws with its own light hinting, which does not use the
    # fonts' TrueType instructions: they are half of each file and change no
    # pixel.
    options.hinting = False
    # Kerning and the standard ligatures, as the browser applies by default.
    options.layout_features = ["kern", "liga", "clig", "calt", "ccmp", "locl", "mark", "mkmk", "rlig"]
    # Copyright, names and version, and the licence and its address: the
    # Open Font License asks that every copy carry them.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    out.mkdir(parents=True, exist_ok=True)
    def halves(characters):
        codes = set(map(ord, characters))
        return {
            "latin": sorted(c for c in codes if c not in CYRILLIC),
            "cyrillic": sorted(c for c in codes if c in CYRILLIC),
        }

    for source in map(pathlib.Path, sys.argv[3:]):
        for half, unicodes in halves(HEADING if source.stem in HEADING_FACES else characters).items():
            font = TTFont(source)
            subsetter = subset.Subsetter(options)
            subsetter.populate(unicodes=unicodes)
            subsetter.subset(font)
            missing = [c for c in unicodes if c not in font.getBestCmap()]
            if missing:
                # The page would fall back to another face for these.
                print(f"{source.name} lacks {''.join(map(chr, missing))!r}", file=sys.stderr)
            font.flavor = "woff2"
            font.save(out / f"{source.stem}-{half}.woff2")


if __name__ == "__main__":
    main()
