#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets Tarbo up on a Debian machine and builds it.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run the whole test suite
#   ./build.sh sanitize   the tests once more under ASan and UBSan
#   ./build.sh package    the Debian package from the test build; its path last
#   ./build.sh format-check   fails on any C++ file clang-format would change
#   ./build.sh fuzz   build the fuzz targets (clang) and run each for a short while
# Safe to run again: only missing packages are installed, builds are reused.
set -euo pipefail
cd "$(dirname "$0")"
# Repeated builds on one machine, in any clone, share the compiler's cache:
# paths inside the clone are hashed relative to it.
export CCACHE_BASEDIR="$PWD"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
          librsvg2-bin desktop-file-utils appstream
          libespeak-ng-dev espeak-ng-data qt6-multimedia-dev qt6-translations-l10n ccache
          python3 libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev)
# What making and checking the Debian package needs besides.
package_tools=(dpkg-dev file lintian)
# What checking the house style needs besides.
format_tools=(clang-format)
# What the fuzz targets need besides: clang with its sanitizer runtimes.
fuzz_tools=(clang libclang-rt-14-dev)

install_missing() { # extra packages...
    local missing=() p
    for p in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

configure() { # build folder, extra cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DTARBO_WERROR="${TARBO_WERROR:-OFF}" \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
}

build() { # build folder, extra cmake options...
    configure "$@"
    cmake --build "$1" -j "$(nproc)"
}

run_tests() { # build folder
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

cpp_files() { # the C++ sources, NUL-separated
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z '*.cpp' '*.h'
    else
        find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}

case "${1:-}" in
run)
    install_missing
    # Only the program and its course files.
    configure build
    cmake --build build -j "$(nproc)" --target tarbo
    cd build/kurso
    exec ./tarbo
    ;;
test)
    install_missing
    build build
    run_tests build
    ;;
sanitize)
    install_missing
    build build-sanitize -DTARBO_SANITIZE=ON -DTARBO_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
    ;;
package)
    install_missing "${package_tools[@]}"
    build build
    rm -f build/package/*.deb
    cpack --config build/CPackConfig.cmake
    ls "$PWD"/build/package/*.deb
    ;;
format-check)
    install_missing "${format_tools[@]}"
    cpp_files | xargs -0 -r clang-format --dry-run --Werror
    echo "Every C++ file is in the house style."
    ;;
fuzz)
    install_missing "${fuzz_tools[@]}"
    cmake -S . -B build-fuzz -G Ninja -DTARBO_WERROR="${TARBO_WERROR:-OFF}" -DCMAKE_CXX_COMPILER=clang++ \
        -DTARBO_FUZZ=ON -DTARBO_TESTS=OFF -DTARBO_BENCHMARKS=OFF
    cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets
    ctest --test-dir build-fuzz --output-on-failure
    ;;
*)
    echo "usage: $0 run|test|sanitize|package|format-check|fuzz" >&2
    exit 2
    ;;
esac
