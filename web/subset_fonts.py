#!/usr/bin/python3
"""Cuts each of the page's fonts down to the characters it sets, as WOFF2.

Usage: subset_fonts.py SITE_DIR OUT_DIR LIST_DIR FONT.ttf...

Whole font files are megabytes, nearly all of it scripts the page never
writes, and every face the page names is fetched, or stored for use
without a network, at a first visit.  So each face keeps only what it sets:

- the window's regular face sets whatever the core and the scripts compose
  at run time (the status line, the readouts, the panel's tables, the
  picture's words), so it keeps a safety set: Basic Latin, Latin-1 and the
  Polish letters, the Ukrainian alphabet with its punctuation, typographic
  marks, and every character of the site's texts (the page, its scripts,
  the help texts and the language files, whose keys are the Polish sources
  the core composes from);
- the other faces set fixed texts only, each in one of three languages:
  the bold labels and headings (FIXED_TEXTS below), the help dialogs'
  description runs in their looks, the series heading.  They keep those
  texts' characters in Polish and as the page translates them into each
  language of lang/, and a space.

The characters come from the site as it is built (index.html,
help_texts.json, lang/*.json), so a new or changed text brings its letters
along.  A face that lacks a character it should have is reported: the page
would draw it in another face.

Each face becomes two files: NAME-latin.woff2 with everything but the
Cyrillic block, NAME-cyrillic.woff2 with the Cyrillic letters.  The style
sheet gives them complementary unicode-ranges, so a page in Polish or
English never downloads the Cyrillic half.  LIST_DIR, outside the site,
gets NAME.txt with each face's characters, for the tests that check every
shown text against the face that sets it.
"""
import html.parser
import json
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
# Typographic marks any of the composed texts may use.
MARKS = set("•€™†‰′″−×÷·")
TEXT_SUFFIXES = {".html", ".js", ".json", ".css", ".webmanifest"}
# The style sheet's unicode-range of the Cyrillic files; the Latin files take the rest.
CYRILLIC = range(0x400, 0x500)
# The face that sets the texts composed at run time.
COMPOSED_FACE = "LiberationSans-Regular"
# Where each other face is used (style.css): the texts it sets.
#   ("page", class or tag): index.html's text inside elements of that class
#     or tag, translated as language.js translates the page's own texts;
#   ("help", key): a help text, translated in the "Help" context (app.js);
#   ("description", look): the description runs of that look, translated
#     in the "Description" context (app.js builds them run by run).
FIXED_TEXTS = {
    # .bold, the labels over the sliders; the headings, h1 the window's name
    # for screen readers (drawn, if clipped away) and .panel-title h2 the
    # panel's; .program-name, the program's name in the help dialogs.
    "LiberationSans-Bold": [("page", "bold"), ("page", "h1"), ("page", "h2"), ("help", "programName")],
    # .richedit, the description: the plain runs, the italic ones, the bold ones.
    "LiberationSerif-Regular": [("description", "regular")],
    "LiberationSerif-Italic": [("description", "italic")],
    "LiberationSerif-Bold": [("description", "bold")],
    # .heading, the series heading, in Lato Black's heavy glyphs.
    "Lato-Black": [("help", "seriesHeading")],
}


def site_characters(site):
    found = set()
    for path in site.rglob("*"):
        if path.suffix in TEXT_SUFFIXES and path.is_file():
            found |= set(path.read_text(encoding="utf-8"))
    return {c for c in found if c.isprintable() or c == "\u00a0"}


class PageTexts(html.parser.HTMLParser):
    """Collects index.html's texts by the classes and tags around them."""

    VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}

    def __init__(self):
        super().__init__()
        self.open = []  # the names (tag and classes) of each open element
        self.texts = []  # (names around it, text)

    def handle_starttag(self, tag, attributes):
        if tag in self.VOID:
            return
        classes = (dict(attributes).get("class") or "").split()
        self.open.append({tag, *classes})

    def handle_endtag(self, tag):
        if tag not in self.VOID and self.open:
            self.open.pop()

    def handle_data(self, data):
        if data.strip():
            self.texts.append((set().union(*self.open), data.strip()))


class Translations:
    """The page's texts in one language as language.js looks them up."""

    def __init__(self, texts):
        self.texts = texts  # {context: {Polish: text}}; None for Polish

    def text(self, polish, context="Page"):
        if self.texts is None:
            return polish
        for name in (context, "Page"):
            found = self.texts.get(name, {}).get(polish)
            if found is not None:
                return found
        for texts in self.texts.values():
            if polish in texts:
                return texts[polish]
        return polish


def description_runs(help_texts, look):
    """The texts of the description runs shown in `look`, as app.js builds them:
    a run without a look of its own keeps the last one."""
    current = {"bold": False, "italic": False}
    for run in help_texts["descriptionRuns"]:
        current = run["look"] or current
        # Italic is matched before weight: a bold italic run takes the italic face.
        shown = "italic" if current["italic"] else "bold" if current["bold"] else "regular"
        if run["placement"] != "style" and run["text"] and shown == look:
            yield run["text"]


def fixed_characters(face, site, languages):
    help_texts = json.loads((site / "help_texts.json").read_text(encoding="utf-8"))
    page = PageTexts()
    page.feed((site / "index.html").read_text(encoding="utf-8"))
    found = {" "}
    for kind, which in FIXED_TEXTS[face]:
        for language in languages:
            if kind == "page":
                shown = [language.text(text) for names, text in page.texts if which in names]
            elif kind == "help":
                shown = [language.text(help_texts[which], "Help")]
            else:
                shown = [language.text(text, "Description") for text in description_runs(help_texts, which)]
            for text in shown:
                found |= {c for c in text if c.isprintable() or c == "\u00a0"}
    return found


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    # fontTools notes every table it drops (FFTM, the font tools' own stamp); only errors matter.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    site, out, lists = map(pathlib.Path, sys.argv[1:4])
    languages = [Translations(None)] + [
        Translations(json.loads(path.read_text(encoding="utf-8"))) for path in sorted((site / "lang").glob("*.json"))
    ]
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
    lists.mkdir(parents=True, exist_ok=True)

    def halves(characters):
        codes = set(map(ord, characters))
        return {
            "latin": sorted(c for c in codes if c not in CYRILLIC),
            "cyrillic": sorted(c for c in codes if c in CYRILLIC),
        }

    for source in map(pathlib.Path, sys.argv[4:]):
        if source.stem == COMPOSED_FACE:
            characters = LATIN | POLISH | UKRAINIAN | MARKS | site_characters(site)
        elif source.stem in FIXED_TEXTS:
            characters = fixed_characters(source.stem, site, languages)
        else:
            sys.exit(f"{source.name}: which texts does this face set?")
        kept = set()
        for half, unicodes in halves(characters).items():
            font = TTFont(source)
            subsetter = subset.Subsetter(options)
            subsetter.populate(unicodes=unicodes)
            subsetter.subset(font)
            # A half with no characters has no character map at all.
            cmap = font.getBestCmap() or {}
            missing = [c for c in unicodes if c not in cmap]
            if missing:
                # The page would fall back to another face for these.
                print(f"{source.name} lacks {''.join(map(chr, missing))!r}", file=sys.stderr)
            kept |= set(cmap)
            font.flavor = "woff2"
            font.save(out / f"{source.stem}-{half}.woff2")
        (lists / f"{source.stem}.txt").write_text("".join(map(chr, sorted(kept))) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
