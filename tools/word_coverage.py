#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well the course, the built-in dictionary and the course glossary cover each other.

Lists the Esperanto words of the course sources (texts/leciono, texts/ekzercoj)
that neither the dictionary (dictionary/vortaro.tsv, or layouts/vortaro.tsv in
older checkouts) nor the course glossary (texts/glosaro/vortoj.tsv) explains,
the dictionary's words that the course never uses and the glossary's words that
the course never uses, then prints the figures. Names listed in
texts/glosaro/nomoj.tsv are left out of the missing words.

Run from the repository root:

    python3 tools/word_coverage.py            # both lists and the figures
    python3 tools/word_coverage.py --figures  # the figures alone
    python3 tools/word_coverage.py --root DIR # the course of another checkout

A maintainer's tool, not a lemmatiser. The course mixes Portuguese and
Esperanto on the same lines, so each line is cut into pieces (columns, quoted
words, the two sides of "word — meaning") and a piece counts as Esperanto when
its Esperanto clues outweigh its Portuguese ones. Word forms are reduced by
rule: the endings -j and -n, the verb endings, the pronouns and correlatives,
elision; a root the dictionary and glossary lack is taken apart into its
affixes and into the roots of a compound. A word counts as explained when every
part is in the dictionary or the glossary; a listed name, or a word that only
appears capitalised in mid-sentence, is a name and is left out. Expect a little
noise both ways.

The glossary is also checked: three columns, a lesson from 0 to 12, the
Esperanto alphabetical order, no word twice and no dictionary headword. Its
problems are listed first and make the exit status 1.
"""

import argparse
import os
import re
import sys
import unicodedata
from collections import defaultdict
from pathlib import Path

EO_ONLY = set("ĉĝĥĵŝŭ")
EO_LETTERS = set("abcdefghijklmnoprstuvz") | EO_ONLY
PT_ONLY = set("áàâãéêíóôõúüçqwxy")

PRONOUNS = ("mi", "vi", "li", "ŝi", "ĝi", "ni", "ili", "oni", "si", "ci")
CORRELATIVE = re.compile(r"^(ki|ti|i|ĉi|neni)(o|u|a|e|am|el|al|om|es)(j?n?)$")
NUMBERS = ("unu", "du", "tri", "kvar", "kvin", "ses", "sep", "ok", "naŭ", "dek", "cent", "mil")

# Dictionary words that end in a vowel but take no ending (so they are no
# root + ending).
VOWEL_FINAL_INVARIABLES = {
    "ke", "se", "ne", "tre", "tro", "de", "da", "ĉi", "la", "ja", "do", "pri", "tra",
    "ĉe", "je", "du", "tri", "unu", "plu", "nu", "ĉu",
} | set(PRONOUNS)

# Invariable words that also open compounds (ĉirkaŭiri, nekredebla, ĉiutage).
COMPOUND_HEADS = {
    "al", "antaŭ", "anstataŭ", "apud", "ĉe", "ĉirkaŭ", "de", "dum", "el", "en", "ekster",
    "for", "ĝis", "inter", "kontraŭ", "krom", "kun", "laŭ", "malgraŭ", "mem", "ne", "per",
    "post", "preter", "pri", "pro", "sen", "sub", "super", "sur", "tra", "trans", "ĉiu",
    "ĉi", "tiu",
} | set(NUMBERS)

# Official suffixes the fixed dictionary rows lack; the word analysis knows them.
EXTRA_SUFFIXES = ("obl", "op")

# Frequent Portuguese words that are not Esperanto (or are too short to tell).
PT_WORDS = set("""
a o as os um uma uns umas e é ao aos à às do dos das no nos na nas num numa
que não com para em eu você vocês ele ela eles elas nós seu sua seus suas meu
minha meus minhas dele dela deles delas isso isto esse essa este esta aquele
aquela mas ou como mais muito também já pelo pela pelos pelas há foi ser está
estão são tem quando onde quem qual me te lhe lhes uma outro outra cada todo
toda todos todas mesmo mesma ainda sempre nunca bem ano dia casa vez vezes
""".split())


# Words of both languages: no clue either way.
NEUTRAL = {"de", "se", "da", "por", "mil"}


def letters_only(word):
    return all(ch in EO_LETTERS for ch in word)


def nfc(text):
    return unicodedata.normalize("NFC", text)


def read_rows(path):
    """The lines of a glossary file, None for a comment or blank line (so
    that line numbers stay right)."""
    for line in read_text(path).splitlines():
        line = nfc(line.rstrip("\r"))
        yield None if not line.strip() or line.startswith("#") else line


def read_names(path, headwords):
    """The listed names (lowercase) and the problems of their file."""
    names, problems = {}, []
    previous = None
    for number, raw in enumerate(read_rows(path), 1):
        if raw is None:
            continue
        columns = raw.split("\t")
        if len(columns) != 3 or not all(c.strip() == c and c for c in columns):
            problems.append((number, "want Name<TAB>what it is<TAB>lesson, no blank column or stray space"))
            continue
        name, _, lesson = columns
        if not lesson.isdigit() or not 0 <= int(lesson) <= 12:
            problems.append((number, f"lesson {lesson!r} is not 0 to 12"))
        if name in headwords:  # Klara the name, klara the headword: both fine
            problems.append((number, f"{name} is a dictionary headword"))
        if name.lower() in names:
            problems.append((number, f"{name} already on line {names[name.lower()]}"))
        if previous is not None and sort_key(name) < sort_key(previous):
            problems.append((number, f"{name} is out of order (after {previous})"))
        previous = name
        names.setdefault(name.lower(), number)
    # The course's words are cut at hyphens, so Rio-de-Ĵanejro is met as Rio
    # and Ĵanejro (de is a word of its own).
    parts = {part for name in names for part in name.split("-") if len(part) >= 3}
    return set(names) | parts, problems


class Dictionary:
    """The word list and the glossary, with the lookups the reduction needs."""

    def __init__(self, path):
        self.entries = []  # (headword as written, meaning)
        self.glossary = []  # (word, meaning, lesson) of the course glossary
        self.exact = defaultdict(set)  # lowercase word -> headwords
        self.roots = defaultdict(set)  # root of an inflecting headword -> headwords
        self.invariables = defaultdict(set)  # word without ending -> headwords
        self.prefixes = {}  # "mal" -> "mal~"
        self.suffixes = {suffix: f"~{suffix}" for suffix in EXTRA_SUFFIXES}  # "ej" -> "~ej"
        self.endings = {}  # "as" -> "~as"
        for raw in read_text(path).splitlines():
            if not raw.strip():
                continue
            head, _, meaning = raw.partition("\t")
            head = head.strip()
            meaning = meaning.strip()
            self.entries.append((head, meaning))
            self.add(head, meaning)

    def add_glossary(self, path):
        """Reads the glossary's rows; returns its problems as (line, text)."""
        problems = []
        seen = {}
        headwords = {nfc(head).lower() for head, _ in self.entries}
        previous = None
        for number, raw in enumerate(read_rows(path), 1):
            if raw is None:
                continue
            columns = raw.split("\t")
            if len(columns) != 3 or not all(c.strip() == c and c for c in columns):
                problems.append((number, "want word<TAB>meaning<TAB>lesson, no blank column or stray space"))
                continue
            word, meaning, lesson = columns
            if not lesson.isdigit() or not 0 <= int(lesson) <= 12:
                problems.append((number, f"lesson {lesson!r} is not 0 to 12"))
            low = word.lower()
            if low in headwords:
                problems.append((number, f"{word} is a dictionary headword"))
            if low in seen:
                problems.append((number, f"{word} already on line {seen[low]}"))
            seen.setdefault(low, number)
            if previous is not None and sort_key(word) < sort_key(previous):
                problems.append((number, f"{word} is out of order (after {previous})"))
            previous = word
            self.glossary.append((word, meaning, lesson))
            self.add(word, meaning)
        return problems

    def add(self, head, meaning):
        """Makes a headword findable by the reduction."""
        if head.startswith("~") or meaning.startswith("[term"):
            if meaning.startswith("[term"):
                self.endings[head.lstrip("~")] = head
            else:
                self.suffixes[head.lstrip("~")] = head
            return
        if head.endswith("~"):
            self.prefixes[head.rstrip("~")] = head
            return
        word = head.rstrip("!").lower()
        self.exact[word].add(head)
        if CORRELATIVE.match(word) or word in VOWEL_FINAL_INVARIABLES:
            self.invariables[word].add(head)
        elif word[-1] in "oaei":
            self.roots[word[:-1]].add(head)
        else:
            self.invariables[word].add(head)


def sort_key(word):
    order = "abcĉdefgĝhĥijĵklmnoprsŝtuŭvz"
    return [order.index(ch) if ch in order else 100 + ord(ch) for ch in word.lower().strip("~")]


class Reduction:
    """What a word form comes to: the headwords and affixes it uses, or the
    dictionary form of a word the dictionary lacks."""

    def __init__(self, used=(), missing=None, direct=False):
        self.used = set(used)
        self.missing = missing
        self.direct = direct  # found without taking the word apart


class Reducer:
    def __init__(self, dictionary):
        self.d = dictionary
        self.cache = {}

    def reduce(self, word):
        word = word.lower()
        if word not in self.cache:
            self.cache[word] = self._reduce(word)
        return self.cache[word]

    def _reduce(self, w):
        d = self.d
        if w in d.exact:
            return Reduction(d.exact[w], direct=True)
        if w.endswith("'"):
            w = "la" if w == "l'" else w[:-1] + "o"
            if w in d.exact:
                return Reduction(d.exact[w], direct=True)
        pronoun = re.match(r"^(mi|vi|li|ŝi|ĝi|ni|ili|oni|si|ci)(n|aj?n?)$", w)
        if pronoun:
            return Reduction(d.exact.get(pronoun.group(1), ()), direct=True)
        correlative = CORRELATIVE.match(w)
        if correlative:
            base = correlative.group(1) + correlative.group(2)
            if base in d.exact:
                return Reduction(d.exact[base], direct=True)
            return Reduction(missing=base)
        for stem, ending, form in inflections(w):
            if len(stem) < 2:
                continue
            used = self.root(stem)
            if used is not None:
                endings = {d.endings[e] for e in ending if e in d.endings}
                direct = stem in d.roots or stem in d.invariables
                return Reduction(used | endings, direct=direct)
        if len(w) >= 4 and w[-1] not in "oaeiu":
            used = self.root(w)  # an invariable compound: naŭdek, antaŭhieraŭ
            if used is not None:
                return Reduction(used)
        for stem, ending, form in inflections(w):
            if len(stem) >= 2:
                return Reduction(missing=form)
        return Reduction(missing=w)

    def root(self, stem, depth=0):
        """The headwords and affixes that make up a root, or None."""
        d = self.d
        if stem in d.roots:
            return set(d.roots[stem])
        if stem in d.invariables:
            return set(d.invariables[stem])
        if stem in d.prefixes:  # male, ree
            return {d.prefixes[stem]}
        if stem in d.suffixes:  # ege, ero, ilo
            return {d.suffixes[stem]}
        if depth >= 3:
            return None
        for suffix in sorted(d.suffixes, key=len, reverse=True):
            if stem.endswith(suffix) and len(stem) - len(suffix) >= 2:
                inner = self.root(stem[: -len(suffix)], depth + 1)
                if inner is not None:
                    return inner | {d.suffixes[suffix]}
        for prefix in sorted(d.prefixes, key=len, reverse=True):
            if stem.startswith(prefix) and len(stem) - len(prefix) >= 2:
                inner = self.root(stem[len(prefix):], depth + 1)
                if inner is not None:
                    return inner | {d.prefixes[prefix]}
        for cut in range(2, len(stem) - 1):
            head, tail = stem[:cut], stem[cut:]
            if head in d.roots:
                first = set(d.roots[head])
            elif head in COMPOUND_HEADS and head in d.exact:
                first = set(d.exact[head])
            elif head.endswith(("o", "e")) and head[:-1] in d.roots and len(head) > 3:
                first = set(d.roots[head[:-1]])  # a joining vowel: lernolibro, pruntepreni
            else:
                continue
            if head in NUMBERS and tail in NUMBERS:
                return first | set(d.exact[tail])  # dudek, tricent
            if tail in d.invariables and tail not in ("dek", "cent"):
                continue
            rest = self.root(tail, depth + 1)
            if rest is not None:
                return first | rest
        return None

    def parts(self, word):
        """The headwords a word of the lists is built from, the word's own
        row hidden (okulvitro: okulo, vitro); empty when it is a root."""
        d = self.d
        low = word.lower()
        stem = low[:-1] if low[-1] in "oaei" and low in d.exact and low[:-1] in d.roots else low
        hidden_root = d.roots.pop(stem, None)
        hidden_word = d.invariables.pop(low, None)
        try:
            used = self.root(stem) if len(stem) >= 4 else None
        finally:
            if hidden_root is not None:
                d.roots[stem] = hidden_root
            if hidden_word is not None:
                d.invariables[low] = hidden_word
        return used or set()


def inflections(w):
    """(stem, endings, dictionary form) for each way the word could be
    inflected, the likeliest first."""
    out = []
    base, tail = w, []
    if base.endswith("n") and len(base) > 2:
        base, tail = base[:-1], ["n"]
    if base.endswith("j") and len(base) > 2 and base[-2] in "oaeu":
        base, tail = base[:-1], ["j"] + tail
    for verb in ("as", "is", "os", "us"):
        if base.endswith(verb) and not tail:
            out.append((base[:-2], [verb], base[:-2] + "i"))
    if base and base[-1] in "oae":
        out.append((base[:-1], [base[-1]] + tail, base))
    if base.endswith("i") and not tail:
        out.append((base[:-1], ["i"], base))
    if base.endswith("u") and not tail:
        out.append((base[:-1], ["u"], base[:-1] + "i"))
    # Invariable words with a direction -n (hejmen is hejme + n, tien is tie + n).
    if tail == ["n"]:
        out.append((base, [], base))
    return out


TOKEN = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿĈĉĜĝĤĥĴĵŜŝŬŭ_0-9]+(?:[-'][A-Za-zÀ-ÖØ-öø-ÿĈĉĜĝĤĥĴĵŜŝŬŭ_0-9]+)*'?")
QUOTED = re.compile(r"\"([^\"]+)\"|“([^”]+)”|«([^»]+)»")
SPLIT = re.compile(r"\s{2,}|[;=()/\[\]+\"«»“”]|[:.!?,] ")
GLOSS = re.compile(r" [—–-] ")


def pieces(line):
    """The line cut where the language may change: columns, quoted words,
    parentheses, sentences. Each piece comes with its side of a vocabulary
    line ("word — meaning"): "word" is Esperanto whatever it holds, "gloss"
    is Portuguese unless it plainly is not, "" is any other piece."""
    quoted = []

    def keep(match):
        quoted.append(next(g for g in match.groups() if g is not None))
        return "  "

    rest = QUOTED.sub(keep, line)
    out = []
    for column in SPLIT.split(rest) + quoted:
        if not column or not column.strip():
            continue
        sides = GLOSS.split(column, maxsplit=1)
        if len(sides) == 2 and len(sides[0].split()) <= 3 and not sides[0].lstrip().startswith(("—", "–")):
            out.append((sides[0], "word"))
            out.append((sides[1], "gloss"))
        else:
            out.append((column, ""))
    return out


def words_of(piece):
    """The word tokens of a piece, each with whether it opens a sentence."""
    out = []
    opening = True
    for match in TOKEN.finditer(piece):
        token = match.group(0)
        start = match.start()
        if piece[match.end(): match.end() + 1] == "-" or (
                start and piece[start - 1] == "-" and (start == 1 or piece[start - 2] == " ")):
            continue  # an affix or a bare root: -in-, mal-, ruĝ-
        before = piece[: match.start()].rstrip()
        opening = not before or before[-1] in ".!?:—–-\"«“(" or before.endswith("...")
        out.append((token, opening))
    return out


def usable(token):
    """A token that can be an Esperanto word at all: no digits, no drill blanks,
    no pronunciation syllables in capitals, no lone affixes."""
    if any(ch.isdigit() or ch == "_" for ch in token):
        return False
    if token.startswith("-") or token.endswith("-"):
        return False
    return True


class Counter:
    def __init__(self, dictionary):
        self.reducer = Reducer(dictionary)
        self.d = dictionary
        self.pt_vocabulary = set()
        self.used = set()
        self.missing = defaultdict(list)  # dictionary form -> places
        self.names = defaultdict(int)
        self.lower_seen = set()  # tokens the course writes in small letters somewhere
        self.capital_inside = set()  # tokens capitalised somewhere in mid-sentence

    def portuguese(self, low):
        """A token that is surely no Esperanto word."""
        return (
            any(ch in PT_ONLY for ch in low)
            or low in PT_WORDS
            or "ch" in low
            or "lh" in low
            or low.endswith(("mente", "inho", "inha", "eira", "eiro", "eiras", "eiros"))
            or (low in self.pt_vocabulary and not any(ch in EO_ONLY for ch in low))
        )

    def clues(self, tokens):
        """(strong Esperanto, weak Esperanto, Portuguese) clues of a piece. A
        bare word in -o, -a, -e, -i or -u that the dictionary explains is weak:
        Portuguese has many such words (fala, parte, membro)."""
        strong = weak = pt = 0
        for token, _ in tokens:
            low = token.lower()
            if low in NEUTRAL:
                continue
            if self.portuguese(low):
                pt += 1
            elif any(ch in EO_ONLY for ch in low):
                strong += 1
            elif letters_only(low.replace("'", "")) and self.reducer.reduce(low).direct:
                if low in self.d.exact and (low in self.d.invariables or low[-1] not in "oaeiu"):
                    strong += 1  # a function word: la, kaj, sed, ĉar
                elif re.search(r"(j|n|as|is|os|us)$", low) or low in self.d.invariables:
                    strong += 1
                elif CORRELATIVE.match(low) or re.match(r"^(mi|vi|li|ŝi|ĝi|ni|ili|oni|si)(n|aj?n?)?$", low):
                    strong += 1
                else:
                    weak += 1
            elif low[-1:] not in "aeioujn'" and low not in self.d.exact:
                pt += 1
        return strong, weak, pt

    def esperanto(self, tokens, word_side, gloss_side):
        """Whether a piece counts as Esperanto, and whether it had any clue."""
        strong, weak, pt = self.clues(tokens)
        if word_side:
            return True, True
        if gloss_side:
            return strong + weak >= pt + 2 and strong > 0, bool(strong or weak or pt)
        if strong and strong + weak > pt:
            return True, True
        if weak >= 2 and weak > pt:
            return True, True
        return False, bool(strong or weak >= 2 or pt)

    def split_syllables(self, tokens):
        out = []
        for token, opening in tokens:
            parts = token.split("-")
            if len(parts) > 1 and any(len(p) > 1 and p.isupper() for p in parts):
                continue  # a pronunciation such as KA-sso or ho-DI-aŭ
            if token.isupper() and len(token) > 1:
                continue  # a heading in capitals, or a syllable
            for i, part in enumerate(parts):
                if part:
                    out.append((part, opening and i == 0))
        return out

    def learn_portuguese(self, piece, side):
        tokens = self.split_syllables(words_of(piece))
        self.lower_seen |= {token for token, _ in tokens if token[:1].islower()}
        self.capital_inside |= {token.lower() for token, opening in tokens if token[:1].isupper() and not opening}
        strong, weak, pt = self.clues(tokens)
        if side != "word" and pt >= 2 and strong == 0 and weak == 0:
            for token, _ in tokens:
                low = token.lower()
                if usable(low) and not any(ch in EO_ONLY for ch in low) and not self.reducer.reduce(low).direct:
                    self.pt_vocabulary.add(low)

    def count(self, piece, side, place):
        tokens = [(t, o) for t, o in self.split_syllables(words_of(piece)) if usable(t)]
        if not tokens:
            return
        esperanto, evidence = self.esperanto(tokens, side == "word", side == "gloss")
        if not esperanto:
            if evidence:
                # Esperanto words mentioned in Portuguese prose count as used
                # when they cannot be Portuguese (ekzemplero, kolo, ĉu).
                for token, _ in tokens:
                    low = token.lower()
                    if letters_only(low) and ("k" in low or any(ch in EO_ONLY for ch in low) or low.endswith(("j", "jn"))):
                        reduction = self.reducer.reduce(low)
                        if reduction.missing is None:
                            self.used |= reduction.used
                return
            # No clue either way (a lone word in a column): what the dictionary
            # explains counts as used, but nothing is called missing on so
            # little evidence.
            for token, _ in tokens:
                low = token.lower()
                if letters_only(low.rstrip("'")) and not self.portuguese(low):
                    reduction = self.reducer.reduce(low)
                    if reduction.missing is None:
                        self.used |= reduction.used
            return
        for token, opening in tokens:
            low = token.lower()
            if not letters_only(low.rstrip("'")) or self.portuguese(low):
                continue
            reduction = self.reducer.reduce(low)
            if reduction.missing is None:
                self.used |= reduction.used
            elif len(low) >= 3:
                self.missing[reduction.missing].append((place, token))


class Unreadable(Exception):
    """A path the tool cannot read; its text names the path and why."""


def read_text(path):
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        reason = error.strerror if isinstance(error, OSError) else "not UTF-8"
        raise Unreadable(f"{path}: cannot be read: {reason}") from None


def course_folder(root, folder):
    path = root / "texts" / folder
    if not path.is_dir():
        raise Unreadable(f"{path}: cannot be read: no such folder")
    return path


def course_lines(root):
    """(file, line number, text) for every text line of the course sources."""
    for folder in ("leciono", "ekzercoj"):
        for path in sorted(course_folder(root, folder).glob("*.txt")):
            for number, line in enumerate(read_text(path).splitlines(), 1):
                if re.match(r"^\*[0-9I]\d{3}\b|^\*[DL]$|^@@?$", line):
                    continue
                if line.startswith("-x-"):
                    line = line[3:]
                elif line.startswith("--"):
                    line = line[2:]
                yield f"{folder}/{path.name}", number, nfc(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="repository folder (default: the one that holds this script)")
    parser.add_argument("--figures", action="store_true", help="print the two figures alone")
    parser.add_argument("--names", action="store_true", help="also list the names left out")
    args = parser.parse_args()

    try:
        # The word list moved from layouts/ to dictionary/; read either.
        word_list = args.root / "dictionary" / "vortaro.tsv"
        if not word_list.exists() and (args.root / "layouts" / "vortaro.tsv").exists():
            word_list = args.root / "layouts" / "vortaro.tsv"
        dictionary = Dictionary(word_list)
        glossary = args.root / "texts" / "glosaro"
        problems = []
        if (glossary / "vortoj.tsv").exists():
            problems += [(f"texts/glosaro/vortoj.tsv:{n}", text)
                         for n, text in dictionary.add_glossary(glossary / "vortoj.tsv")]
        listed_names = set()
        if (glossary / "nomoj.tsv").exists():
            headwords = {nfc(head) for head, _ in dictionary.entries}
            listed_names, name_problems = read_names(glossary / "nomoj.tsv", headwords)
            problems += [(f"texts/glosaro/nomoj.tsv:{n}", text) for n, text in name_problems]
        lines = list(course_lines(args.root))
    except Unreadable as error:
        print(f"word_coverage: {error}", file=sys.stderr)
        return 2
    counter = Counter(dictionary)
    for _, _, text in lines:
        for piece, side in pieces(text):
            counter.learn_portuguese(piece, side)
    for name, number, text in lines:
        for piece, side in pieces(text):
            counter.count(piece, side, f"{name}:{number}")

    # A word the course writes with a capital in mid-sentence and never in
    # small letters is a name (Paŭlo, Tokio).
    missing = {}
    for form, places in counter.missing.items():
        if form in listed_names:
            counter.names[form] += len(places)
            continue
        if all(token[:1].isupper() and token.lower() not in counter.lower_seen
               and token.lower() in counter.capital_inside for _, token in places):
            counter.names[form] += len(places)
            continue
        missing[form] = places
    # A participle goes with its verb when the verb is listed too
    # (konstruita, konstruata with konstrui).
    for form in list(missing):
        participle = re.match(r"^(.{3,})(ant|int|ont|at|it|ot)[aoe]$", form)
        if participle and participle.group(1) + "i" in missing and form in missing:
            missing[participle.group(1) + "i"] += missing.pop(form)

    # The grammatical endings are used by every sentence.
    counter.used |= set(dictionary.endings.values())
    # A glossary root that only the course's derived words use (vitro for
    # okulvitro, which has its own row) is used too, and so is a dictionary word
    # that only a glossary row holds (fraŭlo in fraŭlino).
    pending = [word for word, _, _ in dictionary.glossary if word in counter.used]
    while pending:
        for head in counter.reducer.parts(pending.pop()):
            if head not in counter.used:
                counter.used.add(head)
                pending.append(head)
    unused = [(head, meaning) for head, meaning in dictionary.entries if head not in counter.used]
    unused_heads = sorted({head for head, _ in unused}, key=sort_key)
    meanings = dict(unused)
    unused_glossary = [(word, meaning) for word, meaning, _ in dictionary.glossary if word not in counter.used]

    for place, text in problems:
        print(f"{place}: {text}")
    if problems:
        print()
    if not args.figures:
        print(f"Course words missing from the dictionary and glossary ({len(missing)}):")
        for form in sorted(missing, key=sort_key):
            places = missing[form]
            print(f"  {form:<18} {len(places):>3}x  first at {places[0][0]} ({places[0][1]})")
        print()
        print(f"Dictionary words the course never uses ({len(unused_heads)}):")
        for head in unused_heads:
            print(f"  {head:<18} {meanings[head]}")
        print()
        print(f"Glossary words the course never uses ({len(unused_glossary)}):")
        for word, meaning in unused_glossary:
            print(f"  {word:<18} {meaning}")
        if args.names:
            print()
            print(f"Names left out ({len(counter.names)}):")
            print("  " + ", ".join(sorted(counter.names, key=sort_key)))
        print()
    print(f"Course words missing from the dictionary and glossary: {len(missing)}")
    print(f"Dictionary words the course never uses: {len(unused_heads)}")
    print(f"Glossary words the course never uses: {len(unused_glossary)}")
    return 1 if problems else 0


if __name__ == "__main__":
    try:
        status = main()
        sys.stdout.flush()
    except BrokenPipeError:
        # The reader stopped early (| head): no traceback. Point stdout at
        # nothing so that the interpreter's own flush at exit stays quiet.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        status = 1
    sys.exit(status)
