// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/color_vision.h"

#include "color/contrast.h"
#include "color/dichromacy.h"
#include "color/srgb.h"

#include <algorithm>

namespace tinctor {

const char* visionName(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return "Protanopia";
    case Vision::Deuteranopia:
        return "Deuteranopia";
    case Vision::Tritanopia:
        return "Tritanopia";
    case Vision::Achromatopsia:
        return "Achromatopsia";
    case Vision::Typical:
        break;
    }
    return "Typical";
}

Color simulate(Color color, Vision vision)
{
    switch (vision) {
    case Vision::Typical:
        return color;
    case Vision::Achromatopsia: {
        // The grey whose luminance is the colour's own.
        const std::uint8_t grey = byteFromLinear(relativeLuminance(color));
        return {grey, grey, grey};
    }
    case Vision::Protanopia:
    case Vision::Deuteranopia:
    case Vision::Tritanopia:
        break;
    }
    return colorFromLinear(dichromatLight(linearRgb(color), vision));
}

namespace {

// Further than the few units in the last place by which dichromatMaps and
// dichromatLight can differ, and far below the least step between two
// 8-bit values of linear light (3e-4).
constexpr double kMapSlack = 1e-9;

} // namespace

// Why these are bounds. Relative luminance is a sum of the linear
// components with positive weights, and rounding to nearest keeps the order
// of its products and sums: it never falls when a component grows. The
// same holds for byteFromLinear (a clamp, the transfer function, rounding).
// So for Typical the corners bound it; for Achromatopsia the grey of the
// lower corner's luminance and that of the upper's. A dichromat's light is
// one of a few linear maps of the colour's linear light; over a box of
// linear light each output component of a map is least where every input
// with a positive weight is least and every one with a negative weight is
// most, and conversely for its most. Widened by kMapSlack, clamped and
// rounded (both keep order), those give the least and the most byte of
// each seen component, and the luminance of the least and the most bytes
// bound the seen luminance.
LuminanceRange seenLuminanceRange(Color lower, Color upper, Vision vision)
{
    switch (vision) {
    case Vision::Typical:
        return {relativeLuminance(lower), relativeLuminance(upper)};
    case Vision::Achromatopsia: {
        const std::uint8_t least = byteFromLinear(relativeLuminance(lower));
        const std::uint8_t most = byteFromLinear(relativeLuminance(upper));
        return {relativeLuminance(Color{least, least, least}), relativeLuminance(Color{most, most, most})};
    }
    case Vision::Protanopia:
    case Vision::Deuteranopia:
    case Vision::Tritanopia:
        break;
    }
    const LinearRgb low = linearRgb(lower);
    const LinearRgb high = linearRgb(upper);
    const std::array<double, 3> lows = {low.r, low.g, low.b};
    const std::array<double, 3> highs = {high.r, high.g, high.b};
    std::array<double, 3> least = {2, 2, 2};
    std::array<double, 3> most = {-1, -1, -1};
    for (const Matrix3& map : dichromatMaps(vision)) {
        for (std::size_t row = 0; row < 3; ++row) {
            double rowLeast = 0;
            double rowMost = 0;
            for (std::size_t column = 0; column < 3; ++column) {
                const double a = map[row][column] * lows[column];
                const double b = map[row][column] * highs[column];
                rowLeast += std::min(a, b);
                rowMost += std::max(a, b);
            }
            least[row] = std::min(least[row], rowLeast - kMapSlack);
            most[row] = std::max(most[row], rowMost + kMapSlack);
        }
    }
    return {relativeLuminance(colorFromLinear({least[0], least[1], least[2]})),
            relativeLuminance(colorFromLinear({most[0], most[1], most[2]}))};
}

} // namespace tinctor
