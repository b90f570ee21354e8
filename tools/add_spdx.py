#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every source, script and build file its SPDX-License-Identifier line.

    tools/add_spdx.py [--check] [--root ROOT]

Adds the line at the top of each file that lacks it, in the file's comment
syntax (after a "#!" line, after an XML declaration). Running it again
changes nothing. With --check it changes nothing and lists the files that
lack the line or carry another licence.

Files that are delivered or read byte for byte carry no line: the course
texts (texts/leciono, texts/ekzercoj), the word list and other data, the
pictures, the fuzz seeds. packaging/copyright states their licence.

Exit 0 when every file has its line, 1 when one lacks it (--check), carries
another licence or is of a kind without a rule, 2 when the root or a file
cannot be read.
"""
import argparse
import fnmatch
import os
import re
import subprocess
import sys

PROGRAM = "GPL-3.0-or-later"

# Licence by path where it is not the program's (packaging/copyright).
LICENCES = {
    "packaging/tarbo.metainfo.xml.in": "CC0-1.0",
}

# Read or delivered byte for byte, or not a source: no line inside.
SKIPPED = [
    "texts/leciono/*",
    "texts/ekzercoj/*",
    "tests/fuzz/corpus/*",
    "*.md",
    "*.tsv",
    "*.csv",
    "*.json",
    "*.png",
    "*.bmp",
    "*.ico",
    "*.svg",
    "*.jpg",
    "*.wav",
    "*.qm",
    "LICENSE",
    "*/LICENSE",
    "packaging/changelog",
    "packaging/copyright",
    ".gitignore",
    ".gitattributes",
]

# Comment syntax by file name.
STYLES = [
    ("*.cpp", "slash"),
    ("*.h", "slash"),
    ("*.hpp", "slash"),
    ("*.c", "slash"),
    ("*.py", "hash"),
    ("*.sh", "hash"),
    ("*.cmake", "hash"),
    ("CMakeLists.txt", "hash"),
    ("*/CMakeLists.txt", "hash"),
    ("*.supp", "hash"),
    (".clang-format", "hash"),
    ("*.desktop.in", "hash"),
    ("*.ui", "xml"),
    ("*.xml", "xml"),
    ("*.xml.in", "xml"),
    ("*.qrc", "xml"),
    ("*.1", "troff"),
    ("*.1.in", "troff"),
]

MARK = "SPDX-License-Identifier:"
FOUND = re.compile(r"SPDX-License-Identifier:\s*([^\s*>]+)")
HEAD_LINES = 5  # where a line counts as "at the top"


def licence_of(path):
    return LICENCES.get(path, PROGRAM)


def style_of(path, text):
    if any(fnmatch.fnmatch(path, pattern) for pattern in SKIPPED):
        return "skip"
    for pattern, style in STYLES:
        if fnmatch.fnmatch(path, pattern):
            return style
    if text.startswith("#!"):
        return "hash"  # a script without an extension (build.sh's kin, .ci/run)
    return None


def spdx_line(style, licence):
    return {
        "slash": f"// {MARK} {licence}",
        "hash": f"# {MARK} {licence}",
        "xml": f"<!-- {MARK} {licence} -->",
        "troff": f'.\\" {MARK} {licence}',
    }[style]


def with_line(text, style, licence):
    """`text` with the SPDX line at its top, after a shebang or XML declaration."""
    first_end = text.find("\n") + 1  # 0: a single line without its end
    newline = "\r\n" if text[:first_end].endswith("\r\n") else "\n"
    line = spdx_line(style, licence) + newline
    first = text[:first_end] if first_end else text
    if (style == "hash" and first.startswith("#!")) or (style == "xml" and first.startswith("<?xml")):
        rest = text[first_end:] if first_end else ""
        return (first if first_end else first + newline) + line + rest
    return line + text


def source_files(root):
    try:
        listed = subprocess.run(
            ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True,
            capture_output=True,
        ).stdout
        paths = [p for p in listed.decode().split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        paths = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith("build") and d != ".git"]
            paths += [os.path.relpath(os.path.join(folder, name), root) for name in files]
    return sorted(p for p in paths if os.path.isfile(os.path.join(root, p)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="change nothing; list the files without their line")
    parser.add_argument(
        "--root",
        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
        help="the project folder (default: the one that holds this script)",
    )
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        print(f"add_spdx: {args.root}: cannot be read: no such folder", file=sys.stderr)
        return 2

    problems = 0
    unreadable = 0
    added = 0
    for path in source_files(args.root):
        full = os.path.join(args.root, path)
        try:
            with open(full, "rb") as source:
                raw = source.read()
        except OSError as error:
            print(f"add_spdx: {full}: cannot be read: {error.strerror}", file=sys.stderr)
            unreadable += 1
            continue
        text = raw.decode("utf-8", errors="surrogateescape")
        style = style_of(path, text)
        if style == "skip":
            continue
        if style is None:
            print(f"{path}: no SPDX rule for this kind of file (tools/add_spdx.py)")
            problems += 1
            continue
        licence = licence_of(path)
        found = FOUND.search("\n".join(text.splitlines()[:HEAD_LINES]))
        if found:
            if found.group(1) != licence:
                print(f"{path}: {MARK} {found.group(1)}, expected {licence}")
                problems += 1
            continue
        if args.check:
            print(f"{path}: no SPDX-License-Identifier line ({licence})")
            problems += 1
            continue
        mode = os.stat(full).st_mode
        with open(full, "wb") as target:
            target.write(with_line(text, style, licence).encode("utf-8", errors="surrogateescape"))
        os.chmod(full, mode)
        added += 1

    if not args.check and added:
        print(f"add_spdx: added the line to {added} file(s)")
    if unreadable:
        return 2
    if problems:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
