#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# The failing sheets of fixes/, copied and fixed by tinctor-contrast --fix:
# each must change and then pass, and the fixed copies' colours must be
# the ones headless Chromium computes (compare_with_chromium.py, which
# ends with 77 when there is no Chromium).
#   fixed_with_chromium.sh PROGRAM
program=$1
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$here"/fixes/*.css "$here"/fixes/fixes.txt "$folder"/
for sheet in "$folder"/*.css; do
    if ! "$program" --fix "$sheet" >"$folder/report" 2>&1; then
        echo "FAIL: $(basename "$sheet") does not pass after --fix:" >&2
        cat "$folder/report" >&2
        exit 1
    fi
    grep -q ': fixed: ' "$folder/report" || { echo "FAIL: nothing fixed in $(basename "$sheet")" >&2; exit 1; }
done
python3 "$here/compare_with_chromium.py" "$program" "$folder/fixes.txt"
