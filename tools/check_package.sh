#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Tarbo as a distribution would, and the program
# in it as a learner would start it:
#   tools/check_package.sh PACKAGE.deb [BUILD_FOLDER]
# - lintian: no error and no warning;
# - the desktop entry and the AppStream data inside it pass their validators;
# - the program unpacked from it, started from an empty folder, finds and
#   accepts its course files (the installed-layout tests of BUILD_FOLDER,
#   `build` by default, run against the unpacked package).
set -euo pipefail
if [ ! -f "$1" ] || [ ! -r "$1" ]; then
    echo "$0: $1: cannot be read" >&2
    exit 2
fi
deb=$(realpath "$1")
build=$(realpath "${2:-$(dirname "$0")/../build}")

echo "== lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

echo "== desktop-file-validate"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop

echo "== appstreamcli validate"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "== the unpacked program, started from an empty folder"
TARBO_INSTALLED_PREFIX="$unpacked/usr" "$build/tests/installed/installed_layout_tests"
