#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# The installed program's statuses as a script or a CI job sees them: 0 when
# every pair passes, 1 when one fails, 2 on a bad argument, with the message on
# standard error only.
#   exit_status.sh PROGRAM
program=$1

expect() {
    local want=$1
    shift
    "$program" "$@" >/tmp/tinctor-contrast.$$.out 2>/tmp/tinctor-contrast.$$.err
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: $* ended with $got, not $want" >&2
        exit 1
    fi
}
trap 'rm -f /tmp/tinctor-contrast.$$.out /tmp/tinctor-contrast.$$.err' EXIT

expect 0 ffffff 000000 767676
expect 1 ffffff 000000 ff0000
expect 2 ffffff 000000
[ ! -s /tmp/tinctor-contrast.$$.out ] || { echo "FAIL: a bad argument printed to standard output" >&2; exit 1; }
grep -q '^tinctor-contrast: LINK is missing' /tmp/tinctor-contrast.$$.err || { echo "FAIL: no message" >&2; exit 1; }
expect 0 --version
