#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of the README and of the AppStream data from the
# real program on a virtual X server, as a learner would use it:
#   tools/take_screenshots.sh [PROGRAM [FOLDER]]
# PROGRAM is build/kurso/tarbo by default (`./build.sh run` or
# `cmake --build build --target tarbo` builds it), FOLDER docs/screenshots.
# Needs Xvfb, openbox, xdotool and ImageMagick
# (sudo apt-get install xvfb openbox xdotool x11-utils imagemagick).
# DISPLAY_NUMBER=N takes the virtual display :N; by default the X server
# picks a free one.
#
# The clicks go to places in the main window given by the window layouts
# (layouts/*.ui) and the inner windows' places on a 1024x768 screen; a
# change of layout may need them changed here.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath -m "${1:-build/kurso/tarbo}")
folder=${2:-docs/screenshots}

for tool in Xvfb openbox xdotool xprop import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing: sudo apt-get install xvfb openbox xdotool x11-utils imagemagick" >&2
        exit 1
    fi
done
[ -f "$program" ] && [ -x "$program" ] || { echo "$0: $program: cannot be run" >&2; exit 2; }
mkdir -p "$folder"

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The virtual screen, its window manager, and the program started from an
# empty folder (it finds its course files beside itself).
if [ -n "${DISPLAY_NUMBER:-}" ]; then
    Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
    pids+=($!)
    export DISPLAY=":$DISPLAY_NUMBER"
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    until [ -s "$work/display" ]; do sleep 0.1; done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
fi
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done
openbox 2>"$work/openbox.log" &
pids+=($!)
# A window mapped before the window manager has taken over may stay unseen.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
mkdir "$work/empty"
(cd "$work/empty" && exec env QT_QPA_PLATFORM=xcb "$program") 2>"$work/tarbo.log" &
pids+=($!)

main=$(timeout 30 xdotool search --sync --onlyvisible --class tarbo | head -n 1)
[ -n "$main" ] || { echo "$0: the program's window did not appear" >&2; cat "$work/tarbo.log" >&2; exit 1; }
xdotool windowactivate --sync "$main"

# Lets the program draw what the last input asked for.
settle() { sleep "${1:-0.7}"; }
# A click at x, y in the main window's client area.
click() {
    xdotool mousemove --window "$main" "$1" "$2" click 1
    settle
}
# The main window with its frame, without the mouse pointer over it.
shoot() {
    xdotool mousemove 1000 750
    settle 0.3
    import -frame -window "$main" "$work/shot.png"
    convert "$work/shot.png" -strip "$folder/$1"
    echo "$folder/$1"
}

# Lessons: the first lesson, its second page.
xdotool key --window "$main" alt+l
settle
click 145 73 # lesson 1
click 585 172 # page 2
shoot licoes.png

# Exercises: the first lesson's first drill, with its answer shown.
xdotool key --window "$main" alt+e
settle
click 106 62 # the lesson list's arrow
xdotool key Home Return
settle
click 145 66 # sequence 1
click 529 143 # "Resp"
shoot exercicios.png

# The dictionary over the lessons: a word typed in the x-system.
xdotool key --window "$main" alt+e # puts the exercises away
settle
xdotool key --window "$main" alt+d
settle 0.4
xdotool key e # "Esperanto-Português"
settle
click 380 363 # the word's edit box
xdotool key ctrl+a
xdotool type --delay 80 cxevalo
xdotool key Return
settle
shoot dicionario.png

# "Explicar palavra" on a word of lesson 1, page 2, by its key: the card is
# a window of its own beside the word, so the shot is of the screen where
# the main window and the card lie.
click 145 73 # lesson 1
click 585 172 # page 2
click 61 344 # "bonvolu"
xdotool key ctrl+e
settle 1.5
xdotool mousemove 1000 750
settle 0.3
import -window root -crop 760x560+0+0 "$work/shot.png"
convert "$work/shot.png" +repage -strip "$folder/explicar.png"
echo "$folder/explicar.png"

# Practice: the program started again with --practice, its progress in a
# data folder of its own; a few of today's reviews answered with the
# keyboard, one of them wrong, and then the progress view.
kill "${pids[-1]}" 2>/dev/null || true
wait "${pids[-1]}" 2>/dev/null || true
mkdir "$work/data"
(cd "$work/empty" && exec env QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/data" "$program" --practice) \
    2>"$work/practice.log" &
pids+=($!)
practice=$(timeout 30 xdotool search --sync --onlyvisible --name '^Prática - Tarbo$' | head -n 1)
[ -n "$practice" ] || { echo "$0: the practice window did not appear" >&2; cat "$work/practice.log" >&2; exit 1; }
xdotool windowactivate --sync "$practice"
settle
answer() { # typed answer
    xdotool type --delay 40 "$1"
    xdotool key Return
    settle
}
answer 'Saluton!'
xdotool key Return
answer 'Dankon!'
xdotool key Return
answer 'La libro estas malnova.'
main=$practice shoot pratica.png
xdotool key Return
xdotool key ctrl+Tab
settle 1.2
main=$practice shoot progresso.png
