#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""tinctor-contrast's colours against the ones headless Chromium computes.

For each row of the fixture table, the sheet is read by tinctor-contrast
(--format json) and rendered by Chromium as the page the reader models:
html > body > p > a, a div between body and p with --scope, the --dark-when
selector on html for the dark page, which Chromium renders with
--force-dark-mode. The page's computed colours are blended as the reader
blends them: p's, the div's, body's and html's backgrounds over the canvas
colour, and the text and the link over that. Every colour the reader gives
must be the browser's; a slot may be unresolved only where the table allows
it. Link states are rendered from a copy of the sheet in which the
pseudo-class is a class of the same specificity that the link carries.

    compare_with_chromium.py PROGRAM FIXTURE_TABLE
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_page import Browser  # noqa: E402
from srgb_blending import code, differs, over, parse_srgb  # noqa: E402

# Reads the page before anything is added to it (structural pseudo-classes
# must see the page as it is), then turns every colour into sRGB floats
# through an element of its own under html.
PROBE = r"""
(() => {
  const html = document.documentElement, body = document.body;
  const div = document.querySelector('body > div'), p = document.querySelector('p');
  const a = document.querySelector('a');
  const layers = [html, body, div, p].filter(Boolean);
  const style = e => getComputedStyle(e);
  const read = {
    backgrounds: layers.map(e => style(e).backgroundColor),
    images: layers.map(e => style(e).backgroundImage),
    text: style(p).color,
    link: style(a).color,
    decoration: style(a).textDecorationLine,
    border: [style(a).borderBottomStyle, style(a).borderBottomWidth],
    weight: [style(p).fontWeight, style(a).fontWeight],
    fontStyle: [style(p).fontStyle, style(a).fontStyle],
    dark: matchMedia('(prefers-color-scheme: dark)').matches,
    viewport: [innerWidth, innerHeight],
  };
  const probe = document.createElement('tinctor-probe');
  probe.style.setProperty('color-scheme', 'inherit', 'important');
  probe.style.setProperty('background-color', 'Canvas', 'important');
  html.appendChild(probe);
  read.canvas = style(probe).backgroundColor;
  const srgb = c => {
    probe.style.setProperty('color', `color(from ${c} srgb r g b / alpha)`, 'important');
    return style(probe).color;
  };
  for (const key of ['canvas', 'text', 'link']) read[key] = srgb(read[key]);
  read.backgrounds = read.backgrounds.map(srgb);
  return JSON.stringify(read);
})()
"""

STATES = ("visited", "hover", "focus", "active")


def compound_attributes(selector):
    """The attributes an element needs to match one compound selector of
    classes, an id and attribute tests: '.a.b[data-x=y]' -> class="a b" ..."""
    attributes, classes = {}, []
    for part in re.findall(r"\.[-\w]+|#[-\w]+|\[[^\]]*\]", selector):
        if part[0] == ".":
            classes.append(part[1:])
        elif part[0] == "#":
            attributes["id"] = part[1:]
        else:
            name, _, value = part[1:-1].partition("=")
            attributes[name.strip()] = value.strip().strip("\"'")
    if classes:
        attributes["class"] = " ".join(classes + ([attributes["class"]] if "class" in attributes else []))
    return "".join(f' {name}="{value}"' for name, value in attributes.items())


def page_html(sheet, scope, dark_when, link_class):
    html_attributes = compound_attributes(dark_when) if dark_when else ""
    link_attributes = f' class="{link_class}"' if link_class else ""
    link = f'<a href="https://example.org/"{link_attributes}>a link</a>'
    paragraph = f"<p>Some text and {link}.</p>"
    if scope:
        paragraph = f"<div{compound_attributes(scope)}>{paragraph}</div>"
    sheet = sheet.replace("</style", "<\\/style")
    return (f"<!DOCTYPE html><html{html_attributes}><head><meta charset=\"utf-8\"><style>{sheet}</style>"
            f"</head><body>{paragraph}</body></html>")


def state_sheet(sheet, state):
    """The sheet with :STATE as a class the probe link carries; for
    :visited, :link also stops matching, as it does for a visited link."""
    sheet = re.sub(rf":{state}\b", ".tinctor-state", sheet)
    if state == "visited":
        sheet = re.sub(r":link\b", ".tinctor-unvisited", sheet)
    return sheet


def browser_page(browser, folder, sheet, scope, dark_when):
    path = os.path.join(folder, "page.html")
    with open(path, "w", encoding="utf-8") as page:
        page.write(page_html(sheet, scope, dark_when, None))
    return json.loads(browser.evaluate(path, PROBE))


def blended(read):
    """back, text and link as the page shows them, and whether any of them
    came from a translucent colour."""
    beneath = parse_srgb(read["canvas"])[0]
    translucent = False
    for layer in read["backgrounds"]:
        colour = parse_srgb(layer)
        translucent = translucent or 0 < colour[1] < 1
        beneath = over(colour, beneath)
    result = {"back": beneath}
    for slot in ("text", "link"):
        colour = parse_srgb(read[slot])
        translucent = translucent or colour[1] < 1
        result[slot] = over(colour, beneath)
    return result, translucent


def browser_cues(read):
    cues = set()
    if "underline" in read["decoration"]:
        cues.add("underline")
    if read["border"][0] not in ("none", "hidden") and read["border"][1] != "0px":
        cues.add("border")
    if read["weight"][0] != read["weight"][1]:
        cues.add("weight")
    if read["fontStyle"][0] != read["fontStyle"][1]:
        cues.add("style")
    return cues


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            cells = [cell.strip() for cell in line.split("|")]
            if len(cells) != 4:
                raise ValueError(f"{path}: a row needs four cells: {line}")
            name, options, pages, unresolved = cells
            slots = set(unresolved.split()) - {"-"}
            rows.append({"sheet": name, "options": options.split(), "pages": pages.split(),
                         "unresolved": {slot for slot in slots if not slot.endswith("?")},
                         "may_be_unresolved": {slot.rstrip("?") for slot in slots}})
    return rows


def option(options, name):
    return options[options.index(name) + 1] if name in options else ""


def main():
    program, table_path = sys.argv[1], sys.argv[2]
    if not shutil.which("chromium"):
        print("SKIP: chromium is missing: install the Debian package chromium")
        return 77
    sheets = os.path.dirname(os.path.abspath(table_path))
    rows = read_table(table_path)
    problems = []
    browsers = {"light": Browser(dark=False), "dark": Browser(dark=True)}
    try:
        with tempfile.TemporaryDirectory() as folder:
            for row in rows:
                problems += compare_row(program, sheets, folder, browsers, row)
    finally:
        for browser in browsers.values():
            browser.close()
    for problem in problems:
        print("DIFFERS: " + problem)
    print(f"{len(rows)} sheets compared, {len(problems)} differences")
    return 1 if problems else 0


def compare_row(program, sheets, folder, browsers, row):
    path = os.path.join(sheets, row["sheet"])
    name = row["sheet"]
    with open(path, encoding="utf-8") as file:
        sheet = file.read()
    answer = subprocess.run([program, "--format", "json", *row["options"], path], capture_output=True, text=True)
    if answer.returncode == 2 or not answer.stdout:
        return [f"{name}: tinctor-contrast ended with {answer.returncode}: {answer.stderr.strip()}"]
    report = json.loads(answer.stdout)["files"][0]
    if "error" in report:
        return [f"{name}: not read: {report['error']}"]
    scope, dark_when = option(row["options"], "--scope"), option(row["options"], "--dark-when")
    problems = []
    schemes = [page["scheme"] for page in report["pages"]]
    if schemes != row["pages"]:
        problems.append(f"{name}: pages {schemes}, the table expects {row['pages']}")
    for page in report["pages"]:
        scheme = page["scheme"]
        browser = browsers[scheme]
        read = browser_page(browser, folder, sheet, scope, dark_when if scheme == "dark" else "")
        where = f"{name} ({scheme} page)"
        if read["viewport"] != [1280, 720] or read["dark"] != (scheme == "dark"):
            problems.append(f"{where}: the browser's page is not the one modelled: {read['viewport']}, "
                            f"dark {read['dark']}")
        problems += compare_page(where, page, read, row)
        for state, reading in page["states"].items():
            if state not in STATES:
                continue
            path = os.path.join(folder, "state.html")
            with open(path, "w", encoding="utf-8") as html:
                html.write(page_html(state_sheet(sheet, state), scope, dark_when if scheme == "dark" else "",
                                     "tinctor-state"))
            state_read = json.loads(browser.evaluate(path, PROBE))
            colours, translucent = blended(state_read)
            if reading["color"] is None:
                if "state" not in row["may_be_unresolved"]:
                    problems.append(f"{where}: :{state} link unresolved: {reading.get('unresolved')}")
            elif differs(reading["color"], colours["link"], 1 if translucent else 0):
                problems.append(f"{where}: :{state} link {reading['color']}, Chromium {code(colours['link'])}")
    return problems


def compare_page(where, page, read, row):
    problems = []
    colours, translucent = blended(read)
    if os.environ.get("SHOW_CHROMIUM"):
        print(f"{where}: Chromium " + ", ".join(f"{slot} {code(colours[slot])}" for slot in colours) +
              f"; cues {sorted(browser_cues(read))}")
    images = [image for image in read["images"] if any(layer.strip() != "none" for layer in image.split(","))]
    for slot in ("back", "text", "link"):
        ours = page["colors"][slot]
        if ours is None:
            if slot not in row["may_be_unresolved"]:
                problems.append(f"{where}: {slot} unresolved: {page['unresolved'].get(slot)}")
            continue
        if slot in row["unresolved"]:
            problems.append(f"{where}: {slot} is {ours}, but the table expects it unresolved")
        if images and slot == "back":
            problems.append(f"{where}: back {ours} over a background image {images}")
        # The browser blends in floating point and paints in 8 bits; where a
        # colour is translucent, a rounding step may fall either side.
        if differs(ours, colours[slot], 1 if translucent else 0):
            problems.append(f"{where}: {slot} {ours}, Chromium {code(colours[slot])}")
    cues = browser_cues(read)
    if page["links_underlined"] != ("underline" in cues):
        problems.append(f"{where}: links_underlined {page['links_underlined']}, Chromium {read['decoration']}")
    if (page["link_cue"] is None) != (not cues) or (page["link_cue"] and page["link_cue"] not in cues):
        problems.append(f"{where}: link_cue {page['link_cue']}, Chromium {sorted(cues)}")
    return problems


if __name__ == "__main__":
    sys.exit(main())
