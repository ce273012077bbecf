// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/readable.h"

#include "color/contrast.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tinctor {

int walkLength(double startL, ReadableSide side)
{
    const double distance = side == ReadableSide::Darker ? startL : 1 - startL;
    return std::max(1, static_cast<int>(std::ceil(distance / kWalkStep)));
}

double walkLightness(double startL, ReadableSide side, int index)
{
    if (index <= 0)
        return startL;
    if (index >= walkLength(startL, side))
        return side == ReadableSide::Darker ? 0 : 1;
    return side == ReadableSide::Darker ? startL - index * kWalkStep : startL + index * kWalkStep;
}

namespace {

// A walk's points all share the start's hue: its direction is worked out
// once, and every conversion of the walk goes through it, so that the
// search and hueKeptPoint agree to the last bit.
OkLch walkPoint(OkLch start, HueDirection hue, double L)
{
    if (isGrey(start))
        return {L, 0, 0};
    if (okLabInSrgbGamut(okLabAt(L, start.C, hue)))
        return {L, start.C, start.h};
    return {L, std::min(start.C, maxChromaInGamut(L, hue)), start.h};
}

LinearRgb walkLight(OkLch point, HueDirection hue)
{
    return linearFromOkLab(okLabAt(point.L, point.C, hue));
}

// The 8-bit colour of a walk point whose linear light is known. A point of
// chroma 0 is a grey and comes out as one, whatever the last bits of the
// matrices make of its three components.
Color walkColor(OkLch point, LinearRgb light)
{
    if (point.C != 0)
        return colorFromLinear(light);
    const std::uint8_t grey = byteFromLinear(light.g);
    return {grey, grey, grey};
}

} // namespace

OkLch hueKeptPoint(OkLch start, double L)
{
    return walkPoint(start, hueDirection(start.h), L);
}

Color hueKeptColor(OkLch start, double L)
{
    const HueDirection hue = hueDirection(start.h);
    const OkLch point = walkPoint(start, hue, L);
    return walkColor(point, walkLight(point, hue));
}

namespace {

// linearFromByte of every byte, worked out once, on first use.
const std::array<double, 256>& linearOfBytes()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t value = 0; value < linear.size(); ++value)
            linear[value] = linearFromByte(static_cast<std::uint8_t>(value));
        return linear;
    }();
    return table;
}

// Strides never span more than this many points (0.01 of lightness), so
// that the luminance between two probes stays close to the straight line
// through them.
constexpr int kLongestStride = 1024;
// A stride this short (0.0025 of lightness) is far shorter than any stretch
// over which a component of the walk could turn back.
constexpr int kLongestShortStride = 256;
// The luminances at the thresholds are worked out a few units in the last
// place away from where the exact ratios meet them.
constexpr double kThresholdTolerance = 1e-12;

// A point of the walk passes when its 8-bit colour lies on the side's side
// of the current colour in luminance and meets every threshold of the slot
// under each of the readers' visions. Under one vision the thresholds
// depend on the luminance of the colour as seen alone, and are met or missed
// over whole stretches of it, bounded where a ratio to another slot's seen
// colour equals its threshold. Between two probes that fail, the search
// shows from the luminances the points between can take, as seen under one
// vision, that none of them passes under that vision, and strides over
// them; otherwise it halves the stride, down to single points. A point that
// fails under one vision fails for every reader, so a stretch proven to fail
// for typical eyes is skipped for every reader too. So it finds the first
// passing point that a walk over every point finds.
class WalkSearch {
public:
    WalkSearch(const Page& page, int slot, ReadableTarget target, Readers readers);

    // The walk's first passing point on one side.
    std::optional<std::pair<OkLch, Color>> firstReadable(ReadableSide side);

private:
    struct Probe {
        int index = 0;
        OkLch point;
        double luminance = 0; // of the point before rounding
        // How far rounding to 8 bits can move the luminance of this point or
        // of a point near it.
        double roundingReach = 0;
        Color color;
    };

    struct Verdict {
        Color color;
        ReadableSide side;
        bool readable;
    };

    // What the slot's colour is judged against under one of the readers'
    // visions: per pair of slotPairs, the other slot's colour as seen, and
    // the luminances (of the slot's colour as seen) where the pair's ratio
    // equals its threshold: met at or below the darker, at or above the
    // lighter.
    struct SeenPairs {
        Vision vision = Vision::Typical;
        std::array<Color, 2> others{};
        std::array<RatioLuminances, 2> thresholds{};
    };

    Probe probe(ReadableSide side, int index) const;
    bool readable(Color color, ReadableSide side);
    bool noneReadableWithin(double low, double high, ReadableSide side) const;
    bool noneReadableBetween(const Probe& a, const Probe& b, ReadableSide side) const;
    bool failsThroughout(const SeenPairs& seen, Color lower, Color upper) const;

    OkLch m_start;
    HueDirection m_hue;
    double m_luminance;
    std::array<double, 2> m_ratios{}; // per pair, its threshold
    // Typical first, then the readers' other visions.
    std::vector<SeenPairs> m_seen;
    std::optional<Verdict> m_lastJudged;
};

WalkSearch::WalkSearch(const Page& page, int slot, ReadableTarget target, Readers readers)
    : m_start(okLch(page.slot(slot))), m_hue(hueDirection(m_start.h)),
      m_luminance(relativeLuminance(page.slot(slot)))
{
    const std::array<PagePair, 2> pairs = slotPairs(slot);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        m_ratios[i] = pairThreshold(pairs[i], target);
    for (const Vision vision : visionsOf(readers)) {
        const Page seen = seenWith(page, vision);
        SeenPairs& judged = m_seen.emplace_back(SeenPairs{vision, {}, {}});
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            judged.others[i] = seen.slot(pairedSlot(slot, pairs[i]));
            judged.thresholds[i] = luminancesAtRatio(relativeLuminance(judged.others[i]), m_ratios[i]);
        }
    }
}

WalkSearch::Probe WalkSearch::probe(ReadableSide side, int index) const
{
    Probe probe;
    probe.index = index;
    probe.point = walkPoint(m_start, m_hue, walkLightness(m_start.L, side, index));
    const LinearRgb light = walkLight(probe.point, m_hue);
    probe.luminance = relativeLuminance(light);
    probe.color = walkColor(probe.point, light);
    // Rounding moves each component by at most half a step; a step is
    // largest at the top of the range, so the step above the next value up
    // bounds it here and at the neighbouring values alike.
    const auto stepAbove = [](std::uint8_t value) {
        const std::size_t above = std::min(254, value + 1);
        return linearOfBytes()[above + 1] - linearOfBytes()[above];
    };
    probe.roundingReach = relativeLuminance(
        LinearRgb{stepAbove(probe.color.r), stepAbove(probe.color.g), stepAbove(probe.color.b)});
    return probe;
}

bool WalkSearch::readable(Color color, ReadableSide side)
{
    // Point by point, the walk meets the same colour many times over.
    if (m_lastJudged && m_lastJudged->color == color && m_lastJudged->side == side)
        return m_lastJudged->readable;
    const double luminance = relativeLuminance(color);
    const bool onSide = side == ReadableSide::Darker ? luminance < m_luminance : luminance > m_luminance;
    // The ratios of pairRatio on the pages as seenWith makes them, with
    // only the slot's own colour simulated anew.
    const bool readable = onSide && std::ranges::all_of(m_seen, [&](const SeenPairs& seen) {
                              const Color seenColor = simulate(color, seen.vision);
                              return contrastRatio(seenColor, seen.others[0]) >= m_ratios[0] &&
                                     contrastRatio(seenColor, seen.others[1]) >= m_ratios[1];
                          });
    m_lastJudged = Verdict{color, side, readable};
    return readable;
}

bool WalkSearch::noneReadableWithin(double low, double high, ReadableSide side) const
{
    const auto within = [&](double luminance) {
        return luminance >= low - kThresholdTolerance && luminance <= high + kThresholdTolerance;
    };
    const std::array<RatioLuminances, 2>& thresholds = m_seen.front().thresholds;
    if (std::ranges::any_of(
            thresholds, [&](const RatioLuminances& at) { return within(at.darker) || within(at.lighter); }))
        return false;
    // No threshold changes its verdict in here: one luminance tells them all.
    const double middle = (low + high) / 2;
    const bool thresholdsMet = std::ranges::all_of(
        thresholds, [&](const RatioLuminances& at) { return middle <= at.darker || middle >= at.lighter; });
    if (!thresholdsMet)
        return true;
    return side == ReadableSide::Darker ? low >= m_luminance : high <= m_luminance;
}

bool WalkSearch::noneReadableBetween(const Probe& a, const Probe& b, ReadableSide side) const
{
    // Where the walk keeps its chroma each linear component is a cubic in L
    // and turns back at most twice; where the chroma is cut, one component
    // sits on the gamut's bound and the others move smoothly. So over a
    // short stride every component stays between its 8-bit values at the
    // two ends, and every colour met lies between the colours made of the
    // lower and of the upper values, its luminance too.
    // Under another vision, seenLuminanceRange bounds how every colour
    // between those two is seen.
    if (std::abs(b.index - a.index) <= kLongestShortStride) {
        const Color lower = {std::min(a.color.r, b.color.r), std::min(a.color.g, b.color.g),
                             std::min(a.color.b, b.color.b)};
        const Color upper = {std::max(a.color.r, b.color.r), std::max(a.color.g, b.color.g),
                             std::max(a.color.b, b.color.b)};
        if (noneReadableWithin(relativeLuminance(lower), relativeLuminance(upper), side))
            return true;
        const auto others = m_seen.begin() + std::min<std::ptrdiff_t>(1, std::ssize(m_seen));
        if (std::any_of(others, m_seen.end(),
                        [&](const SeenPairs& seen) { return failsThroughout(seen, lower, upper); }))
            return true;
    }
    // Over a longer stride the unrounded luminance runs close to the line
    // between its ends; half the rise again covers any bow, and rounding can
    // add its reach on either side.
    const double low = std::min(a.luminance, b.luminance);
    const double high = std::max(a.luminance, b.luminance);
    const double slack = (high - low) / 2 + std::max(a.roundingReach, b.roundingReach);
    return noneReadableWithin(low - slack, high + slack, side);
}

bool WalkSearch::failsThroughout(const SeenPairs& seen, Color lower, Color upper) const
{
    const LuminanceRange range = seenLuminanceRange(lower, upper, seen.vision);
    return std::ranges::any_of(seen.thresholds, [&](const RatioLuminances& at) {
        return range.least > at.darker + kThresholdTolerance && range.most < at.lighter - kThresholdTolerance;
    });
}

std::optional<std::pair<OkLch, Color>> WalkSearch::firstReadable(ReadableSide side)
{
    const int last = walkLength(m_start.L, side);
    Probe here = probe(side, 1);
    if (readable(here.color, side))
        return std::pair{here.point, here.color};
    int stride = kLongestStride;
    while (here.index < last) {
        int step = std::min(stride, last - here.index);
        Probe there = probe(side, here.index + step);
        while (step > 1 && !noneReadableBetween(here, there, side)) {
            step /= 2;
            there = probe(side, here.index + step);
        }
        // A stride of more than one point ends on a point that fails, as the
        // one it began on did.
        if (step == 1 && readable(there.color, side))
            return std::pair{there.point, there.color};
        stride = std::min(kLongestStride, step * 2);
        here = there;
    }
    return std::nullopt;
}

ReadableAnswer answerFrom(const Page& page, int slot, ReadableTarget target, Readers readers, OkLch point,
                          Color color)
{
    const Page changed = page.withSlot(slot, color);
    const PagePair tightest = tightestPair(changed, slot, target, readers);
    const VisionRatio weakest = weakestRatio(changed, tightest, readers);
    return {color, point, tightest, weakest.ratio, weakest.vision};
}

// A side without an answer is ruled out by what fails at its end, black or
// white, where every ratio to the other colours is at its most: the
// pair furthest short of its threshold there.
ReadableAnswer noAnswer(const Page& page, int slot, ReadableTarget target, Readers readers, OkLch start,
                        ReadableSide side)
{
    const double end = walkLightness(start.L, side, walkLength(start.L, side));
    const Page changed = page.withSlot(slot, hueKeptColor(start, end));
    const PagePair worst = tightestPair(changed, slot, target, readers);
    const VisionRatio weakest = weakestRatio(changed, worst, readers);
    return {std::nullopt, hueKeptPoint(start, end), worst, weakest.ratio, weakest.vision};
}

} // namespace

ReadableSuggestion readableSuggestion(const Page& page, int slot, ReadableTarget target, Readers readers)
{
    ReadableSuggestion suggestion;
    suggestion.alreadyPasses = slotPasses(page, slot, target, readers);
    if (suggestion.alreadyPasses)
        return suggestion;
    WalkSearch search(page, slot, target, readers);
    const OkLch start = okLch(page.slot(slot));
    for (const ReadableSide side : {ReadableSide::Darker, ReadableSide::Lighter}) {
        ReadableAnswer& answer = side == ReadableSide::Darker ? suggestion.darker : suggestion.lighter;
        if (const auto found = search.firstReadable(side))
            answer = answerFrom(page, slot, target, readers, found->first, found->second);
        else
            answer = noAnswer(page, slot, target, readers, start, side);
    }
    const Color current = page.slot(slot);
    if (suggestion.darker.color && suggestion.lighter.color)
        suggestion.nearer =
            deltaEOk(current, *suggestion.darker.color) <= deltaEOk(current, *suggestion.lighter.color)
                ? ReadableSide::Darker
                : ReadableSide::Lighter;
    else if (suggestion.darker.color)
        suggestion.nearer = ReadableSide::Darker;
    else if (suggestion.lighter.color)
        suggestion.nearer = ReadableSide::Lighter;
    return suggestion;
}

} // namespace tinctor
