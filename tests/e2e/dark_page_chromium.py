#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""The dark page of a sheet as headless Chromium shows it, judged for AA.

The sheet is rendered as tinctor-contrast models a page (the page and the
blending of compare_with_chromium.py) in a browser that prefers the dark
scheme. Text and link must reach 4.5:1 on the background; a link with no
cue besides its colour must also reach 3:1 against the text. Prints the
colours and ratios; exits 1 if one falls short or the browser's page is not
dark, 77 without Chromium.

    dark_page_chromium.py SHEET
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli", "browser"))
from chromium_page import Browser  # noqa: E402
from compare_with_chromium import blended, browser_cues, browser_page, code  # noqa: E402


def luminance(rgb):
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(min(1.0, max(0.0, c))) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(one, other):
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def main():
    if not shutil.which("chromium"):
        print("SKIP: chromium is missing: install the Debian package chromium")
        return 77
    with open(sys.argv[1], encoding="utf-8") as file:
        sheet = file.read()
    browser = Browser(dark=True)
    try:
        with tempfile.TemporaryDirectory() as folder:
            read = browser_page(browser, folder, sheet, "", "")
    finally:
        browser.close()
    colours, _ = blended(read)
    print("Chromium's dark page: " + ", ".join(f"{slot} {code(colours[slot])}" for slot in colours))
    problems = [] if read["dark"] else ["the browser's page does not prefer the dark scheme"]
    needed = [("text", "back", 4.5), ("link", "back", 4.5)]
    if not browser_cues(read):
        needed.append(("link", "text", 3.0))
    for one, other, least in needed:
        found = ratio(colours[one], colours[other])
        print(f"{one}/{other} {found:.2f}:1 (at least {least}:1)")
        if found < least:
            problems.append(f"{one}/{other} is {found:.2f}:1, below {least}:1")
    for problem in problems:
        print("FAIL: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
