#include "editor/readable.h"

#include "editor/contrast.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tinctor {

double constraintThreshold(ReadableTarget target, PageConstraint constraint)
{
    if (constraint == PageConstraint::LinkText)
        return kLinkTextRatio;
    return target == ReadableTarget::AAA ? kAAARatio : kAARatio;
}

std::string_view constraintName(PageConstraint constraint)
{
    switch (constraint) {
    case PageConstraint::TextBackground:
        return "text/background";
    case PageConstraint::LinkBackground:
        return "link/background";
    case PageConstraint::LinkText:
        return "link/text";
    }
    return {};
}

std::string_view targetName(ReadableTarget target)
{
    return target == ReadableTarget::AAA ? "AAA" : "AA";
}

Color PageColors::slot(int slot) const
{
    switch (slot) {
    case 2:
        return text;
    case 3:
        return link;
    }
    return background;
}

PageColors PageColors::withSlot(int slot, Color color) const
{
    PageColors page = *this;
    switch (slot) {
    case 1:
        page.background = color;
        break;
    case 2:
        page.text = color;
        break;
    case 3:
        page.link = color;
        break;
    }
    return page;
}

std::array<PageConstraint, 2> slotConstraints(int slot)
{
    switch (slot) {
    case 2:
        return {PageConstraint::TextBackground, PageConstraint::LinkText};
    case 3:
        return {PageConstraint::LinkBackground, PageConstraint::LinkText};
    }
    return {PageConstraint::TextBackground, PageConstraint::LinkBackground};
}

double constraintRatio(const PageColors& page, PageConstraint constraint)
{
    switch (constraint) {
    case PageConstraint::TextBackground:
        return contrastRatio(page.text, page.background);
    case PageConstraint::LinkBackground:
        return contrastRatio(page.link, page.background);
    case PageConstraint::LinkText:
        return contrastRatio(page.link, page.text);
    }
    return 1;
}

bool constraintPasses(const PageColors& page, PageConstraint constraint, ReadableTarget target)
{
    return constraintRatio(page, constraint) >= constraintThreshold(target, constraint);
}

bool slotPasses(const PageColors& page, int slot, ReadableTarget target)
{
    for (const PageConstraint constraint : slotConstraints(slot)) {
        if (!constraintPasses(page, constraint, target))
            return false;
    }
    return true;
}

PageConstraint tightestConstraint(const PageColors& page, int slot, ReadableTarget target)
{
    const auto [first, second] = slotConstraints(slot);
    const double firstMargin = constraintRatio(page, first) / constraintThreshold(target, first);
    const double secondMargin = constraintRatio(page, second) / constraintThreshold(target, second);
    return secondMargin < firstMargin ? second : first;
}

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

OkLch hueKeptPoint(OkLch start, double L)
{
    if (start.C < kGreyChroma)
        return {L, 0, 0};
    const OkLch point = {L, start.C, start.h};
    if (inSrgbGamut(point))
        return point;
    return {L, std::min(start.C, maxChromaInGamut(L, start.h)), start.h};
}

namespace {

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

LinearRgb walkLight(OkLch point)
{
    return linearFromOkLab(okLabFromOkLch(point));
}

} // namespace

Color hueKeptColor(OkLch start, double L)
{
    const OkLch point = hueKeptPoint(start, L);
    return walkColor(point, walkLight(point));
}

namespace {

// Whether a colour passes can change only where its luminance crosses one of
// a few fixed luminances: the current colour's, and those at which its ratio
// to another slot's colour meets a threshold. Between two points of the walk
// whose unrounded luminances lie well clear of all of these, rounding
// included, no point can pass that the first did not; the search strides
// over such stretches and goes point by point only near a crossing, so that
// it finds the same first passing point as a walk over every point.
class WalkSearch {
public:
    WalkSearch(const PageColors& page, int slot, ReadableTarget target);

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

    Probe probe(ReadableSide side, int index) const;
    bool readable(Color color, ReadableSide side);
    bool sameVerdictBetween(const Probe& a, const Probe& b) const;

    PageColors m_page;
    int m_slot;
    ReadableTarget m_target;
    OkLch m_start;
    double m_luminance;
    std::array<double, 5> m_crossings{};
};

// The colour across a constraint from the slot.
Color partner(const PageColors& page, int slot, PageConstraint constraint)
{
    switch (constraint) {
    case PageConstraint::TextBackground:
        return slot == 1 ? page.text : page.background;
    case PageConstraint::LinkBackground:
        return slot == 1 ? page.link : page.background;
    case PageConstraint::LinkText:
        return slot == 3 ? page.text : page.link;
    }
    return page.background;
}

// Strides never span more than this many points, so that the luminance
// between two probes stays close to the straight line through them.
constexpr int kLongestStride = 256;

WalkSearch::WalkSearch(const PageColors& page, int slot, ReadableTarget target)
    : m_page(page), m_slot(slot), m_target(target), m_start(okLch(page.slot(slot))),
      m_luminance(relativeLuminance(page.slot(slot)))
{
    m_crossings[0] = m_luminance;
    std::size_t next = 1;
    for (const PageConstraint constraint : slotConstraints(slot)) {
        const RatioLuminances atThreshold = luminancesAtRatio(
            relativeLuminance(partner(page, slot, constraint)), constraintThreshold(target, constraint));
        m_crossings[next++] = atThreshold.darker;
        m_crossings[next++] = atThreshold.lighter;
    }
}

WalkSearch::Probe WalkSearch::probe(ReadableSide side, int index) const
{
    Probe probe;
    probe.index = index;
    probe.point = hueKeptPoint(m_start, walkLightness(m_start.L, side, index));
    const LinearRgb light = walkLight(probe.point);
    probe.luminance = relativeLuminance(light);
    probe.color = walkColor(probe.point, light);
    // Rounding moves each component by at most half a step; a step is
    // largest at the top of the range, so the step above the next value up
    // bounds it here and at the neighbouring values alike.
    const auto stepAbove = [](std::uint8_t value) {
        const int above = std::min(254, value + 1);
        return linearFromByte(static_cast<std::uint8_t>(above + 1)) -
               linearFromByte(static_cast<std::uint8_t>(above));
    };
    probe.roundingReach = relativeLuminance(
        LinearRgb{stepAbove(probe.color.r), stepAbove(probe.color.g), stepAbove(probe.color.b)});
    return probe;
}

bool WalkSearch::readable(Color color, ReadableSide side)
{
    const double luminance = relativeLuminance(color);
    const bool onSide = side == ReadableSide::Darker ? luminance < m_luminance : luminance > m_luminance;
    return onSide && slotPasses(m_page.withSlot(m_slot, color), m_slot, m_target);
}

bool WalkSearch::sameVerdictBetween(const Probe& a, const Probe& b) const
{
    // Each component of the walk turns back at most twice over the whole
    // walk, so a stride this short that begins and ends on one 8-bit colour
    // stays on it.
    if (a.color == b.color)
        return true;
    // Over a short stride the unrounded luminance runs close to the line
    // between its ends; half the rise again covers any bow, and rounding can
    // add its reach on either side.
    const double low = std::min(a.luminance, b.luminance);
    const double high = std::max(a.luminance, b.luminance);
    const double slack = (high - low) / 2 + std::max(a.roundingReach, b.roundingReach) + 1e-12;
    return std::ranges::none_of(
        m_crossings, [&](double crossing) { return crossing >= low - slack && crossing <= high + slack; });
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
        while (step > 1 && !sameVerdictBetween(here, there)) {
            step /= 2;
            there = probe(side, here.index + step);
        }
        // A stride of more than one point ends where the verdict is still
        // "no", as it was where it began.
        if (step == 1 && readable(there.color, side))
            return std::pair{there.point, there.color};
        stride = std::min(kLongestStride, step * 2);
        here = there;
    }
    return std::nullopt;
}

ReadableAnswer answerFrom(const PageColors& page, int slot, ReadableTarget target, OkLch point, Color color)
{
    const PageColors changed = page.withSlot(slot, color);
    const PageConstraint tightest = tightestConstraint(changed, slot, target);
    return {color, point, tightest, constraintRatio(changed, tightest)};
}

// A side without an answer is ruled out by what fails at its end, black or
// white, where every ratio to the other colours is at its most: the
// constraint furthest short of its threshold there.
ReadableAnswer noAnswer(const PageColors& page, int slot, ReadableTarget target, OkLch start,
                        ReadableSide side)
{
    const double end = walkLightness(start.L, side, walkLength(start.L, side));
    const PageColors changed = page.withSlot(slot, hueKeptColor(start, end));
    const PageConstraint worst = tightestConstraint(changed, slot, target);
    return {std::nullopt, hueKeptPoint(start, end), worst, constraintRatio(changed, worst)};
}

} // namespace

ReadableSuggestion readableSuggestion(const PageColors& page, int slot, ReadableTarget target)
{
    ReadableSuggestion suggestion;
    suggestion.alreadyPasses = slotPasses(page, slot, target);
    if (suggestion.alreadyPasses)
        return suggestion;
    WalkSearch search(page, slot, target);
    const OkLch start = okLch(page.slot(slot));
    for (const ReadableSide side : {ReadableSide::Darker, ReadableSide::Lighter}) {
        ReadableAnswer& answer = side == ReadableSide::Darker ? suggestion.darker : suggestion.lighter;
        if (const auto found = search.firstReadable(side))
            answer = answerFrom(page, slot, target, found->first, found->second);
        else
            answer = noAnswer(page, slot, target, start, side);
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
