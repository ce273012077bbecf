#!/usr/bin/env python3
# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""Writes a large style sheet, the same every time, for sheet_speed.sh: a
site's worth of rules for components the small page does not have, custom
properties for both schemes, media queries of every kind, nesting and layers,
and the few rules that do set the page's colours.

    large_sheet.py KIB > sheet.css     about KIB kibibytes
"""

import random
import sys

PROPERTIES = ["margin", "padding", "border-radius", "font-size", "line-height", "gap", "width", "max-width"]
SELECTORS = ["div", "span", "li", "section", "article", "nav", "header", "footer", "button", "input", "p", "a"]


def block(rng, index):
    name = f"c{index}"
    parts = []
    selector = f".{name} {rng.choice(SELECTORS)}"
    if rng.random() < 0.3:
        selector += f":not(.{name}-off) > .{name}-item:nth-child({rng.randint(1, 5)}n + 1)"
    declarations = [f"  {rng.choice(PROPERTIES)}: {rng.randint(0, 48)}px;" for _ in range(rng.randint(2, 5))]
    declarations.append(f"  color: var(--{name}-fg, #{rng.randrange(1 << 24):06x});")
    declarations.append(f"  background-color: rgb({rng.randint(0, 255)} {rng.randint(0, 255)} "
                        f"{rng.randint(0, 255)} / {rng.randint(10, 100)}%);")
    parts.append(selector + " {\n" + "\n".join(declarations) + "\n}\n")
    kind = index % 6
    if kind == 0:
        parts.append(f"@media (min-width: {rng.randint(320, 1600)}px) {{ .{name} {{ padding: {rng.randint(0, 9)}px; "
                     f"color: oklch(0.{rng.randint(20, 90)} 0.1{rng.randint(0, 9)} {rng.randint(0, 359)}); }} }}\n")
    elif kind == 1:
        parts.append(f"@media (prefers-color-scheme: dark) {{ .{name} {{ --{name}-fg: #{rng.randrange(1 << 24):06x}; "
                     f"background: #{rng.randrange(1 << 24):06x}; }} }}\n")
    elif kind == 2:
        parts.append(f".{name} {{\n  &:hover {{ color: hsl({rng.randint(0, 359)} 60% 40%); }}\n"
                     f"  & > .{name}-title {{ font-weight: 600; }}\n}}\n")
    elif kind == 3:
        parts.append(f"@layer components {{ .{name}-card {{ border: 1px solid #{rng.randrange(1 << 24):06x}; }} }}\n")
    elif kind == 4:
        parts.append(f"@media (400px <= width <= 900px) and (orientation: landscape) {{ .{name} {{ margin: 0; }} }}\n")
    else:
        parts.append(f":root {{ --{name}-fg: light-dark(#{rng.randrange(1 << 24):06x}, #{rng.randrange(1 << 24):06x}); "
                     f"--{name}-space: calc(var(--space, 4px) * {rng.randint(1, 8)}); }}\n")
    return "".join(parts)


PAGE = """@layer reset, components;
:root { color-scheme: light dark; --space: 4px; --bg: #ffffff; --fg: #1f2328; --link: #0969da; }
@media (prefers-color-scheme: dark) { :root { --bg: #0d1117; --fg: #e6edf3; --link: #4493f8; } }
body { background-color: var(--bg); color: var(--fg); }
a { color: var(--link); text-decoration: none; }
a:hover { text-decoration: underline; }
"""


def main():
    target = int(sys.argv[1]) * 1024
    rng = random.Random(19)
    out = [PAGE]
    size = len(PAGE)
    index = 0
    while size < target:
        text = block(rng, index)
        out.append(text)
        size += len(text)
        index += 1
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
