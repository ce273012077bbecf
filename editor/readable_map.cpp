// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "editor/readable_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tinctor {

namespace {

// byteFromLinear without its power function: the 255 linear values at
// which the rounded byte steps up, found from the one transfer function,
// and a coarse table that says where to start counting them. A grid of a
// quarter of a million points cannot afford three powers each.
class FastBytes {
public:
    FastBytes()
    {
        for (int b = 0; b < 255; ++b)
            m_steps[b] = linearFromEncoded((b + 0.5) / 255);
        int b = 0;
        for (int k = 0; k <= kBuckets; ++k) {
            while (b < 255 && static_cast<double>(k) / kBuckets >= m_steps[b])
                ++b;
            m_start[k] = static_cast<std::uint8_t>(b);
        }
    }

    std::uint8_t operator()(double linear) const
    {
        linear = std::clamp(linear, 0.0, 1.0);
        int b = m_start[static_cast<int>(linear * kBuckets)];
        while (b < 255 && linear >= m_steps[b])
            ++b;
        return static_cast<std::uint8_t>(b);
    }

private:
    static constexpr int kBuckets = 4096;
    std::array<double, 255> m_steps{};
    std::array<std::uint8_t, kBuckets + 1> m_start{};
};

// Each component's share of the relative luminance, taken from the one
// luminance function: their sum is that function's result, bit for bit,
// as it adds the same three products in the same order.
struct LuminanceShares {
    LuminanceShares()
    {
        for (int v = 0; v < 256; ++v) {
            const auto b = static_cast<std::uint8_t>(v);
            r[v] = relativeLuminance(Color{b, 0, 0});
            g[v] = relativeLuminance(Color{0, b, 0});
            this->b[v] = relativeLuminance(Color{0, 0, b});
        }
    }

    double of(Color c) const { return r[c.r] + g[c.g] + b[c.b]; }

    std::array<double, 256> r{};
    std::array<double, 256> g{};
    std::array<double, 256> b{};
};

const FastBytes& fastBytes()
{
    static const FastBytes table;
    return table;
}

const LuminanceShares& luminanceShares()
{
    static const LuminanceShares table;
    return table;
}

// The gamut's widest chroma at a hue lies at its cusp, on the ring of the
// most saturated colours, where one component is full and another none:
// red, yellow, green, cyan, blue, magenta and the straight edges between
// them, along which the hue grows. The edge as a function of lightness
// can have a narrow spike at the cusp (blue has one), which a search over
// lightness would miss; the ring finds it exactly.
double cuspChroma(double hue)
{
    static constexpr std::array<LinearRgb, 6> kRing = {
        {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}}};
    const auto along = [](LinearRgb a, LinearRgb b, double t) {
        return okLchFromOkLab(
            okLabFromLinear({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}));
    };
    const auto turn = [](double from, double to) { return std::fmod(to - from + 360, 360); };
    double widest = 0;
    for (std::size_t k = 0; k < kRing.size(); ++k) {
        const LinearRgb a = kRing[k];
        const LinearRgb b = kRing[(k + 1) % kRing.size()];
        const double start = along(a, b, 0).h;
        const double wanted = turn(start, hue);
        if (wanted > turn(start, along(a, b, 1).h))
            continue;
        double low = 0;
        double high = 1;
        for (int i = 0; i < 50; ++i) {
            const double mid = (low + high) / 2;
            (turn(start, along(a, b, mid).h) < wanted ? low : high) = mid;
        }
        widest = std::max(widest, along(a, b, (low + high) / 2).C);
    }
    return widest;
}

} // namespace

int pairedSlot(int slot, PageConstraint constraint)
{
    switch (constraint) {
    case PageConstraint::TextBackground:
        return slot == 1 ? 2 : 1;
    case PageConstraint::LinkBackground:
        return slot == 1 ? 3 : 1;
    case PageConstraint::LinkText:
        return slot == 2 ? 3 : 2;
    }
    return 1;
}

ReadableMap::ReadableMap(const PageColors& page, int slot, ReadableTarget target, double hue)
    : m_hue(hue), m_chromaWidth(cuspChroma(hue))
{
    const std::array<PageConstraint, 2> constraints = slotConstraints(slot);
    for (std::size_t k = 0; k < constraints.size(); ++k) {
        m_limits[k] = luminancesAtRatio(relativeLuminance(page.slot(pairedSlot(slot, constraints[k]))),
                                        constraintThreshold(target, constraints[k]));
    }
}

OkLch ReadableMap::pointAt(double x, double y) const
{
    return {std::clamp(y, 0.0, 1.0), std::clamp(x, 0.0, 1.0) * m_chromaWidth, m_hue};
}

void ReadableMap::place(OkLch lch, double& x, double& y) const
{
    x = m_chromaWidth > 0 ? std::clamp(lch.C / m_chromaWidth, 0.0, 1.0) : 0;
    y = std::clamp(lch.L, 0.0, 1.0);
}

Color ReadableMap::colorAt(double x, double y) const
{
    OkLch lch = pointAt(x, y);
    lch.C = std::min(lch.C, maxChromaInGamut(lch.L, lch.h));
    return colorFromOkLch(lch);
}

PlanePoint ReadableMap::judge(LinearRgb light) const
{
    const FastBytes& bytes = fastBytes();
    PlanePoint point{{bytes(light.r), bytes(light.g), bytes(light.b)}, PlanePoint::kInGamut};
    const double luminance = luminanceShares().of(point.color);
    if (luminance <= m_limits[0].darker || luminance >= m_limits[0].lighter)
        point.flags |= PlanePoint::kMeetsFirst;
    if (luminance <= m_limits[1].darker || luminance >= m_limits[1].lighter)
        point.flags |= PlanePoint::kMeetsSecond;
    return point;
}

void ReadableMap::fill(int width, int height, std::vector<PlanePoint>& points) const
{
    points.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), PlanePoint{});
    const double radians = m_hue * std::numbers::pi / 180;
    const double cosH = std::cos(radians);
    const double sinH = std::sin(radians);
    for (int row = 0; row < height; ++row) {
        const double L = 1 - (row + 0.5) / height;
        const double edge = maxChromaInGamut(L, m_hue);
        PlanePoint* line = points.data() + static_cast<std::size_t>(row) * width;
        for (int column = 0; column < width; ++column) {
            const double C = (column + 0.5) / width * m_chromaWidth;
            if (C > edge)
                break;
            line[column] = judge(linearFromOkLab({L, C * cosH, C * sinH}));
        }
    }
}

} // namespace tinctor
