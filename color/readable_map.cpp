// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/readable_map.h"

#include "color/dichromacy.h"

#include <algorithm>
#include <cmath>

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

ReadableMap::ReadableMap(const Page& page, int slot, ReadableTarget target, double hue, Readers readers)
    : m_hue(hue), m_chromaWidth(cuspChroma(hue))
{
    const std::array<PagePair, 2> pairs = slotPairs(slot);
    for (const Vision vision : visionsOf(readers)) {
        const Page seen = seenWith(page, vision);
        SeenLimits& limits = m_seen.emplace_back(SeenLimits{vision, {}});
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            limits.limits[k] = luminancesAtRatio(relativeLuminance(seen.slot(pairedSlot(slot, pairs[k]))),
                                                 pairThreshold(pairs[k], target));
        }
    }
}

OkLch ReadableMap::pointAt(double x, double y) const
{
    return {std::clamp(y, 0.0, 1.0), std::clamp(x, 0.0, 1.0) * m_chromaWidth, m_hue};
}

PlaneFraction ReadableMap::place(OkLch lch) const
{
    return {m_chromaWidth > 0 ? std::clamp(lch.C / m_chromaWidth, 0.0, 1.0) : 0, std::clamp(lch.L, 0.0, 1.0)};
}

Color ReadableMap::colorAt(double x, double y) const
{
    OkLch lch = pointAt(x, y);
    lch.C = std::min(lch.C, maxChromaInGamut(lch.L, lch.h));
    return colorFromOkLch(lch);
}

OkLch ReadableMap::moved(OkLch from, double dLightness, double dWidth) const
{
    OkLch to = from;
    to.L = std::clamp(from.L + dLightness, 0.0, 1.0);
    to.C = std::clamp(from.C + dWidth * m_chromaWidth, 0.0, maxChromaInGamut(to.L, to.h));
    return to;
}

std::uint8_t ReadableMap::meets(Color color) const
{
    const FastBytes& bytes = fastBytes();
    std::uint8_t flags = PlanePoint::kMeetsBoth;
    for (const SeenLimits& seen : m_seen) {
        // simulate(), with the table's rounding.
        Color seenColor = color;
        if (seen.vision == Vision::Achromatopsia) {
            const std::uint8_t grey = bytes(luminanceShares().of(color));
            seenColor = {grey, grey, grey};
        } else if (seen.vision != Vision::Typical) {
            const LinearRgb light = dichromatLight(linearRgb(color), seen.vision);
            seenColor = {bytes(light.r), bytes(light.g), bytes(light.b)};
        }
        const double luminance = luminanceShares().of(seenColor);
        if (!(luminance <= seen.limits[0].darker || luminance >= seen.limits[0].lighter))
            flags &= ~PlanePoint::kMeetsFirst;
        if (!(luminance <= seen.limits[1].darker || luminance >= seen.limits[1].lighter))
            flags &= ~PlanePoint::kMeetsSecond;
    }
    return flags;
}

void ReadableMap::fill(int width, int height, PlaneGrid& grid) const
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    grid.width = width;
    grid.height = height;
    grid.labels = {};
    std::vector<PlanePoint>& points = grid.points;
    points.assign(static_cast<std::size_t>(width) * height, PlanePoint{});
    const HueDirection hue = hueDirection(m_hue);
    const FastBytes& bytes = fastBytes();
    // Neighbouring points often round to one colour: judged once.
    std::optional<PlanePoint> last;
    for (int row = 0; row < height; ++row) {
        const double L = 1 - (row + 0.5) / height;
        const double edge = maxChromaInGamut(L, hue);
        PlanePoint* line = points.data() + static_cast<std::size_t>(row) * width;
        for (int column = 0; column < width; ++column) {
            const double C = (column + 0.5) / width * m_chromaWidth;
            if (C > edge)
                break;
            const LinearRgb light = linearFromOkLab(okLabAt(L, C, hue));
            const Color color = {bytes(light.r), bytes(light.g), bytes(light.b)};
            if (!last || last->color != color)
                last = PlanePoint{color, static_cast<std::uint8_t>(PlanePoint::kInGamut | meets(color))};
            line[column] = *last;
        }
    }
    markLines(grid);
}

void ReadableMap::markLines(PlaneGrid& grid)
{
    constexpr std::array<std::uint8_t, 2> kMeets = {PlanePoint::kMeetsFirst, PlanePoint::kMeetsSecond};
    const int width = grid.width;
    std::array<int, 4> labelColumn = {width, width, width, width};
    for (int row = 0; row < grid.height; ++row) {
        PlanePoint* line = grid.points.data() + static_cast<std::size_t>(row) * width;
        for (int column = 0; column < width; ++column) {
            PlanePoint& p = line[column];
            if (!(p.flags & PlanePoint::kInGamut))
                break;
            const PlanePoint* above = row > 0 ? &line[column - width] : nullptr;
            const PlanePoint* left = column > 0 ? &line[column - 1] : nullptr;
            for (std::size_t k = 0; k < kMeets.size(); ++k) {
                const auto differs = [&](const PlanePoint* q) {
                    return q && (q->flags & PlanePoint::kInGamut) &&
                           (q->flags & kMeets[k]) != (p.flags & kMeets[k]);
                };
                const bool underLine = differs(above);
                if (underLine || differs(left))
                    p.flags |= PlanePoint::kOnLine;
                if (!underLine)
                    continue;
                // Under a darker limit the point meets the pair; under a
                // lighter one it misses it.
                const std::size_t which = PlaneGrid::lineIndex(k, !(p.flags & kMeets[k]));
                if (column < labelColumn[which]) {
                    labelColumn[which] = column;
                    grid.labels[which] = GridCell{column, row};
                }
            }
        }
    }
    for (std::size_t at = 0; at + width < grid.points.size(); ++at) {
        PlanePoint& below = grid.points[at + width];
        if ((grid.points[at].flags & PlanePoint::kOnLine) && !(below.flags & PlanePoint::kOnLine) &&
            (below.flags & PlanePoint::kInGamut))
            below.flags |= PlanePoint::kUnderLine;
    }
}

} // namespace tinctor
