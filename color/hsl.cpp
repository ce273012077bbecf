// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/hsl.h"

#include <algorithm>
#include <cmath>

namespace tinctor {

EncodedRgb rgbFromHsl(double hue, double saturation, double lightness)
{
    hue = std::fmod(hue, 360);
    if (hue < 0)
        hue += 360;
    const auto component = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {component(0), component(8), component(4)};
}

EncodedRgb rgbFromHwb(double hue, double whiteness, double blackness)
{
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    EncodedRgb rgb = rgbFromHsl(hue, 1, 0.5);
    for (double* channel : {&rgb.r, &rgb.g, &rgb.b})
        *channel = *channel * (1 - whiteness - blackness) + whiteness;
    return rgb;
}

} // namespace tinctor
