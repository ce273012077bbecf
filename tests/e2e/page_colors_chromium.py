#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""A page's three colours as headless Chromium computes them with
scripting off: the body's background and text, and the first link of the
main content (main, else article, else [role=main], else the body). Prints
them as "rgb(r, g, b) rgb(r, g, b) rgb(r, g, b)"; exits 77 without
Chromium.

    page_colors_chromium.py PAGE
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli", "browser"))
from chromium_page import Browser  # noqa: E402

COLORS = """(() => {
  const body = getComputedStyle(document.body);
  const main = document.querySelector('main') || document.querySelector('article') ||
               document.querySelector('[role=main]') || document.body;
  const link = main.querySelector('a[href]');
  return [body.backgroundColor, body.color, link ? getComputedStyle(link).color : 'none'].join(' ');
})()"""


def main():
    if not shutil.which("chromium"):
        print("SKIP: chromium is missing: install the Debian package chromium")
        return 77
    browser = Browser()
    try:
        with browser.open(sys.argv[1], scripting=False) as page:
            print(page.value(COLORS))
    finally:
        browser.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
