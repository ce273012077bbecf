#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Sets Tinctor up on Debian 12 and then starts it or runs every test.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, check the formatting of the
#                   C++ sources, build, run every test (the
#                   slow ones too: the browser comparison, the SARIF check
#                   with its tool from npm, the package); then
#                   again with sanitizers (build-asan/) and a short fuzzing
#                   run (build-fuzz/). Fails when a source is not formatted
#                   (before building anything), or a test fails or is skipped.
# The builds are the configure, build and test presets of CMakePresets.json.
# Its workflow presets run those three in one call, but they take no cache
# variables (the compiler launcher, the benchmarks) and run one build at a
# time, so this script runs the steps itself.
# Where ccache is installed the builds go through it; nothing needs it.
set -euo pipefail
cd "$(dirname "$0")"

# libxcb1-dev: secondary windows stay out of the taskbar on X11;
# nlohmann-json3-dev: tinctor-contrast's JSON and SARIF; lld: quicker links
# (without it the build links with the system's linker); libgumbo-dev and
# pkgconf: the HTML parser that page reading (html/) stands on.
build_packages=(cmake g++ make lld pkgconf qt6-base-dev libxcb1-dev nlohmann-json3-dev libgumbo-dev fonts-liberation2 fonts-dejavu-core)
# What the tests drive the program with (X, Wayland, the accessibility bus,
# the clipboard, a browser), check the package with, and the benchmarks'
# libraries; clang-format for the format check, at the version Debian 12
# ships (another version may lay the same code out differently);
# libgl1-mesa-dri, Mesa's drivers, which most desktop programs bring along:
# with them Qt's Wayland client starts EGL on Mesa's software renderer, so
# the Wayland test runs the program as it starts on such a desktop.
test_packages=(xvfb xdotool imagemagick x11-utils xclip weston qt6-wayland dbus at-spi2-core python3-pyatspi
    python3-dbus python3-gi chromium libbenchmark-dev dpkg-dev desktop-file-utils appstream lintian
    clang-format libgl1-mesa-dri)
# clang only for libFuzzer, whose runtime comes in a package of its own.
fuzz_packages=(clang libclang-rt-14-dev)
# Node.js and npm bring the SARIF Multitool that checks tinctor-contrast's
# SARIF. Debian packages npm apart from nodejs; a Node.js from elsewhere
# that brings its own npm is left alone.
node_packages=()
command -v npm >/dev/null || node_packages=(nodejs npm)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Objects compiled with a precompiled header are cached only with these.
command -v ccache >/dev/null && export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}

# build PRESET [CMAKE_ARGS...]: configures and builds with that preset, with
# ccache where it is installed (an empty launcher drops one set before).
build() {
    cmake --preset "$@" -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" &&
        cmake --build --preset "$1" --parallel "$(nproc)"
}

# check_format: true when every C++ source git tracks is laid out as the
# committed .clang-format says; otherwise names the files and the command
# that formats them.
check_format() {
    if [ -n "$(git rev-parse --show-cdup 2>&1)" ]; then
        echo "The format check takes its list of sources from git: run this in a clone of Tinctor." >&2
        return 1
    fi
    local sources=() file report unformatted
    while IFS= read -r -d '' file; do
        [ -f "$file" ] && sources+=("$file")
    done < <(git ls-files -z '*.cpp' '*.h')
    # Without a file clang-format would read its standard input.
    [ ${#sources[@]} -gt 0 ] || return 0
    report=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1) && return 0
    unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*\[-Wclang-format-violations\]$/\1/p' <<<"$report" | sort -u)
    if [ -z "$unformatted" ]; then
        echo "clang-format failed: $(tail -n 5 <<<"$report")" >&2
        return 1
    fi
    echo "Not formatted as .clang-format says:" $unformatted >&2
    echo "Format them with: clang-format -i" $unformatted >&2
    return 1
}

# run_tests PRESET: runs that preset's tests, as many at a time as there are
# cores. Every tool the tests need has been installed, so a skipped test is
# a failure here; CTest's JUnit report counts them.
run_tests() {
    local report status=0 skipped
    report=$(mktemp)
    ctest --preset "$1" --parallel "$(nproc)" --output-junit "$report" || status=1
    skipped=$(sed -n 's/.*<testcase name="\([^"]*\)".* status="notrun".*/\1/p' "$report")
    rm -f "$report"
    [ -z "$skipped" ] || { echo "Skipped in $1, which must not happen here:" $skipped >&2; status=1; }
    return $status
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build default
    exec build/app/tinctor
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}" "${node_packages[@]}"
    # Seconds of checking before minutes of building.
    check_format || exit 1
    # The sanitized and the fuzzing builds are made meanwhile, at the lowest
    # priority, in a process group of their own (so that they end with this
    # script): they take the processors the normal build and its tests leave
    # idle, as the end-to-end tests do while they wait for windows and pixels.
    # Their output comes after the normal tests' own.
    later=$(mktemp -d)
    set -m
    (
        renice -n 19 -p $BASHPID >/dev/null
        for preset in asan fuzz; do
            build $preset >"$later/$preset.log" 2>&1 && touch "$later/$preset.built"
        done
    ) &
    later_pid=$!
    set +m
    trap 'kill -- -$later_pid 2>/dev/null || true; rm -rf "$later"' EXIT

    # The benchmarks are built, so that they keep compiling, but never run.
    # The three runs go on when one fails; the sanitized one leaves out the
    # package, which only the normal build makes.
    status=0
    { build default -DTINCTOR_BUILD_BENCH=ON && run_tests default; } || status=1
    wait $later_pid || true
    for preset in asan fuzz; do
        cat "$later/$preset.log"
        if [ -e "$later/$preset.built" ]; then
            run_tests $preset || status=1
        else
            echo "The $preset build failed." >&2
            status=1
        fi
    done
    exit $status
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
