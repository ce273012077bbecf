#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""tinctor-contrast's elements of HTML pages against headless Chromium's.

Every .html file under PAGES_DIR is served from a local HTTP server whose
root is PAGES_DIR (so /css/site.css means PAGES_DIR/css/site.css) and
loaded in Chromium at 1280 x 720 with scripting off, once with
prefers-color-scheme: light and, where the page has a dark scheme, once
with dark. The browser's side of each element:

  listed      an element other than head, title, script, style and
              template with a child text node that is not all ASCII
              whitespace, that neither it nor an ancestor has display:
              none, whose visibility is visible, and that is not inside a
              closed <details> other than that details' first <summary>
  background  the background colours of the element and its ancestors
              laid over the canvas, the background that propagates to
              the canvas (the root's, or body's when the root has none)
              counted once, over the Canvas colour of the root's scheme
  color       the element's color laid over that background
  image       a background image lies between the text and the nearest
              opaque background colour
  painted     what Chromium paints beneath the element's first text,
              read from a screenshot with all text made transparent
  large       a font size of 24px or more, or of 18.66px (14pt) or more
              at a weight of 700 or more
  link        the element matches :any-link; then surrounding is its
              parent's color over the parent's background, and cues what
              sets it apart from the parent's text: an underline, a
              bottom border, another weight or another font style

Each element tinctor-contrast reports (--format json, its pages'
"elements") must be listed by Chromium and the other way round, with the
same link and large; its colours must be Chromium's unless it gives a
reason they are unresolved, the painted colour must be its background
too, and a link's surrounding colour and cue must be Chromium's.

    compare_pages_with_chromium.py PROGRAM PAGES_DIR
    compare_pages_with_chromium.py --chromium-only PAGES_DIR

The second form prints Chromium's side as JSON (expected_chromium.json).
Ends with 0 when nothing differs, 1 when something does, 77 without
Chromium.
"""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_page import Browser  # noqa: E402
from srgb_blending import code, differs, over, parse_srgb  # noqa: E402

REFERENCE = "expected_chromium.json"

# Never resolves a name, so a sheet on another site is never fetched.
OFFLINE = ["--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]

# Reads the page as it is, then adds one element under html that turns
# each colour read into sRGB floats and gives the canvas colour of the
# root's scheme.
PROBE = r"""
(() => {
  const style = e => getComputedStyle(e);
  const skipped = new Set(['head', 'title', 'script', 'style', 'template']);
  const hasOwnText = e => [...e.childNodes].some(n => n.nodeType === Node.TEXT_NODE && /[^\t\n\f\r ]/.test(n.data));
  const ancestry = e => { const chain = []; for (; e; e = e.parentElement) chain.unshift(e); return chain; };
  const inClosedDetails = e => ancestry(e.parentElement).some(details => {
    if (details.localName !== 'details' || details.hasAttribute('open')) return false;
    const summary = [...details.children].find(child => child.localName === 'summary');
    return !(summary && summary.contains(e));
  });
  const rendered = e => !skipped.has(e.localName) && ancestry(e).every(a => style(a).display !== 'none') &&
    style(e).visibility === 'visible' && !inClosedDetails(e);
  const path = e => ancestry(e).map((a, i) => i === 0 ? 'html' :
    `${a.localName.toLowerCase()}:nth-child(${[...a.parentElement.children].indexOf(a) + 1})`).join(' > ');
  const all = [...document.querySelectorAll('*')];
  const indexOf = new Map(all.map((e, i) => [e, i]));
  const layer = e => ({ background: style(e).backgroundColor,
                        image: style(e).backgroundImage.split(',').some(image => image.trim() !== 'none') });
  // The first box of the first text node that is not all whitespace: the
  // point the painted colour is read at.
  const textPoint = e => {
    for (const node of e.childNodes) {
      if (node.nodeType !== Node.TEXT_NODE || !/[^\t\n\f\r ]/.test(node.data)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const box = [...range.getClientRects()].find(r => r.width >= 1 && r.height >= 1);
      if (box) return [Math.floor(box.left + box.width / 2), Math.floor(box.top + box.height / 2)];
    }
    return null;
  };
  const elements = all.filter(e => hasOwnText(e) && rendered(e)).map(e => {
    const parent = e.parentElement || e;
    return {
      path: path(e),
      chain: ancestry(e).map(a => indexOf.get(a)),
      color: style(e).color, parentColor: style(parent).color,
      size: parseFloat(style(e).fontSize), weight: Number(style(e).fontWeight),
      link: e.matches(':any-link'),
      decoration: style(e).textDecorationLine,
      border: [style(e).borderBottomStyle, parseFloat(style(e).borderBottomWidth)],
      weights: [style(parent).fontWeight, style(e).fontWeight],
      fontStyles: [style(parent).fontStyle, style(e).fontStyle],
      point: textPoint(e),
    };
  });
  const used = [...new Set(elements.flatMap(e => e.chain).concat([0, all.indexOf(document.body)]))];
  const layers = Object.fromEntries(used.filter(i => i >= 0).map(i => [i, layer(all[i])]));

  const darkQuery = /prefers-color-scheme\s*:\s*dark/i;
  const rulesWithDarkQuery = rules => [...rules].some(rule =>
    (rule.media && darkQuery.test(rule.media.mediaText)) ||
    (rule.conditionText && darkQuery.test(rule.conditionText)) ||
    (rule.styleSheet && sheetHasDarkQuery(rule.styleSheet)) ||
    (rule.cssRules && rulesWithDarkQuery(rule.cssRules)));
  const sheetHasDarkQuery = sheet => {
    if (sheet.disabled) return false;
    if (darkQuery.test(sheet.media.mediaText)) return true;
    try { return rulesWithDarkQuery(sheet.cssRules); } catch (e) { return false; }
  };
  // Where the used scheme follows the reader's preference: light and dark
  // both named. A page only dark is dark in the light run too.
  const followsPreference = text => /\blight\b/i.test(text) && /\bdark\b/i.test(text);
  const meta = document.querySelector('meta[name="color-scheme" i]');
  const hasDark = [...document.styleSheets].some(sheetHasDarkQuery) ||
    (meta !== null && followsPreference(meta.content)) || all.some(e => followsPreference(style(e).colorScheme));

  const probe = document.createElement('tinctor-probe');
  probe.style.setProperty('color-scheme', 'inherit', 'important');
  probe.style.setProperty('background-color', 'Canvas', 'important');
  document.documentElement.appendChild(probe);
  const srgb = c => {
    probe.style.setProperty('color', `color(from ${c} srgb r g b / alpha)`, 'important');
    return style(probe).color;
  };
  for (const e of elements) [e.color, e.parentColor] = [srgb(e.color), srgb(e.parentColor)];
  for (const l of Object.values(layers)) l.background = srgb(l.background);
  const canvas = srgb(style(probe).backgroundColor);
  probe.remove();
  return JSON.stringify({
    elements, layers, canvas, body: all.indexOf(document.body), hasDark,
    dark: matchMedia('(prefers-color-scheme: dark)').matches, viewport: [innerWidth, innerHeight],
  });
})()
"""

# Leaves only the backgrounds to paint.
TRANSPARENT_TEXT = r"""
(() => {
  const sheet = document.createElement('style');
  sheet.textContent = `*, *::before, *::after, *::marker, *::first-line, *::first-letter {
    color: transparent !important; -webkit-text-fill-color: transparent !important;
    -webkit-text-stroke-color: transparent !important; text-shadow: none !important;
    text-decoration-color: transparent !important; caret-color: transparent !important; }`;
  document.documentElement.appendChild(sheet);
  return document.documentElement.offsetHeight;
})()
"""


def serve(folder):
    """An HTTP server on a free port of 127.0.0.1 serving the folder, in
    a thread of its own."""
    class QuietHandler(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *arguments):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def composited(chain, layers, canvas_owner, canvas):
    """The background beneath the last element of chain (document indices
    from html down), whether a background image lies in it, and whether
    a translucent colour went into it."""
    owner = layers[str(canvas_owner)]
    beneath = canvas
    image = owner["image"]
    translucent = False
    for index in chain:
        if index == canvas_owner:
            continue
        colour = parse_srgb(layers[str(index)]["background"])
        translucent = translucent or 0 < colour[1] < 1
        if colour[1] == 1:
            image = False
        beneath = over(colour, beneath)
        image = image or layers[str(index)]["image"]
    return beneath, image, translucent


def cues(element):
    """What sets a link apart from its parent's text, as the sheet
    comparison reads it."""
    found = []
    if "underline" in element["decoration"]:
        found.append("underline")
    if element["border"][0] not in ("none", "hidden") and element["border"][1] > 0:
        found.append("border")
    if element["weights"][0] != element["weights"][1]:
        found.append("weight")
    if element["fontStyles"][0] != element["fontStyles"][1]:
        found.append("style")
    return found


def chromium_side(read, painted):
    """Chromium's elements of one page as the comparison uses them."""
    layers = read["layers"]
    root = layers["0"]
    root_has_background = parse_srgb(root["background"])[1] > 0 or root["image"]
    canvas_owner = 0 if root_has_background or read["body"] < 0 else read["body"]
    owner_colour = parse_srgb(layers[str(canvas_owner)]["background"])
    canvas = over(owner_colour, parse_srgb(read["canvas"])[0])
    elements = []
    for element, paint in zip(read["elements"], painted):
        background, image, translucent = composited(element["chain"], layers, canvas_owner, canvas)
        colour = parse_srgb(element["color"])
        translucent = translucent or 0 < owner_colour[1] < 1 or colour[1] < 1
        surrounding = None
        if element["link"]:
            parent_background = composited(element["chain"][:-1], layers, canvas_owner, canvas)[0]
            surrounding = code(over(parse_srgb(element["parentColor"]), parent_background))
        elements.append({
            "path": element["path"],
            "color": code(over(colour, background)),
            "background": code(background),
            "link": element["link"],
            "surrounding": surrounding,
            "cues": cues(element) if element["link"] else [],
            "large": element["size"] >= 24 or (element["size"] >= 18.66 and element["weight"] >= 700),
            "image": image,
            "painted": code([c / 255 for c in paint]) if paint else None,
            "translucent": translucent,
        })
    return elements


def read_page(browser, url, scheme):
    with browser.open(url, scripting=False, color_scheme=scheme) as page:
        read = json.loads(page.value(PROBE))
        if read["viewport"] != [1280, 720] or read["dark"] != (scheme == "dark"):
            raise RuntimeError(f"{url}: the browser's page is not the one modelled: "
                               f"{read['viewport']}, dark {read['dark']}")
        page.value(TRANSPARENT_TEXT)
        painted = []
        for element in read["elements"]:
            point = element["point"]
            inside = point and 0 <= point[0] < 1280 and 0 <= point[1] < 720
            painted.append(page.pixel(*point) if inside else None)
    return {"has_dark": read["hasDark"], "elements": chromium_side(read, painted)}


class Chromium:
    """Chromium's reading of each page and scheme, read once."""

    def __init__(self, pages):
        self.server = serve(pages)
        self.browser = Browser(flags=OFFLINE)
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.readings = {}

    def page(self, name, scheme):
        if (name, scheme) not in self.readings:
            self.readings[(name, scheme)] = read_page(self.browser, self.address + name, scheme)
        return self.readings[(name, scheme)]

    def schemes(self, name):
        return ["light", "dark"] if self.page(name, "light")["has_dark"] else ["light"]

    def close(self):
        self.browser.close()
        self.server.shutdown()


def fixtures(pages):
    found = []
    for folder, _, files in os.walk(pages):
        found += [os.path.relpath(os.path.join(folder, name), pages) for name in files if name.endswith(".html")]
    return sorted(found)


def reference(chromium, names):
    """Chromium's side of every page as JSON text, one element a line,
    as expected_chromium.json holds it."""
    lines = ['{"files": [']
    for number, name in enumerate(names):
        lines.append(f'  {{"file": {json.dumps(name)}, "pages": [')
        schemes = chromium.schemes(name)
        for scheme_number, scheme in enumerate(schemes):
            elements = [{key: value for key, value in element.items() if key != "translucent"}
                        for element in chromium.page(name, scheme)["elements"]]
            lines.append(f'    {{"scheme": "{scheme}", "elements": [')
            lines += [f"      {json.dumps(element)}" + ("," if i + 1 < len(elements) else "")
                      for i, element in enumerate(elements)]
            lines.append("    ]}" + ("," if scheme_number + 1 < len(schemes) else ""))
        lines.append("  ]}" + ("," if number + 1 < len(names) else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def stale_reference(chromium, pages, names):
    """The committed copy of Chromium's side, where it is no longer what
    Chromium gives."""
    path = os.path.join(pages, REFERENCE)
    with open(path, encoding="utf-8") as committed:
        if committed.read() == reference(chromium, names):
            return []
    return [f"{REFERENCE} is not what Chromium gives now: write it again with "
            f"{os.path.basename(__file__)} --chromium-only {pages} > {path}"]


def compare_fixture(program, pages, chromium, name):
    answer = subprocess.run([program, "--format", "json", os.path.join(pages, name)],
                            capture_output=True, text=True, timeout=120)
    if answer.returncode == 2 or not answer.stdout:
        return [f"{name}: tinctor-contrast ended with {answer.returncode}: {answer.stderr.strip()}"]
    report = json.loads(answer.stdout)["files"][0]
    if "error" in report:
        return [f"{name}: not read: {report['error']}"]
    problems = []
    schemes = [page["scheme"] for page in report["pages"]]
    if schemes != chromium.schemes(name):
        problems.append(f"{name}: pages {schemes}, Chromium's {chromium.schemes(name)}")
    for page in report["pages"]:
        where = f"{name} ({page['scheme']})"
        theirs = {e["path"]: e for e in chromium.page(name, page["scheme"])["elements"]}
        ours = {e["path"]: e for e in page.get("elements", [])}
        problems += [f"{where}: {path}: listed, but Chromium renders no text of its own there"
                     for path in ours if path not in theirs]
        problems += [f"{where}: {path}: not listed, Chromium renders its text" for path in theirs if path not in ours]
        for path in (path for path in theirs if path in ours):
            problems += [f"{where}: {path}: {problem}" for problem in compare_element(ours[path], theirs[path])]
    return problems


def compare_element(ours, theirs):
    problems = [f"{key} {ours[key]}, Chromium {theirs[key]}" for key in ("link", "large") if ours[key] != theirs[key]]
    if ours["unresolved"]:
        return problems
    if ours["color"] is None or ours["background"] is None:
        return problems + ["colours missing with no reason given"]
    if theirs["image"]:
        problems.append(f"background {ours['background']} over a background image")
    # The browser blends in floating point and paints in 8 bits; where a
    # colour is translucent, a rounding step may fall either side.
    tolerance = 1 if theirs["translucent"] else 0
    for key in ("background", "color"):
        if differs(ours[key], rgb(theirs[key]), tolerance):
            problems.append(f"{key} {ours[key]}, Chromium {theirs[key]}")
    if theirs["painted"] and not theirs["image"] and differs(ours["background"], rgb(theirs["painted"]), 1):
        problems.append(f"background {ours['background']}, Chromium paints {theirs['painted']} beneath the text")
    if ours["link"] and theirs["link"]:
        if ours["surrounding"] and differs(ours["surrounding"], rgb(theirs["surrounding"]), tolerance):
            problems.append(f"surrounding {ours['surrounding']}, Chromium {theirs['surrounding']}")
        if (ours["cue"] is None) != (not theirs["cues"]) or (ours["cue"] and ours["cue"] not in theirs["cues"]):
            problems.append(f"cue {ours['cue']}, Chromium {theirs['cues']}")
    return problems


def rgb(hex_code):
    return [int(hex_code[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def main():
    arguments = sys.argv[1:]
    only = arguments[:1] == ["--chromium-only"]
    if only:
        arguments = arguments[1:]
    if len(arguments) != (1 if only else 2):
        print(__doc__.strip().split("\n\n")[-2], file=sys.stderr)
        return 2
    pages = os.path.abspath(arguments[-1])
    if not only and not shutil.which(arguments[0]):
        print(f"{arguments[0]}: no such program", file=sys.stderr)
        return 2
    if not shutil.which("chromium"):
        print("SKIP: chromium is missing: install the Debian package chromium")
        return 77
    names = fixtures(pages)
    chromium = Chromium(pages)
    try:
        if only:
            sys.stdout.write(reference(chromium, names))
            return 0
        problems = stale_reference(chromium, pages, names)
        for name in names:
            problems += compare_fixture(arguments[0], pages, chromium, name)
    finally:
        chromium.close()
    for problem in problems:
        print("DIFFERS: " + problem)
    print(f"{len(names)} pages compared, {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
