// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// How far two colours stand apart, by the contrast ratio of WCAG 2, the
// levels it defines and the ratio's written form. Plain arithmetic on sRGB
// colours: which colours of the page are judged against which is page.h's,
// and it suggests no better colour.

#include "color/color.h"
#include "color/srgb.h"

#include <string>

namespace tinctor {

// The least ratio of each level. "Large" text is 18 pt, or 14 pt bold.
inline constexpr double kAALargeRatio = 3.0;
inline constexpr double kAARatio = 4.5;
inline constexpr double kAAARatio = 7.0;
// A link without an underline must differ this much from the text around it.
inline constexpr double kLinkTextRatio = 3.0;

// The highest level that text or a link on the background reaches.
enum class ContrastLevel { Fail, AALarge, AA, AAA };

// 0 for black to 1 for white, weighted as the eye weighs red, green and blue.
double relativeLuminance(Color color);
double relativeLuminance(LinearRgb light);

// (lighter + 0.05) / (darker + 0.05), in whichever order the colours come:
// 1 for two colours of equal luminance, 21 for black and white.
double contrastRatio(Color a, Color b);

// The two luminances that stand exactly `ratio` from a colour of this
// luminance, below and above it (either may lie outside 0..1): where a
// colour's ratio to it crosses that figure.
struct RatioLuminances {
    double darker = 0;
    double lighter = 1;
};
RatioLuminances luminancesAtRatio(double luminance, double ratio);

// Judged on the ratio itself, never on its shortened display.
ContrastLevel contrastLevel(double ratio);
// The ratio cut, not rounded, to two decimals: "3.99:1" for 3.998, so that
// a ratio just short of a level never reads as reaching it.
std::string ratioText(double ratio);
// The same figure without its ":1": "3.99".
std::string ratioFigure(double ratio);

// A threshold as the levels state it: "4.5:1", "3:1".
std::string thresholdText(double threshold);

} // namespace tinctor
