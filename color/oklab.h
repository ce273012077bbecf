// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// OKLab and its polar form OKLCH, a space in which equal steps look about
// equally large: lightness L runs from 0 (black) to 1 (white), a and b from
// green to red and from blue to yellow. Conversions to and from sRGB go
// through linear light with the one transfer function of srgb.h. Also the
// edge of the sRGB gamut at a lightness and hue, which the readable colour
// walk and its picture follow. Nothing here judges contrast.

#include "color/color.h"
#include "color/srgb.h"

#include <optional>

namespace tinctor {

struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Lightness, chroma (the distance from the grey axis) and hue in degrees,
// 0 <= h < 360, counted from +a towards +b.
struct OkLch {
    double L = 0;
    double C = 0;
    double h = 0;
};

// Below this chroma a colour counts as a grey: its hue means nothing.
inline constexpr double kGreyChroma = 1e-4;

constexpr bool isGrey(OkLch lch)
{
    return lch.C < kGreyChroma;
}

// The hue to show a colour at: its own, and 0 for a grey, whose hue the
// last bits of the arithmetic would otherwise pick at random.
constexpr double shownHue(OkLch lch)
{
    return isGrey(lch) ? 0 : lch.h;
}

OkLab okLabFromLinear(LinearRgb linear);
LinearRgb linearFromOkLab(OkLab lab);

OkLch okLchFromOkLab(OkLab lab);
OkLab okLabFromOkLch(OkLch lch);

// A hue as the step it takes in a and b (its cosine and sine), for callers
// that convert many colours of one hue.
struct HueDirection {
    double a = 1;
    double b = 0;
};
HueDirection hueDirection(double h);
// The same as okLabFromOkLch({L, C, h}), to the last bit.
OkLab okLabAt(double L, double C, HueDirection hue);

OkLab okLab(Color color);
OkLch okLch(Color color);

// Euclidean distance in OKLab: 0 for equal colours, about 1 for black and
// white.
double deltaEOk(Color a, Color b);

// Whether the colour's linear components all lie in 0..1 (within a tolerance
// far below the smallest 8-bit step).
bool okLabInSrgbGamut(OkLab lab);
bool inSrgbGamut(OkLch lch);

// How far chroma reaches out from the grey axis at this lightness and hue
// before it first leaves sRGB: 0 at L <= 0 and L >= 1. Every chroma below it
// is inside. (Next to pure blue a hair-thin spike of the gamut, less than
// 1e-3 of linear light wide, lies beyond the first exit; it is left out, so
// that blue itself sits a little past this edge.)
double maxChromaInGamut(double L, double h);
double maxChromaInGamut(double L, HueDirection hue);

// The colour rounded to 8 bits, half up; a colour outside the gamut has its
// linear components clamped to 0..1 first.
Color colorFromOkLch(OkLch lch);

// The colour rounded to 8 bits if it lies in sRGB or so close outside that
// every component, encoded, rounds into 0..255 (colours written with a few
// digits land a hair outside); nothing otherwise.
std::optional<Color> colorNearGamut(OkLab lab);

} // namespace tinctor
