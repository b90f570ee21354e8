#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/word_coverage.py on small course checkouts: what the glossary and the
names explain, what the glossary check rejects, where the word list may be."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "word_coverage.py"

WORD_LIST = "\n".join([
    "~a\t[term.]adjetivo",
    "~as\t[term.verbal] presente",
    "~et \t[suf.]diminutivo",
    "~o\t[term.]substantivo",
    "de\tde",
    "esti\tser, estar",
    "granda\tgrande",
    "kaj\te",
    "la\to, a, os, as",
    "mi\teu",
    "ŝipo\tnavio",
    "urbo\tcidade",
    "vidi\tver",
]) + "\n"

LESSON = "\n".join([
    "*0101",
    "-x-Título da página",
    "Bjalistoko estas granda urbo.",
    "La arbeto kaj la hundo estas grandaj.",
    "Mi vidas la vaporŝipon kaj la urbon.",
    "@",
]) + "\n"

GLOSSARY = "\n".join([
    "# The course glossary.",
    "arbo\tárvore\t6",
    "vaporo\tvapor\t12",
]) + "\n"

NAMES = "# Names.\nBjalistoko\tcidade da Polônia\t12\n"


def checkout(root, word_list_folder="dictionary", glossary=GLOSSARY, names=NAMES):
    for folder in ("texts/leciono", "texts/ekzercoj", word_list_folder):
        (root / folder).mkdir(parents=True, exist_ok=True)
    (root / word_list_folder / "vortaro.tsv").write_text(WORD_LIST, encoding="utf-8")
    (root / "texts/leciono/01.txt").write_text(LESSON, encoding="utf-8")
    if glossary is not None or names is not None:
        (root / "texts/glosaro").mkdir(parents=True)
    if glossary is not None:
        (root / "texts/glosaro/vortoj.tsv").write_text(glossary, encoding="utf-8")
    if names is not None:
        (root / "texts/glosaro/nomoj.tsv").write_text(names, encoding="utf-8")


def run(root, *options):
    return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root), *options],
                          capture_output=True, text=True, encoding="utf-8")


def missing_words(output):
    """The words listed under the missing heading."""
    lines = output.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("Course words missing"))
    words = []
    for line in lines[start + 1:]:
        if not line.startswith("  "):
            break
        words.append(line.split()[0])
    return words


class Coverage(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_glossary_roots_and_names_explain_words(self):
        checkout(self.root)
        result = run(self.root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # arbeto is arbo (glossary) + -et- (dictionary), vaporŝipon is vaporo
        # (glossary) + ŝipo (dictionary), Bjalistoko a listed name: only hundo
        # is left.
        self.assertEqual(missing_words(result.stdout), ["hundo"])
        self.assertIn("Course words missing from the dictionary and glossary: 1", result.stdout)
        self.assertIn("Glossary words the course never uses: 0", result.stdout)

    def test_without_the_glossary_every_such_word_is_missing(self):
        checkout(self.root, glossary=None, names=None)
        result = run(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(missing_words(result.stdout), ["arbeto", "bjalistoko", "hundo", "vaporŝipo"])

    def test_unused_glossary_rows_are_listed(self):
        checkout(self.root, glossary=GLOSSARY.replace("vaporo\tvapor\t12\n", "vaporo\tvapor\t12\nvento\tvento\t7\n"))
        result = run(self.root)
        self.assertIn("Glossary words the course never uses: 1", result.stdout)
        self.assertIn("  vento", result.stdout)

    def test_word_list_in_its_old_place(self):
        checkout(self.root, word_list_folder="layouts")
        result = run(self.root, "--figures")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Course words missing from the dictionary and glossary: 1", result.stdout)

    def test_glossary_mistakes_are_named_with_their_line(self):
        broken = "\n".join([
            "# A comment and a blank line keep the line numbers right.",
            "",
            "vaporo\tvapor\t12",  # line 3
            "arbo\tárvore\t6",  # line 4: out of order
            "urbo\tcidade\t3",  # line 5: a dictionary headword
            "arbo\tárvore\t6",  # line 6: twice (and out of order)
            "ŝuo\tsapato\t13",  # line 7: no such lesson
            "ĉapo\tboné",  # line 8: no lesson column
            "tero\tterra \t9",  # line 9: a stray space
        ]) + "\n"
        checkout(self.root, glossary=broken,
                 names="Bjalistoko\tcidade\t12\nAna\tnome\t1\nBjalistoko\tcidade\t12\n")
        result = run(self.root, "--figures")
        self.assertEqual(result.returncode, 1)
        for place, text in [
            ("vortoj.tsv:4", "arbo is out of order (after vaporo)"),
            ("vortoj.tsv:5", "urbo is a dictionary headword"),
            ("vortoj.tsv:6", "arbo already on line 4"),
            ("vortoj.tsv:7", "lesson '13' is not 0 to 12"),
            ("vortoj.tsv:8", "want word<TAB>meaning<TAB>lesson"),
            ("vortoj.tsv:9", "want word<TAB>meaning<TAB>lesson"),
            ("nomoj.tsv:2", "Ana is out of order (after Bjalistoko)"),
            ("nomoj.tsv:3", "Bjalistoko already on line 1"),
        ]:
            self.assertIn(f"texts/glosaro/{place}: {text}", result.stdout)
        self.assertNotIn("vortoj.tsv:3:", result.stdout)

    def test_a_reader_that_stops_early_gets_no_traceback(self):
        checkout(self.root)
        with subprocess.Popen([sys.executable, str(SCRIPT), "--root", str(self.root)],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            process.stdout.close()  # as "| head -0" would
            error = process.stderr.read().decode("utf-8")
            process.wait()
        self.assertEqual(error, "")
        self.assertNotEqual(process.returncode, 0)


class TheCourse(unittest.TestCase):
    def test_the_glossary_and_names_of_the_course_are_well_formed(self):
        root = SCRIPT.parent.parent
        result = run(root, "--figures")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    os.environ.setdefault("PYTHONIOENCODING", "utf-8")
    unittest.main()
