#!/usr/bin/env bash
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
# A benchmark, not a test: tinctor-contrast --format json on a generated
# site of 100 and of 1000 pages (bench/site_pages.py: a few hundred
# elements a page, each page linking the framework sheet Bootstrap 5, some
# 270 KiB, and a site sheet of its own), as one process per site: processor
# time per page and peak resident memory. Beside it, headless Chromium
# loading the same pages from a local HTTP server and reading the computed
# colours of every element with text (bench/site_chromium.py): the
# browser's processor time per page, and how many elements' colours agree
# with tinctor-contrast's on a sample of 100 pages.
#   bench/site_speed.sh [BUILD_DIR]     (build-bench by default)
# SIZES (default "100 1000") are the site sizes, CHROMIUM_SIZES (default
# the same) those Chromium loads too, RUNS (default 1) the runs of
# tinctor-contrast per size (the median is kept).
# Needs python3, GNU time (/usr/bin/time), npm and the network on the
# first run (Bootstrap is kept in BUILD_DIR/bench/site-speed-tools), and
# Chromium (Debian chromium) for its side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
program=$build/cli/tinctor-contrast
sizes=${SIZES:-100 1000}
chromium_sizes=${CHROMIUM_SIZES:-$sizes}
runs=${RUNS:-1}
[ -x "$program" ] || { cmake --preset bench -S "$root" >/dev/null && cmake --build "$build" --target tinctor-contrast; }
[ -x /usr/bin/time ] || { echo "GNU time is missing: install the Debian package time" >&2; exit 1; }

tools=$build/bench/site-speed-tools
framework=$tools/node_modules/bootstrap/dist/css/bootstrap.css
if [ ! -f "$framework" ]; then
    command -v npm >/dev/null || { echo "site_speed.sh: skipped: npm is missing (Debian package npm)"; exit 0; }
    mkdir -p "$tools"
    npm install --prefix "$tools" --no-audit --no-fund --loglevel=error --fetch-retries=1 --fetch-timeout=30000 \
        bootstrap@5.3.8 >&2 || { echo "site_speed.sh: skipped: npm could not install Bootstrap (no network?)"; exit 0; }
fi
if ! command -v chromium >/dev/null; then
    echo "chromium is missing (Debian package chromium): tinctor-contrast alone" >&2
    chromium_sizes=""
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for pages in $sizes; do
    site=$work/site-$pages
    python3 "$root/bench/site_pages.py" "$pages" "$framework" "$site"
    echo "$pages pages: $(du -sk "$site" | cut -f1) KiB in all, framework sheet $(($(stat -c %s "$framework") / 1024)) KiB" >&2

    for run in $(seq "$runs"); do
        # tinctor-contrast ends with 1 when a pair fails: a verdict, not an error.
        status=0
        /usr/bin/time -f "%U %S %M %e" -o "$work/time-$pages-$run" "$program" --format json "$site" >/dev/null ||
            status=$?
        [ "$status" -le 1 ] || { echo "tinctor-contrast ended with $status on $site" >&2; exit 1; }
    done

    # The sample compared with Chromium: every page of 100, every tenth of 1000.
    step=$(((pages + 99) / 100))
    mapfile -t sample < <(find "$site" -name '*.html' | sort | awk -v step="$step" 'step == 1 || NR % step == 1')
    status=0
    "$program" --format json --root "$site" "${sample[@]}" >"$work/report-$pages.json" || status=$?
    [ "$status" -le 1 ] || { echo "tinctor-contrast ended with $status on the sample of $site" >&2; exit 1; }

    if [[ " $chromium_sizes " == *" $pages "* ]]; then
        echo "Chromium on $pages pages..." >&2
        python3 "$root/bench/site_chromium.py" "$site" "$work/report-$pages.json" >"$work/chromium-$pages.json"
    fi
    rm -rf "$site"
done

echo
python3 - "$work" "$sizes" "$runs" <<'PY'
import json, os, statistics, sys
work, sizes, runs = sys.argv[1], [int(n) for n in sys.argv[2].split()], int(sys.argv[3])
rows, notes, examples = [], [], []
for pages in sizes:
    # GNU time writes a line of its own first when the status is not 0.
    timings = [open(f"{work}/time-{pages}-{run}").read().splitlines()[-1].split() for run in range(1, runs + 1)]
    cpu = statistics.median(float(t[0]) + float(t[1]) for t in timings) * 1000 / pages
    peak = max(int(t[2]) for t in timings) / 1024
    row = [f"{pages}", f"{cpu:.1f}", f"{peak:.1f}", "-", "-", "-"]
    path = f"{work}/chromium-{pages}.json"
    if os.path.exists(path):
        chromium = json.load(open(path))
        theirs = chromium["cpu_seconds"] * 1000 / chromium["pages"]
        compared = chromium["agree"] + chromium["differ"]
        row[3:] = [f"{theirs:.1f}", f"{cpu / theirs:.2f}",
                   f"{chromium['agree']}/{compared} ({100 * chromium['agree'] / max(compared, 1):.1f} %)"]
        notes.append(f"{pages} pages: colours compared on {chromium['compared_pages']} of them; "
                     f"{chromium['unresolved']} elements unresolved by tinctor-contrast, "
                     f"{chromium['one_side']} listed on one side only; Chromium read "
                     f"{chromium['elements_read'] / chromium['pages']:.0f} elements a page, "
                     f"{chromium['wall_seconds'] * 1000 / chromium['pages']:.0f} ms a page on the clock")
        examples += chromium["examples"]
    rows.append(row)
heads = ["pages", "tinctor CPU ms/page", "tinctor peak MiB", "Chromium CPU ms/page", "tinctor/Chromium",
         "colours agree"]
widths = [max(len(head), *(len(row[i]) for row in rows)) for i, head in enumerate(heads)]
for line in [heads] + rows:
    print("  ".join(cell.rjust(width) for cell, width in zip(line, widths)))
print()
for note in notes:
    print(note)
for example in examples:
    print(f"differs: {example['page']} {example['path']}: tinctor-contrast {example['tinctor']}, "
          f"Chromium {example['chromium']}")
PY
