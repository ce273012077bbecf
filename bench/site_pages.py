#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""Writes a generated site, the same every time, for site_speed.sh: PAGES
pages of a few hundred elements each in a handful of sections, every page
linking the framework sheet (copied to vendor/framework.css, linked
relatively) and the site's own sheet (/css/site.css, linked from the root).
The markup is a documentation site's: a navigation bar, a header, an
article of headings, paragraphs with inline links and emphasis, lists, a
table and a form, an aside, and a footer of grey text. Pages differ in
their text, ids and counts; some carry a <style> block, some style
attributes, some a dark navigation bar or a banner with a gradient.

    site_pages.py PAGES FRAMEWORK_CSS FOLDER
"""

import os
import random
import shutil
import sys

SECTIONS = ["guide", "reference", "recipes", "news", "about"]

WORDS = ("amber basin cedar delta ember fjord glacier harbour island juniper kestrel lagoon meadow "
         "nimbus orchard prairie quarry ridge summit tundra upland valley willow yarrow zephyr "
         "anchor beacon canal dune estuary ferry grove heath inlet jetty knoll lantern marsh "
         "notch outpost pier quay reef shoal tide umber vista wharf").split()

SITE_SHEET = """/* The site's own sheet: brand colours over the framework's. */
:root {
  --site-accent: #0b5ed7;
  --site-ink: #1c2733;
  --site-muted: #6b7580;
  --site-paper: #ffffff;
  --site-band: #f1f3f5;
  --site-note-bg: #fff8e1;
}
body { color: var(--site-ink); background-color: var(--site-paper); }
.site-nav { background-color: #14213d; }
.site-nav .nav-link { color: rgba(255, 255, 255, 0.82); }
.site-nav .nav-link.active, .site-nav .nav-link:hover { color: #ffffff; }
.site-nav .navbar-brand { color: #fca311; font-weight: 700; }
.site-header { border-bottom: 1px solid #dee2e6; padding: 2rem 0 1rem; }
.site-header .lead { color: var(--site-muted); }
.site-banner { background-image: linear-gradient(90deg, #e9f2ff, #ffffff); padding: 0.5rem 1rem; }
article h2 { color: var(--site-accent); margin-top: 2rem; }
article h3 { color: #33414f; }
article a { color: var(--site-accent); text-decoration-thickness: 1px; }
article a:visited { color: #6f42c1; }
article a:hover, article a:focus { color: #084298; }
article code { color: #a3214f; background-color: #f6f8fa; padding: 0 0.2em; }
.note { background-color: var(--site-note-bg); border-left: 4px solid #ffc107; padding: 0.75rem 1rem; }
.note strong { color: #7a4d00; }
.aside-card { background-color: var(--site-band); }
.aside-card .card-title { color: #22303d; }
.meta { color: #8a939b; font-size: 0.875rem; }
.data-table caption { color: var(--site-muted); }
.data-table th { color: #1c2733; background-color: #e9ecef; }
.form-hint { color: #7c858d; }
.site-footer { background-color: var(--site-band); color: #868e96; padding: 2rem 0; margin-top: 3rem; }
.site-footer a { color: #5c6670; }
.site-footer .legal { color: #a0a7ad; font-size: 0.8rem; }
@media (max-width: 575.98px) {
  .site-header { padding-top: 1rem; }
  .site-footer .legal { color: #8a939b; }
}
@media print {
  .site-nav, .site-footer { display: none; }
}
"""

# Colours a page's own <style> block or style attributes pick from.
PAGE_COLOURS = ["#444", "#555555", "#666", "#777777", "#0a58ca", "#b02a37", "#146c43", "#6f42c1",
                "rgb(90 90 90)", "hsl(210 20% 40%)", "#999"]
PAGE_BACKGROUNDS = ["#f8f9fa", "#fff3cd", "#e7f1ff", "#f0fff4", "rgba(13, 110, 253, 0.08)"]


class Page:
    """One page's markup, built line by line from a seeded generator."""

    def __init__(self, number, section):
        self.rng = random.Random(number * 7919 + 17)
        self.number = number
        self.section = section
        self.lines = []
        self.attributes = self.rng.random() < 0.35

    def words(self, low, high):
        return " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(low, high)))

    def title(self, low=2, high=5):
        return self.words(low, high).capitalize()

    def link(self):
        target = f"/{self.rng.choice(SECTIONS)}/page-{self.rng.randrange(1000):04d}.html"
        return f'<a href="{target}">{self.words(1, 3)}</a>'

    def sentence(self):
        """Prose with an inline link, emphasis or code now and then."""
        parts = [self.words(4, 9).capitalize()]
        for _ in range(self.rng.randint(1, 4)):
            kind = self.rng.random()
            if kind < 0.35:
                parts.append(self.link())
            elif kind < 0.55:
                parts.append(f"<em>{self.words(1, 3)}</em>")
            elif kind < 0.75:
                parts.append(f"<strong>{self.words(1, 2)}</strong>")
            elif kind < 0.85:
                parts.append(f"<code>{self.rng.choice(WORDS)}_{self.rng.randrange(100)}()</code>")
            else:
                parts.append(f'<span class="text-body-secondary">{self.words(2, 4)}</span>')
            parts.append(self.words(3, 8))
        return " ".join(parts) + "."

    def styled(self):
        """A style attribute on one element in eight, where the page has them."""
        if not self.attributes or self.rng.random() > 0.125:
            return ""
        if self.rng.random() < 0.6:
            return f' style="color: {self.rng.choice(PAGE_COLOURS)}"'
        return f' style="background-color: {self.rng.choice(PAGE_BACKGROUNDS)}"'

    def write(self, line):
        self.lines.append(line)

    def head(self, heading):
        self.write("<!DOCTYPE html>")
        self.write('<html lang="en">')
        self.write("<head>")
        self.write('<meta charset="utf-8">')
        self.write('<meta name="viewport" content="width=device-width, initial-scale=1">')
        self.write(f"<title>{heading} - {self.section}</title>")
        self.write('<link rel="stylesheet" href="../vendor/framework.css">')
        self.write('<link rel="stylesheet" href="/css/site.css">')
        if self.rng.random() < 0.25:
            accent, background = self.rng.choice(PAGE_COLOURS), self.rng.choice(PAGE_BACKGROUNDS)
            self.write("<style>")
            self.write(f"  #page-{self.number} article h2 {{ color: {accent}; }}")
            self.write(f"  #page-{self.number} .note {{ background-color: {background}; }}")
            self.write(f"  .tag-{self.number} {{ color: {self.rng.choice(PAGE_COLOURS)}; }}")
            self.write("</style>")
        self.write("</head>")

    def nav(self):
        dark = ' data-bs-theme="dark"' if self.rng.random() < 0.2 else ""
        self.write(f'<nav class="navbar navbar-expand-lg site-nav"{dark}>')
        self.write('<div class="container">')
        self.write('<a class="navbar-brand" href="/">Tidewater Docs</a>')
        self.write('<ul class="navbar-nav me-auto">')
        for section in SECTIONS:
            active = ' active" aria-current="page' if section == self.section else ""
            self.write(f'<li class="nav-item"><a class="nav-link{active}" href="/{section}/">'
                       f"{section.capitalize()}</a></li>")
        self.write("</ul>")
        self.write('<form class="d-flex" role="search"><input class="form-control me-2" type="search" '
                   'placeholder="Search" aria-label="Search">'
                   '<button class="btn btn-outline-light" type="submit">Search</button></form>')
        self.write("</div>")
        self.write("</nav>")

    def header(self, heading):
        if self.rng.random() < 0.15:
            self.write(f'<div class="site-banner">{self.sentence()}</div>')
        self.write('<header class="site-header container">')
        self.write('<nav aria-label="breadcrumb"><ol class="breadcrumb">')
        self.write('<li class="breadcrumb-item"><a href="/">Home</a></li>')
        self.write(f'<li class="breadcrumb-item"><a href="/{self.section}/">{self.section.capitalize()}</a></li>')
        self.write(f'<li class="breadcrumb-item active" aria-current="page">{heading}</li>')
        self.write("</ol></nav>")
        self.write(f"<h1>{heading}</h1>")
        self.write(f'<p class="lead">{self.sentence()}</p>')
        self.write(f'<p class="meta">Updated {self.rng.randint(1, 28)} {self.rng.choice(["March", "June", "October"])} '
                   f'by <a href="/about/">{self.title(1, 2)}</a> <span class="badge text-bg-secondary">'
                   f'v{self.rng.randint(1, 9)}.{self.rng.randint(0, 20)}</span></p>')
        self.write("</header>")

    def prose_section(self, index):
        self.write(f'<section id="s{self.number}-{index}">')
        self.write(f"<h2{self.styled()}>{self.title()}</h2>")
        for _ in range(self.rng.randint(2, 4)):
            self.write(f"<p{self.styled()}>{self.sentence()} {self.sentence()}</p>")
        if self.rng.random() < 0.5:
            self.write(f"<h3>{self.title()}</h3>")
            self.write(f"<p>{self.sentence()}</p>")
        tag = self.rng.choice(["ul", "ol"])
        self.write(f"<{tag}>")
        for _ in range(self.rng.randint(3, 7)):
            self.write(f"<li{self.styled()}>{self.link()} {self.words(3, 8)}</li>")
        self.write(f"</{tag}>")
        if self.rng.random() < 0.4:
            self.write(f'<div class="note"><strong>Note:</strong> {self.sentence()}</div>')
        if self.rng.random() < 0.3:
            self.write(f'<blockquote class="blockquote"><p>{self.sentence()}</p>'
                       f'<footer class="blockquote-footer">{self.title(1, 3)}</footer></blockquote>')
        if self.rng.random() < 0.3:
            kind = self.rng.choice(["info", "warning", "success", "danger"])
            self.write(f'<div class="alert alert-{kind}" role="alert">{self.sentence()} '
                       f'<a class="alert-link" href="#">{self.words(1, 2)}</a></div>')
        self.write("</section>")

    def table(self):
        columns = self.rng.randint(4, 6)
        striped = " table-striped" if self.rng.random() < 0.5 else ""
        self.write(f'<table class="table data-table{striped}">')
        self.write(f"<caption>{self.sentence()}</caption>")
        self.write("<thead><tr>" + "".join(f'<th scope="col">{self.title(1, 2)}</th>' for _ in range(columns))
                   + "</tr></thead>")
        self.write("<tbody>")
        for row in range(self.rng.randint(6, 12)):
            cells = [f'<th scope="row">{row + 1}</th>']
            for column in range(columns - 1):
                if column == 0:
                    cells.append(f"<td>{self.link()}</td>")
                elif self.rng.random() < 0.15:
                    cells.append(f'<td><span class="badge text-bg-{self.rng.choice(["success", "warning", "light"])}">'
                                 f"{self.rng.choice(WORDS)}</span></td>")
                else:
                    cells.append(f"<td{self.styled()}>{self.words(1, 4)}</td>")
            self.write("<tr>" + "".join(cells) + "</tr>")
        self.write("</tbody>")
        self.write("</table>")

    def form(self):
        self.write(f'<form id="form-{self.number}" class="row g-3" action="/send" method="post">')
        for field in range(self.rng.randint(3, 5)):
            name = f"{self.rng.choice(WORDS)}-{field}"
            kind = self.rng.choice(["text", "email", "number", "select", "textarea"])
            self.write('<div class="col-md-6">')
            self.write(f'<label for="{name}" class="form-label">{self.title(1, 3)}</label>')
            if kind == "select":
                options = "".join(f"<option>{self.words(1, 2)}</option>" for _ in range(3))
                self.write(f'<select id="{name}" class="form-select">{options}</select>')
            elif kind == "textarea":
                self.write(f'<textarea id="{name}" class="form-control" rows="3"></textarea>')
            else:
                self.write(f'<input id="{name}" class="form-control" type="{kind}" placeholder="{self.words(1, 2)}">')
            self.write(f'<div class="form-text form-hint">{self.sentence()}</div>')
            self.write("</div>")
        self.write('<div class="col-12 form-check"><input class="form-check-input" type="checkbox" id="agree-'
                   f'{self.number}"><label class="form-check-label" for="agree-{self.number}">'
                   f"{self.words(3, 6)}</label></div>")
        self.write('<div class="col-12"><button type="submit" class="btn btn-primary">Send</button> '
                   '<button type="reset" class="btn btn-outline-secondary">Clear</button> '
                   f'<a class="btn btn-link" href="/{self.section}/">Cancel</a></div>')
        self.write("</form>")

    def aside(self):
        self.write('<aside class="col-lg-3">')
        self.write('<div class="card aside-card"><div class="card-body">')
        self.write(f'<h3 class="card-title h5">{self.title(1, 3)}</h3>')
        self.write(f'<p class="card-text">{self.sentence()}</p>')
        self.write('<ul class="list-group list-group-flush">')
        for _ in range(self.rng.randint(3, 6)):
            self.write(f'<li class="list-group-item">{self.link()}</li>')
        self.write("</ul>")
        self.write(f'<p class="small text-muted tag-{self.number}">{self.words(4, 8)}</p>')
        self.write("</div></div>")
        self.write("</aside>")

    def footer(self):
        self.write('<footer class="site-footer">')
        self.write('<div class="container"><div class="row">')
        for _ in range(3):
            self.write('<div class="col-md-4">')
            self.write(f'<h4 class="h6">{self.title(1, 2)}</h4>')
            self.write('<ul class="list-unstyled">')
            for _ in range(self.rng.randint(3, 5)):
                self.write(f"<li>{self.link()}</li>")
            self.write("</ul>")
            self.write("</div>")
        self.write("</div>")
        self.write(f'<p class="legal">&copy; {2010 + self.number % 15} Tidewater. {self.sentence()}</p>')
        self.write("</div>")
        self.write("</footer>")

    def markup(self):
        heading = self.title(3, 6)
        self.head(heading)
        self.write(f'<body id="page-{self.number}">')
        self.nav()
        self.header(heading)
        self.write('<main class="container"><div class="row">')
        self.write(f'<article class="col-lg-9" id="article-{self.number}">')
        for index in range(self.rng.randint(3, 5)):
            self.prose_section(index)
            if index == 1:
                self.table()
        self.write(f"<h2>{self.title()}</h2>")
        self.form()
        self.write("</article>")
        self.aside()
        self.write("</div></main>")
        self.footer()
        self.write("</body>")
        self.write("</html>")
        return "\n".join(self.lines) + "\n"


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    count, framework, folder = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    os.makedirs(os.path.join(folder, "vendor"), exist_ok=True)
    os.makedirs(os.path.join(folder, "css"), exist_ok=True)
    shutil.copyfile(framework, os.path.join(folder, "vendor", "framework.css"))
    with open(os.path.join(folder, "css", "site.css"), "w", encoding="utf-8") as sheet:
        sheet.write(SITE_SHEET)
    for number in range(count):
        section = SECTIONS[number % len(SECTIONS)]
        os.makedirs(os.path.join(folder, section), exist_ok=True)
        path = os.path.join(folder, section, f"page-{number:04d}.html")
        with open(path, "w", encoding="utf-8") as page:
            page.write(Page(number, section).markup())
    return 0


if __name__ == "__main__":
    sys.exit(main())
