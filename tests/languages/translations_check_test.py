#!/usr/bin/env python3
"""The translation check finds each kind of fault: a small translation file,
then one fault at a time put into a copy of it."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations_check as check  # noqa: E402

FIXTURE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="pl">
<context>
    <name>MainWindow</name>
    <message>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>Aby zmienić parametry wybierz "Restart"</source>
        <translation>Щоб змінити параметри, виберіть «Скинути»</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source> Jednak w przypadku zderzen </source>
        <translation> Однак у разі </translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>krok %1 z %2</source>
        <translation>крок %1 з %2</translation>
    </message>
    <message>
        <source>Zmiana</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kolidar 2 jest programem typu freeware.

Uwagi prosimy kierować przez stronę podaną niżej.</source>
        <translation>Kolidar 2 — безкоштовна програма.

Зауваження просимо надсилати через сторінку, вказану нижче.</translation>
    </message>
</context>
</TS>
"""

STOP = ("MainWindow", "S&top")
STATUS = ("MainWindow", 'Aby zmienić parametry wybierz "Restart"')
RUN = ("Description", " Jednak w przypadku zderzen ")
TICK = ("Measurements", "krok %1 z %2")
CHANGE = ("Measurements", "Zmiana")
NOTICE = ("Help", "Kolidar 2 jest programem typu freeware.\n\nUwagi prosimy kierować przez stronę podaną niżej.")


class ReadsTheFile(unittest.TestCase):
    def test_texts_translations_and_unfinished_ones(self):
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "kolidar_uk.ts")
            with open(path, "w", encoding="utf-8") as file:
                file.write(FIXTURE)
            messages = check.read_ts(path)
        self.assertEqual(len(messages), 6)
        self.assertEqual(messages[STOP], ("С&топ", ""))
        self.assertEqual(messages[RUN], (" Однак у разі ", ""))
        self.assertEqual(messages[CHANGE], ("", "unfinished"))
        self.assertEqual(messages[NOTICE][0].count("\n"), 2)


def finished():
    """The fixture's messages with the unfinished one translated."""
    messages = {
        STOP: ("С&топ", ""),
        STATUS: ("Щоб змінити параметри, виберіть «Скинути»", ""),
        RUN: (" Однак у разі ", ""),
        TICK: ("крок %1 з %2", ""),
        CHANGE: ("Зміна", ""),
        NOTICE: ("Kolidar 2 — безкоштовна програма.\n\nЗауваження просимо надсилати через сторінку, вказану нижче.", ""),
    }
    return messages


class FindsEachFault(unittest.TestCase):
    def test_finished_translations_pass(self):
        self.assertEqual(check.check_files("uk", finished(), finished()), [])

    def test_english_may_keep_the_command_names(self):
        fresh = {STOP: ("", "unfinished"), ("Description", "Stop "): ("", "unfinished")}
        committed = {STOP: ("S&top", ""), ("Description", "Stop "): ("Stop ", "")}
        self.assertEqual(check.check_files("en", fresh, committed), [])

    def test_a_literal_ampersand_is_no_accelerator(self):
        committed = {STOP: ("Сто&п && далі", "")}
        self.assertEqual(check.check_files("uk", {STOP: ("", "")}, committed), [])

    def test_faults(self):
        # (name, language, the key changed, its new translation or None to
        # drop it from the committed file, what the complaint says)
        faults = [
            ("missing text", "uk", TICK, None, "is missing"),
            ("unfinished", "uk", CHANGE, ("Зміна", "unfinished"), "unfinished"),
            ("vanished", "uk", CHANGE, ("Зміна", "vanished"), "vanished"),
            ("empty", "uk", CHANGE, ("  ", ""), "empty"),
            ("left in Polish", "uk", CHANGE, ("Zmiana", ""), "left in Polish"),
            ("left in Polish in English", "en", CHANGE, ("Zmiana", ""), "left in Polish"),
            ("a Polish letter", "en", STATUS, ('To change the parameters, choose "Zażółć"', ""), "Polish letters"),
            ("placeholder lost", "uk", TICK, ("крок %1", ""), "placeholders"),
            ("placeholder renumbered", "uk", TICK, ("крок %1 з %3", ""), "placeholders"),
            ("trailing space lost", "uk", RUN, (" Однак у разі", ""), "spaces"),
            ("leading space lost", "uk", RUN, ("Однак у разі ", ""), "spaces"),
            ("line break lost", "uk", NOTICE, ("Kolidar 2 — безкоштовна програма.\nЗауваження.", ""), "line breaks"),
            ("accelerator lost", "uk", STOP, ("Стоп", ""), "accelerators"),
            ("two accelerators", "uk", STOP, ("&Сто&п", ""), "accelerators"),
            ("accelerator on nothing", "uk", STOP, ("Стоп&", ""), "accelerators"),
            ("accelerator added", "uk", STATUS, ("&Щоб змінити параметри", ""), "accelerators"),
        ]
        for name, language, key, translation, complaint in faults:
            with self.subTest(name):
                committed = finished()
                if translation is None:
                    del committed[key]
                else:
                    committed[key] = translation
                problems = check.check_files(language, finished(), committed)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(complaint, problems[0])
                self.assertIn(repr(key[1]), problems[0])

    def test_a_text_gone_from_the_sources(self):
        fresh = finished()
        del fresh[CHANGE]
        problems = check.check_files("uk", fresh, finished())
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("not in the sources", problems[0])


if __name__ == "__main__":
    unittest.main()
