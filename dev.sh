#!/usr/bin/env bash
# Sets Tinctor up on Debian 12 and then starts it or runs every test.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test; then
#                   again with sanitizers (build-asan/) and a short fuzzing
#                   run of the slot editor (build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make qt6-base-dev fonts-liberation2 fonts-dejavu-core)
test_packages=(xvfb xdotool imagemagick x11-utils libbenchmark-dev dpkg-dev desktop-file-utils appstream lintian)
# clang only for libFuzzer, whose runtime comes in a package of its own.
fuzz_packages=(clang libclang-rt-14-dev)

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

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build build --parallel "$(nproc)"
}

# The whole suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz target's short run; both run
# even when one fails.
test_sanitized() {
    local status=0
    { cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINCTOR_SANITIZE=ON >/dev/null &&
        cmake --build build-asan --parallel "$(nproc)" &&
        ctest --test-dir build-asan --output-on-failure; } || status=1
    { cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTINCTOR_FUZZ=ON >/dev/null &&
        cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_slot_editor &&
        ctest --test-dir build-fuzz --output-on-failure -R '^fuzz_'; } || status=1
    return $status
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build
    exec build/app/tinctor
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}"
    # The benchmarks are built, so that they keep compiling, but never run.
    build -DTINCTOR_BUILD_BENCH=ON
    status=0
    ctest --test-dir build --output-on-failure || status=1
    test_sanitized || status=1
    exit $status
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
