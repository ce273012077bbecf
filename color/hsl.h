// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// HSL and HWB, the two cylinders CSS lays over sRGB, to encoded sRGB, by the
// formulas of CSS Color 4. Nothing here rounds, clamps the inputs or reads
// text: the CSS reader does that.

#include "color/srgb.h"

namespace tinctor {

// Hue in degrees (any value, taken round the circle); saturation and
// lightness in 0..1.
EncodedRgb rgbFromHsl(double hue, double saturation, double lightness);

// Hue in degrees; whiteness and blackness in 0..1. When they add up to 1 or
// more the colour is the grey of their proportion.
EncodedRgb rgbFromHwb(double hue, double whiteness, double blackness);

} // namespace tinctor
