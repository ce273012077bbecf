#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# tinctor-contrast's SARIF validated by the SARIF Multitool, which a
# code-scanning service's own checks follow: no error may be reported. The
# tool comes from npm into TOOL_DIR the first time.
# The sheets given are checked, then a small site of pages.
#   sarif_valid.sh PROGRAM TOOL_DIR SHEET...
set -uo pipefail
program=$1
tool_dir=$2
shift 2
. "$(dirname "$0")/../e2e/require.sh"
require node:nodejs npm:npm

multitool=$tool_dir/node_modules/.bin/sarif-multitool
if [ ! -x "$multitool" ]; then
    mkdir -p "$tool_dir"
    npm install --prefix "$tool_dir" --no-audit --no-fund --loglevel=error @microsoft/sarif-multitool@5.7.0 ||
        { echo "FAIL: npm could not install the SARIF Multitool" >&2; exit 1; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Relative names, as a CI job gives them; one missing file as well.
cp "$@" "$work"/
cd "$work"
names=()
for sheet in "$@"; do names+=("$(basename "$sheet")"); done
"$program" --format sarif "${names[@]}" missing.css >report.sarif
[ $? = 2 ] || { echo "FAIL: a missing file must end with status 2" >&2; exit 1; }

"$multitool" validate report.sarif -o validation.sarif >validation.txt 2>&1
cat validation.txt
if grep -q '): error ' validation.txt || ! grep -q 'Analysis completed successfully' validation.txt; then
    echo "FAIL: the SARIF Multitool reports errors" >&2
    exit 1
fi
# The checks themselves were there to validate.
grep -q '"ruleId": "links-on-background"' report.sarif || { echo "FAIL: no link finding" >&2; exit 1; }
grep -q '"fixes"' report.sarif || { echo "FAIL: no fix" >&2; exit 1; }

# Pages: a finding over two pages at the sheet's declaration, its elements
# as related locations, its fix in the sheet.
mkdir -p site/css
printf 'body { background: #fff; color: #222 }\n.note { color: #aaa }\n' >site/css/site.css
for page in index about; do
    printf '<!DOCTYPE html><link rel=stylesheet href=/css/site.css><p class=note>%s</p>\n' "$page" >site/$page.html
done
"$program" --format sarif site >pages.sarif
[ $? = 1 ] || { echo "FAIL: failing pages must end with status 1" >&2; exit 1; }
"$multitool" validate pages.sarif -o pages-validation.sarif >pages-validation.txt 2>&1
cat pages-validation.txt
if grep -q '): error ' pages-validation.txt || ! grep -q 'Analysis completed successfully' pages-validation.txt; then
    echo "FAIL: the SARIF Multitool reports errors for pages" >&2
    exit 1
fi
grep -q '"uri": "site/css/site.css"' pages.sarif || { echo "FAIL: the finding is not at the sheet" >&2; exit 1; }
grep -q '"uri": "site/about.html"' pages.sarif || { echo "FAIL: no related page" >&2; exit 1; }
grep -q '"fixes"' pages.sarif || { echo "FAIL: no fix for pages" >&2; exit 1; }
