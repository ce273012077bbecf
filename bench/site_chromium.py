#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""Headless Chromium on every page of a generated site, for site_speed.sh:
the site served from a local HTTP server (so /css/site.css is the site's),
one tab at 1280 x 720 with scripting off and the light scheme, navigated
from page to page. Each page loaded, READ gives getComputedStyle's color
and background-color of every element with text of its own and the
background-color of its ancestors: what a checker working in the browser
would read.

The processor time is the browser's whole process tree (user + system
from /proc, with the children it has reaped) over those pages, once the
browser has loaded the first page as a warm-up and gone quiet; its start
is left out.

Then, untimed, the pages the tinctor-contrast report covers (--format
json with --root SITE, on a sample of the pages) are read again with the
probe of the browser comparison (tests/cli/browser/
compare_pages_with_chromium.py), which lays each element's colours over
its ancestors' backgrounds as the page paints them, and each element both
list is compared: its colour and background from Chromium against the
report's, elements the report leaves unresolved counted apart. Prints one
JSON object.

    site_chromium.py SITE REPORT.json
"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "cli", "browser"))
from chromium_page import Browser  # noqa: E402
from compare_pages_with_chromium import OFFLINE, PROBE, chromium_side, fixtures, rgb, serve  # noqa: E402
from srgb_blending import differs  # noqa: E402

EXAMPLES = 5

READ = r"""
(() => {
  const ownText = e => [...e.childNodes].some(n => n.nodeType === Node.TEXT_NODE && /[^\t\n\f\r ]/.test(n.data));
  const skipped = new Set(['head', 'title', 'script', 'style', 'template']);
  const backgrounds = new Map();
  const background = e => {
    if (!backgrounds.has(e)) backgrounds.set(e, getComputedStyle(e).backgroundColor);
    return backgrounds.get(e);
  };
  const read = [];
  for (const e of document.querySelectorAll('*')) {
    if (skipped.has(e.localName) || !ownText(e)) continue;
    const layers = [];
    for (let a = e; a; a = a.parentElement) layers.push(background(a));
    read.push([getComputedStyle(e).color, layers]);
  }
  return read.length;
})()
"""


def tree_cpu_seconds(root):
    """User and system time of the process root and all its descendants,
    each with the time of the children it has waited for."""
    children, own = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat:
                text = stat.read()
        except OSError:
            continue
        # After the name in parentheses: state, ppid, ... utime stime cutime cstime (fields 14 to 17).
        fields = text[text.rindex(")") + 2:].split()
        children.setdefault(int(fields[1]), []).append(int(entry))
        own[int(entry)] = sum(int(value) for value in fields[11:15])
    total, waiting = 0, [root]
    while waiting:
        pid = waiting.pop()
        total += own.get(pid, 0)
        waiting += children.get(pid, [])
    return total / os.sysconf("SC_CLK_TCK")


def navigate(page, url):
    """Loads url in the page's tab and waits until it has loaded."""
    page.send("Page.navigate", {"url": url})
    loaded = f"location.href === {json.dumps(url)} && document.readyState === 'complete'"
    deadline = time.monotonic() + 30
    while True:
        try:
            if page.value(loaded):
                return
        except RuntimeError:
            pass  # the old document went away while it was asked
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url} did not load")
        time.sleep(0.01)


def light_elements(report):
    """The light page's elements of each page in the report, by the page's
    path relative to the site."""
    found = {}
    for file in report["files"]:
        light = [page for page in file.get("pages", []) if page["scheme"] == "light"]
        if light:
            found[file["file"]] = {element["path"]: element for element in light[0].get("elements", [])}
    return found


def compare(name, ours, theirs, tally):
    for path, element in theirs.items():
        if path not in ours:
            tally["one_side"] += 1
            continue
        mine = ours[path]
        if mine["unresolved"]:
            tally["unresolved"] += 1
            continue
        # The browser blends translucent colours in floating point and
        # rounds them once: a step either side is the same colour.
        tolerance = 1 if element["translucent"] else 0
        wrong = [key for key in ("color", "background")
                 if mine[key] is None or differs(mine[key], rgb(element[key]), tolerance)]
        if not wrong:
            tally["agree"] += 1
            continue
        tally["differ"] += 1
        if len(tally["examples"]) < EXAMPLES:
            tally["examples"].append({"page": name, "path": path,
                                      "tinctor": {key: mine[key] for key in ("color", "background")},
                                      "chromium": {key: element[key] for key in ("color", "background")}})
    tally["one_side"] += sum(1 for path in ours if path not in theirs)


def settle(pid):
    """Waits until the browser spends no processor time for a quarter of
    a second, for at most ten seconds."""
    before = tree_cpu_seconds(pid)
    for _ in range(40):
        time.sleep(0.25)
        now = tree_cpu_seconds(pid)
        if now == before:
            return
        before = now


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    site = os.path.abspath(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as report:
        sampled = {os.path.relpath(os.path.abspath(file), site): elements
                   for file, elements in light_elements(json.load(report)).items()}
    names = fixtures(site)
    server = serve(site)
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    browser = Browser(flags=OFFLINE)
    tally = {"agree": 0, "differ": 0, "unresolved": 0, "one_side": 0, "examples": []}
    elements_read = 0
    try:
        browser.send("Browser.getVersion")
        with browser.open(address + names[0], scripting=False, color_scheme="light") as page:
            settle(browser.process.pid)
            started_cpu, started = tree_cpu_seconds(browser.process.pid), time.monotonic()
            for name in names:
                navigate(page, address + name)
                elements_read += page.value(READ)
            cpu, wall = tree_cpu_seconds(browser.process.pid) - started_cpu, time.monotonic() - started
            for name in sorted(sampled):
                navigate(page, address + name)
                read = json.loads(page.value(PROBE))
                elements = chromium_side(read, [None] * len(read["elements"]))
                compare(name, sampled[name], {element["path"]: element for element in elements}, tally)
    finally:
        browser.close()
        server.shutdown()
    json.dump({"pages": len(names), "elements_read": elements_read, "cpu_seconds": cpu, "wall_seconds": wall,
               "compared_pages": len(sampled), **tally}, sys.stdout)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
