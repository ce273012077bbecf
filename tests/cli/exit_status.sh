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

# Style sheets: the status of the worst file, 2 winning over 1, and a report
# on standard output for the files that could be read.
sheets=$(dirname "$0")/sheets
printf 'body { background: #fff; color: #222 }\na { color: #0645ad }\n' >/tmp/tinctor-contrast.$$.css
trap 'rm -f /tmp/tinctor-contrast.$$.out /tmp/tinctor-contrast.$$.err /tmp/tinctor-contrast.$$.css' EXIT
expect 0 /tmp/tinctor-contrast.$$.css
expect 1 "$sheets/two_schemes.css"
expect 0 - </tmp/tinctor-contrast.$$.css
expect 2 "$sheets/two_schemes.css" "$sheets/not_utf8.css"
grep -q 'two_schemes.css:5:5: error: links on the background' /tmp/tinctor-contrast.$$.out ||
    { echo "FAIL: the readable file was not reported" >&2; exit 1; }
grep -q 'not_utf8.css:2:1: error: cannot read' /tmp/tinctor-contrast.$$.out ||
    { echo "FAIL: the file that is not UTF-8 is not named with its place" >&2; exit 1; }
expect 2 /tmp/tinctor-contrast.$$.css ffffff
expect 2 --scope 'div p' "$sheets/two_schemes.css"
grep -q "^tinctor-contrast: --scope 'div p' must be one compound selector" /tmp/tinctor-contrast.$$.err ||
    { echo "FAIL: a scope of two selectors is not refused by name" >&2; exit 1; }

# Pages: a path that cannot be read (missing, a folder without pages or that
# is not there, bytes that are not text) is status 2 with a line naming it,
# and the other pages are still checked; a missing or remote sheet, an
# @import cycle and a loop of symbolic links are warnings.
site=$(mktemp -d)
trap 'rm -rf /tmp/tinctor-contrast.$$.out /tmp/tinctor-contrast.$$.err /tmp/tinctor-contrast.$$.css "$site"' EXIT
mkdir -p "$site/ok/css" "$site/ok/sub" "$site/empty"
printf '<!DOCTYPE html><link rel=stylesheet href=css/a.css><link rel=stylesheet href=css/gone.css><p>Text</p>\n' \
    >"$site/ok/index.html"
printf '@import "again/a.css";\n@import "b.css";\np { color: #222; background: #fff }\n' >"$site/ok/css/a.css"
printf '@import "a.css";\n' >"$site/ok/css/b.css"
ln -s . "$site/ok/css/again"
ln -s .. "$site/ok/sub/up"
printf '<!DOCTYPE html><link rel=stylesheet href="https://cdn.example.com/site.css"><p>Text</p>\n' \
    >"$site/remote.html"
printf 'page\0bytes' >"$site/binary.html"

has() {
    grep -qF -- "$2" "/tmp/tinctor-contrast.$$.$1" || { echo "FAIL: no '$2' on standard $1" >&2; exit 1; }
}
for unreadable in "missing.html:No such file or directory" "empty:a folder without pages" \
    "gone/:No such file or directory" "binary.html:not text"; do
    path=${unreadable%%:*}
    expect 2 "$site/$path" "$site/ok/index.html"
    has out "$site/$path: error: cannot read: ${unreadable#*:}"
    has out "$site/ok/index.html: light page"
done
expect 2 --format json "$site/missing.html" "$site/ok/index.html"
has err "tinctor-contrast: $site/missing.html: No such file or directory"
has out "\"file\":\"$site/ok/index.html\",\"pages\""

expect 0 "$site/ok/"
has out "the linked sheet $site/ok/css/gone.css is missing"
has out "@import of $site/ok/css/again/a.css leads back to a sheet that imports it"
has out "@import of $site/ok/css/a.css leads back to a sheet that imports it"
has err "$site/ok/sub/up: a loop of symbolic links, not followed again"
# Every colour a remote sheet could change is unresolved, which fails.
expect 1 "$site/remote.html"
has out "the remote sheet https://cdn.example.com/site.css is not fetched"
