#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include rules of ARCHITECTURE.md on every C++ source.

    tools/check_includes.py [ROOT]

Reads every *.cpp and *.h that git knows in ROOT (default: the project the
script lies in; outside a git checkout, every such file but the build
folders) and prints one line per include that breaks a rule:

    FILE:LINE: rule NAME: what the rule says

Exit 0 when every include keeps the rules, 1 when one breaks them, 2 when
a file cannot be read, the Qt headers cannot be found or a folder has no
rule yet.
"""
import argparse
import glob
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# Rooms that hold windows: none includes another, only app/ wires them.
WINDOW_ROOMS = {"lessons", "exercises", "dictionary", "practice"}

# What each room's quoted includes may name, by room. A room missing here
# is an error: a new room gets its rule when it is made.
ALLOWED_ROOMS = {
    "course": {"course"},  # and esperanto/alphabet.h, see COURSE_EXTRA
    "esperanto": {"esperanto", "course"},
    "speech": {"speech", "course", "esperanto"},
    "practice-core": {"practice-core", "course", "esperanto", "speech"},
    "toolkit": {"toolkit", "course", "esperanto"},
    "text_aids": {"text_aids", "toolkit", "course", "esperanto", "speech"},
    "layouts": {"layouts"},
    # A window's room: its own, the layers below it, never another window.
    "window": {"toolkit", "text_aids", "course", "esperanto", "speech", "layouts"},
    "app": None,  # wires everything together
    "tools": None,
    "benchmarks": None,
    "tests": None,
}
COURSE_EXTRA = {"esperanto/alphabet.h"}  # the plain table the codec is built on
# The dictionary's word list and its forms lie beside the window that shows
# them, but they are plain data of the language: the word analysis and
# practice's word items read them too (no window header among them).
WORD_LIST_DATA = {
    "dictionary/word_list.h",
    "dictionary/embedded_word_list.h",
    "dictionary/encoded_word_list.h",
    "dictionary/dictionary_forms.h",
}

# Speech's playback; the rest of speech/ is its synthesis.
SPEECH_PLAYBACK = re.compile(r"^speech/(sound_output|speaker|built_in_sound|sound_plugin)\.(h|cpp)$")

# Qt modules whose headers make a unit a GUI unit.
GUI_MODULES = {
    "QtGui",
    "QtWidgets",
    "QtOpenGL",
    "QtOpenGLWidgets",
    "QtMultimediaWidgets",
    "QtCharts",
    "QtPrintSupport",
    "QtSvgWidgets",
    "QtQuick",
    "QtQml",
}


def is_practice_window(path):
    """practice/window/… and files whose name holds "window" are the practice window."""
    return path.startswith("practice/window/") or (
        path.startswith("practice/") and "window" in os.path.basename(path).lower()
    )


def room_of(path):
    """The rule set a file keeps: its first folder, refined where a room has two parts."""
    top = path.split("/", 1)[0] if "/" in path else ""
    if top == "practice":
        return "window" if is_practice_window(path) else "practice-core"
    if top in WINDOW_ROOMS:
        return "window"
    return top


def target_room(include):
    """The room an included path names ("practice" split into core and window)."""
    top = include.split("/", 1)[0]
    if top == "practice":
        return "practice-window" if is_practice_window(include) else "practice-core"
    return top


def qt_header_modules():
    """Maps each Qt header name (QWidget, qwidget.h) to its module."""
    roots = glob.glob("/usr/include/*/qt6") + glob.glob("/usr/include/qt6")
    extra = os.environ.get("QT_INCLUDE_DIR")
    if extra:
        roots.insert(0, extra)
    modules = {}
    for root in roots:
        for module_dir in glob.glob(os.path.join(root, "Qt*")):
            module = os.path.basename(module_dir)
            modules.setdefault(module, module)
            for name in os.listdir(module_dir):
                modules.setdefault(name, module)
    return modules


def qt_module(include, modules):
    if "/" in include:
        first = include.split("/", 1)[0]
        return first if first.startswith("Qt") else None
    return modules.get(include)


def source_files(root):
    try:
        listed = subprocess.run(
            ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard", "*.cpp", "*.h"],
            check=True,
            capture_output=True,
        ).stdout
        return sorted(p for p in listed.decode().split("\0") if p)
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith("build") and not d.startswith(".")]
            for name in files:
                if name.endswith((".cpp", ".h")):
                    found.append(os.path.relpath(os.path.join(folder, name), root))
        return sorted(found)


def check_file(path, text, modules):
    """Yields (line, rule, message) for each include of `path` that breaks a rule."""
    room = room_of(path)
    gui_free = room in {"course", "esperanto", "speech", "practice-core"}
    speech_synthesis = room == "speech" and not SPEECH_PLAYBACK.match(path)
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quoted, include = match.group(1) == '"', match.group(2)
        if not quoted:
            module = qt_module(include, modules)
            if room == "course" and module:
                yield number, "course-without-qt", f"course/ includes no Qt header, not <{include}>"
            elif gui_free and module in GUI_MODULES:
                yield number, "gui-free", f"{room} is GUI-free: no {module} header, not <{include}>"
            elif speech_synthesis and module == "QtMultimedia":
                yield number, "speech-synthesis", f"speech's synthesis plays nothing: no <{include}>"
            continue
        if "/" not in include:
            if include.startswith("ui_") and gui_free:
                yield number, "gui-free", f"{room} is GUI-free: no window layout \"{include}\""
            continue  # beside the file itself, or generated for it
        target = target_room(include)
        allowed = ALLOWED_ROOMS[room]
        if allowed is None:
            if target == "tests" and room != "tests":
                yield number, "tests-apart", f"only tests include tests/, not \"{include}\""
            continue
        own = path.split("/", 1)[0]
        if room not in {"course", "toolkit", "layouts"} and include in WORD_LIST_DATA:
            continue
        if room == "window" and target in WINDOW_ROOMS | {"practice-window"}:
            if target == own or (own == "practice" and target == "practice-window"):
                continue
            yield number, "windows-apart", (
                f"a window's room includes no other window's room (only app/ wires windows), "
                f"not \"{include}\""
            )
            continue
        if room == "window" and own == "practice" and target == "practice-core":
            continue
        if room == "course" and include in COURSE_EXTRA:
            continue
        if target in allowed:
            if speech_synthesis and SPEECH_PLAYBACK.match(include):
                yield number, "speech-synthesis", f"speech's synthesis includes no playback, not \"{include}\""
            continue
        rule = "toolkit-generic" if room == "toolkit" else f"{room}-layer"
        permitted = ", ".join(sorted(a + "/" for a in allowed))
        yield number, rule, f"{room} may include {permitted} only, not \"{include}\""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    root = parser.parse_args().root
    if not os.path.isdir(root):
        print(f"check_includes: {root}: cannot be read: no such folder", file=sys.stderr)
        return 2
    modules = qt_header_modules()
    if "QWidget" not in modules:
        print("check_includes: the Qt 6 headers were not found (set QT_INCLUDE_DIR)", file=sys.stderr)
        return 2
    broken = 0
    unusable = 0
    for path in source_files(root):
        room = room_of(path)
        if room not in ALLOWED_ROOMS:
            print(f"{path}: error: folder {room or '.'}/ has no include rule (tools/check_includes.py, ARCHITECTURE.md)")
            unusable += 1
            continue
        full = os.path.join(root, path)
        try:
            with open(full, encoding="utf-8", errors="replace") as source:
                text = source.read()
        except OSError as error:
            print(f"{full}: error: cannot read: {error.strerror}", file=sys.stderr)
            unusable += 1
            continue
        for number, rule, message in check_file(path, text, modules):
            print(f"{path}:{number}: rule {rule}: {message}")
            broken += 1
    if unusable:
        return 2
    if broken:
        print(f"check_includes: {broken} include(s) break the rules of ARCHITECTURE.md", file=sys.stderr)
        return 1
    print("Every include keeps the rules of ARCHITECTURE.md.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
