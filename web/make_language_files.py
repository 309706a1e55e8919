#!/usr/bin/python3
"""Writes one of the page's language files from Qt translation files.

Usage: make_language_files.py OUTPUT.json FILE.ts...

The page shows Polish from index.html itself; for another language it loads
lang/CODE.json, made here from the same translation files the desktop
program uses (translations/kolidar_CODE.ts) and the page's own
(translations/page_CODE.ts): {"context": {"Polish source": "translation"}}.

The desktop marks its keyboard shortcuts with "&" and the page has none: a
text with a mark comes also without it, in source and translation alike, so
the page finds "Krok wstecz" where the desktop has "Krok &wstecz".

A translation left unfinished or empty would show Polish in the middle of
another language, so it fails the build, naming every such text.  Texts
gone from the sources (obsolete, vanished) are left out.
"""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

LEFT_OUT = {"obsolete", "vanished"}


def read_ts(path, texts, problems):
    root = ElementTree.parse(path).getroot()
    if root.tag != "TS":
        problems.append(f"{path}: not a Qt translation file")
        return
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in LEFT_OUT:
                continue
            text = "" if translation is None else "".join(translation.itertext())
            if kind == "unfinished" or translation is None or not text.strip():
                problems.append(f"{path}: {name}: {source!r} has no finished translation")
                continue
            known = texts.setdefault(name, {})
            if known.get(source, text) != text:
                problems.append(f"{path}: {name}: {source!r} is translated twice, differently")
            known[source] = text


# Qt's mark: "&x" shows x (underlined), "&&" shows one "&".
def without_accelerator(text):
    return re.sub(r"&(.)", r"\1", text, flags=re.DOTALL)


def add_unmarked(texts):
    for known in texts.values():
        for source, text in list(known.items()):
            if "&" in source:
                known.setdefault(without_accelerator(source), without_accelerator(text))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output = pathlib.Path(sys.argv[1])
    texts, problems = {}, []
    for path in sys.argv[2:]:
        try:
            read_ts(path, texts, problems)
        except (OSError, ElementTree.ParseError) as error:
            problems.append(f"{path}: {error}")
    if problems:
        sys.exit("\n".join(problems))
    add_unmarked(texts)
    output.parent.mkdir(parents=True, exist_ok=True)
    # Keys sorted: the same sources make the same bytes, and so the same
    # service-worker version.
    output.write_text(json.dumps(texts, ensure_ascii=False, sort_keys=True, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
