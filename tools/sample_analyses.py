#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A fixed random sample of the course's Esperanto words with the program's
explanation of each, as a sheet for reviewers.

The words are those tools/word_coverage.py takes for Esperanto in the lesson
and exercise sources (names left out); the sample depends only on the seed
and the course, so a second reviewer reviews the same words."""
import argparse
import random
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import word_coverage as wc  # noqa: E402


class Collector(wc.Counter):
    """The word coverage's judgement of each piece, keeping its Esperanto words."""

    def __init__(self, dictionary):
        super().__init__(dictionary)
        self.words = {}

    def count(self, piece, side, place):
        tokens = [(t, o) for t, o in self.split_syllables(wc.words_of(piece)) if wc.usable(t)]
        if not tokens:
            return
        esperanto, _ = self.esperanto(tokens, side == "word", side == "gloss")
        if not esperanto:
            return
        for token, _ in tokens:
            low = token.lower()
            if wc.letters_only(low.rstrip("'")) and not self.portuguese(low):
                self.words.setdefault(low, place)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", type=Path, help="the built program (build/kurso/tarbo)")
    parser.add_argument("--seed", type=int, default=20261215)
    parser.add_argument("--count", type=int, default=100)
    args = parser.parse_args()
    root = Path(__file__).resolve().parent.parent
    dictionary = wc.Dictionary(root / "dictionary" / "vortaro.tsv")
    dictionary.add_glossary(root / "texts" / "glosaro" / "vortoj.tsv")
    headwords = {wc.nfc(head) for head, _ in dictionary.entries}
    names, _ = wc.read_names(root / "texts" / "glosaro" / "nomoj.tsv", headwords)
    collector = Collector(dictionary)
    lines = list(wc.course_lines(root))
    for _, _, text in lines:
        for piece, side in wc.pieces(text):
            collector.learn_portuguese(piece, side)
    for name, number, text in lines:
        for piece, side in wc.pieces(text):
            collector.count(piece, side, f"{name}:{number}")
    words = sorted(w for w in collector.words if w not in names)
    sample = sorted(random.Random(args.seed).sample(words, min(args.count, len(words))), key=wc.sort_key)
    print(f"# {len(sample)} analyses of the course's words (seed {args.seed}, of {len(words)} words)\n")
    for number, word in enumerate(sample, 1):
        result = subprocess.run([str(args.program), "--explain", word], capture_output=True, text=True,
                                check=False)
        card = (result.stdout or result.stderr).strip()
        print(f"## {number}. {word} ({collector.words[word]})\n")
        print("```\n" + card + "\n```\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
