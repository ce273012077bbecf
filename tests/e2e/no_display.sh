#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# Without a display the program says so in one line and exits with status
# 1: no abort, no core file.
source "$(dirname "$0")/lib.sh"

# expect_clean_refusal ENV...: runs the program with that environment.
expect_clean_refusal() {
    local status=0
    (cd "$work" && ulimit -c unlimited && timeout 20 env "$@" "$program") >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "$*: exit status $status, expected 1: $(cat "$work/out")"
    grep -q 'tinctor: ' "$work/out" || fail "$*: no message: $(cat "$work/out")"
    ! ls "$work" | grep -q '^core' || fail "$*: core file left"
}

expect_clean_refusal -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "more than one line without a display: $(cat "$work/out")"
expect_clean_refusal -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987
echo "PASS: no display"
