# SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
"""The colours the browser probes read, as the page paints them: sRGB
channels in 0..1 parsed from the 'color(srgb r g b / a)' text the probes
ask Chromium for, laid over one another, and written as #RRGGBB."""

import re


def parse_srgb(text):
    """'color(srgb 1 0.5 0 / 0.25)' as ((r, g, b) in 0..1, alpha)."""
    found = re.fullmatch(r"color\(srgb ([-\d.e]+) ([-\d.e]+) ([-\d.e]+)(?: / ([-\d.e]+))?\)", text)
    if not found:
        raise ValueError(f"not an sRGB colour: {text}")
    r, g, b = (float(found.group(i)) for i in (1, 2, 3))
    alpha = float(found.group(4)) if found.group(4) else 1.0
    return (r, g, b), alpha


def over(top, beneath):
    """A colour with its alpha laid over an opaque one, channels in 0..1."""
    rgb, alpha = top
    return tuple(min(1.0, max(0.0, c)) * alpha + under * (1 - alpha) for c, under in zip(rgb, beneath))


def code(rgb):
    return "#" + "".join(f"{round(min(1.0, max(0.0, c)) * 255):02X}" for c in rgb)


def differs(ours, theirs, tolerance):
    """Whether the #RRGGBB code is further than tolerance, in any 8-bit
    channel, from the colour in 0..1."""
    ours_channels = [int(ours[i:i + 2], 16) for i in (1, 3, 5)]
    return any(abs(a - round(min(1.0, max(0.0, b)) * 255)) > tolerance for a, b in zip(ours_channels, theirs))
