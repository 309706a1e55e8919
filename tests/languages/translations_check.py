#!/usr/bin/env python3
"""The translation files against the sources.

translations_check.py SOURCE_DIR runs lupdate over the sources into a copy of
translations/ and fails when a text of the sources is missing from the
committed files, when the committed files hold a text the sources no longer
have, or when a translation is unfinished, empty, left in Polish, or breaks
what the program relies on: the %1 placeholders, the leading and trailing
spaces that join the description's runs, the number of line breaks, and the
one menu accelerator (&) of a caption.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ("en", "uk")

# Letters only Polish has of the three languages.
POLISH_LETTERS = set("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")

# Texts English writes as Polish does: the menu commands, which the
# description names, and the menu bar's accessible name; the lab's headings
# of a symbol and its unit.
SAME_IN = {
    "en": {"&Start", "S&top", "&Restart", "Start ", "Stop ", "Restart ", "Menu", "t (s)", "(1 − e²)·½μu² (J)"},
    "uk": set(),
}


def read_ts(path):
    """{(context, source): (translation text, translation type)}"""
    messages = {}
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is None:
                text, kind = "", "missing"
            else:
                text, kind = translation.text or "", translation.get("type", "")
            messages[(name, message.findtext("source") or "")] = (text, kind)
    return messages


def accelerators(text):
    return text.replace("&&", "").count("&")


def edge_spaces(text):
    return re.match(r"\s*", text).group(0), re.search(r"\s*$", text).group(0)


def check_message(language, context, source, translation, kind):
    """The problems of one translation, as lines."""
    where = f"kolidar_{language}.ts: {context}: {source!r}"
    if kind in ("unfinished", "vanished", "obsolete", "missing"):
        return [f"{where}: translation is {kind}"]
    if not translation.strip():
        return [f"{where}: translation is empty"]
    problems = []
    if translation == source and source not in SAME_IN[language]:
        problems.append(f"{where}: left in Polish")
    polish = sorted(POLISH_LETTERS.intersection(translation))
    if polish:
        problems.append(f"{where}: Polish letters {''.join(polish)} in {translation!r}")
    if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
        problems.append(f"{where}: placeholders differ in {translation!r}")
    if edge_spaces(source) != edge_spaces(translation):
        problems.append(f"{where}: leading or trailing spaces differ in {translation!r}")
    if source.count("\n") != translation.count("\n"):
        problems.append(f"{where}: {translation.count(chr(10))} line breaks, the source has {source.count(chr(10))}")
    if accelerators(source) != accelerators(translation) or translation.rstrip().endswith("&"):
        problems.append(f"{where}: {accelerators(translation)} accelerators, the source has {accelerators(source)}")
    return problems


def check_files(language, fresh, committed):
    """The problems of a committed file against the one lupdate makes now."""
    problems = []
    for key in sorted(fresh.keys() - committed.keys()):
        problems.append(f"kolidar_{language}.ts: {key[0]}: {key[1]!r} is missing; run scripts/update-translations")
    for key in sorted(committed.keys() - fresh.keys()):
        problems.append(f"kolidar_{language}.ts: {key[0]}: {key[1]!r} is not in the sources any more")
    for (context, source), (translation, kind) in sorted(committed.items()):
        if (context, source) in fresh:
            problems.extend(check_message(language, context, source, translation, kind))
    return problems


def main(source_dir):
    with tempfile.TemporaryDirectory() as work:
        for language in LANGUAGES:
            shutil.copy(os.path.join(source_dir, "translations", f"kolidar_{language}.ts"), work)
        subprocess.run([os.path.join(source_dir, "scripts", "update-translations"), work], check=True)
        problems = []
        for language in LANGUAGES:
            committed = read_ts(os.path.join(source_dir, "translations", f"kolidar_{language}.ts"))
            fresh = read_ts(os.path.join(work, f"kolidar_{language}.ts"))
            if not fresh:
                problems.append(f"lupdate found no texts for {language}")
            problems.extend(check_files(language, fresh, committed))
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(problems)} problems in the translations" if problems else "translations complete")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
