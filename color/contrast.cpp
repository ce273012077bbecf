// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/contrast.h"

#include "color/srgb.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tinctor {

namespace {

// The flare WCAG adds to both luminances, so that nothing is infinitely
// darker than black.
constexpr double kFlare = 0.05;

// A ratio meant to sit exactly on a hundredth may reach us a few units in
// the last place short of it (1.15 is stored as 1.1499999999999999) and would
// then read one hundredth low; within this tolerance it counts as on it.
constexpr double kShortfallTolerance = 8 * std::numeric_limits<double>::epsilon();

// The levels' thresholds are exact in binary, and no two colours have a ratio
// within 5e-14 of one (worked out over every pair), so a ratio under a
// threshold is truly under it: it fails that level and must not read as
// reaching it.
constexpr std::array<int, 4> kThresholdHundredths = {
    static_cast<int>(kAALargeRatio * 100), static_cast<int>(kAARatio * 100),
    static_cast<int>(kAAARatio * 100), static_cast<int>(kLinkTextRatio * 100)};

int ratioHundredths(double ratio)
{
    // The product rounds up onto a whole number only from within half a unit
    // in the last place of it, well inside the tolerance, and never onto a
    // threshold from a ratio under it: a hundredth exact in binary is more
    // than that half unit away from the double below it.
    const auto hundredths = static_cast<int>(std::floor(ratio * 100));
    const int next = hundredths + 1;
    const bool shortByRounding = std::fma(ratio, 100, -next) >= -kShortfallTolerance * next;
    const bool nextIsThreshold = std::ranges::find(kThresholdHundredths, next) != kThresholdHundredths.end();
    return shortByRounding && !nextIsThreshold ? next : hundredths;
}

} // namespace

double relativeLuminance(Color color)
{
    return relativeLuminance(linearRgb(color));
}

double relativeLuminance(LinearRgb light)
{
    return 0.2126 * light.r + 0.7152 * light.g + 0.0722 * light.b;
}

double contrastRatio(Color a, Color b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + kFlare) / (std::min(la, lb) + kFlare);
}

RatioLuminances luminancesAtRatio(double luminance, double ratio)
{
    return {(luminance + kFlare) / ratio - kFlare, (luminance + kFlare) * ratio - kFlare};
}

ContrastLevel contrastLevel(double ratio)
{
    if (ratio >= kAAARatio)
        return ContrastLevel::AAA;
    if (ratio >= kAARatio)
        return ContrastLevel::AA;
    if (ratio >= kAALargeRatio)
        return ContrastLevel::AALarge;
    return ContrastLevel::Fail;
}

std::string ratioFigure(double ratio)
{
    const int hundredths = ratioHundredths(ratio);
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%d.%02d", hundredths / 100, hundredths % 100);
    return text.data();
}

std::string ratioText(double ratio)
{
    return ratioFigure(ratio) + ":1";
}

std::string thresholdText(double threshold)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), threshold).ptr;
    return std::string(text.data(), end) + ":1";
}

} // namespace tinctor
