// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/page.h"

#include "color/contrast.h"

#include <algorithm>

namespace tinctor {

std::string_view slotName(int slot)
{
    switch (slot) {
    case kBackSlot:
        return "Back";
    case kTextSlot:
        return "Text";
    case kLinkSlot:
        return "Link";
    }
    return {};
}

Color Page::slot(int slot) const
{
    switch (slot) {
    case kTextSlot:
        return text;
    case kLinkSlot:
        return link;
    }
    return background;
}

Page Page::withSlot(int slot, Color color) const
{
    Page page = *this;
    switch (slot) {
    case kBackSlot:
        page.background = color;
        break;
    case kTextSlot:
        page.text = color;
        break;
    case kLinkSlot:
        page.link = color;
        break;
    }
    return page;
}

std::string_view targetName(ReadableTarget target)
{
    return target == ReadableTarget::AAA ? "AAA" : "AA";
}

std::array<int, 2> pairSlots(PagePair pair)
{
    switch (pair) {
    case PagePair::TextBackground:
        return {kTextSlot, kBackSlot};
    case PagePair::LinkBackground:
        return {kLinkSlot, kBackSlot};
    case PagePair::LinkText:
        break;
    }
    return {kLinkSlot, kTextSlot};
}

double pairThreshold(PagePair pair, ReadableTarget target)
{
    if (pair == PagePair::LinkText)
        return kLinkTextRatio;
    return target == ReadableTarget::AAA ? kAAARatio : kAARatio;
}

std::string_view pairName(PagePair pair)
{
    switch (pair) {
    case PagePair::TextBackground:
        return "text/background";
    case PagePair::LinkBackground:
        return "link/background";
    case PagePair::LinkText:
        break;
    }
    return "link/text";
}

std::array<PagePair, 2> slotPairs(int slot)
{
    switch (slot) {
    case kTextSlot:
        return {PagePair::TextBackground, PagePair::LinkText};
    case kLinkSlot:
        return {PagePair::LinkBackground, PagePair::LinkText};
    }
    return {PagePair::TextBackground, PagePair::LinkBackground};
}

int pairedSlot(int slot, PagePair pair)
{
    const auto [first, second] = pairSlots(pair);
    return slot == first ? second : first;
}

double pairRatio(const Page& page, PagePair pair)
{
    const auto [first, second] = pairSlots(pair);
    return contrastRatio(page.slot(first), page.slot(second));
}

std::span<const Vision> visionsOf(Readers readers)
{
    const std::span<const Vision> all(kVisions);
    return readers == Readers::Every ? all : all.first(1);
}

std::array<VisionRatio, kVisions.size()> ratiosUnderVisions(const Page& page, PagePair pair)
{
    std::array<VisionRatio, kVisions.size()> ratios;
    for (std::size_t k = 0; k < kVisions.size(); ++k)
        ratios[k] = {kVisions[k], pairRatio(seenWith(page, kVisions[k]), pair)};
    return ratios;
}

VisionRatio weakestRatio(const Page& page, PagePair pair, Readers readers)
{
    if (readers == Readers::Typical)
        return {Vision::Typical, pairRatio(page, pair)};
    const auto ratios = ratiosUnderVisions(page, pair);
    return *std::ranges::min_element(ratios, {}, &VisionRatio::ratio);
}

bool pairPasses(const Page& page, PagePair pair, ReadableTarget target, Readers readers)
{
    return weakestRatio(page, pair, readers).ratio >= pairThreshold(pair, target);
}

bool slotPasses(const Page& page, int slot, ReadableTarget target, Readers readers)
{
    return std::ranges::all_of(slotPairs(slot),
                               [&](PagePair pair) { return pairPasses(page, pair, target, readers); });
}

bool pagePasses(const Page& page, ReadableTarget target, Readers readers)
{
    return std::ranges::all_of(kPagePairs,
                               [&](PagePair pair) { return pairPasses(page, pair, target, readers); });
}

PagePair tightestPair(const Page& page, int slot, ReadableTarget target, Readers readers)
{
    const auto [first, second] = slotPairs(slot);
    const double firstMargin = weakestRatio(page, first, readers).ratio / pairThreshold(first, target);
    const double secondMargin = weakestRatio(page, second, readers).ratio / pairThreshold(second, target);
    return secondMargin < firstMargin ? second : first;
}

Page seenWith(const Page& page, Vision vision)
{
    return {simulate(page.background, vision), simulate(page.text, vision), simulate(page.link, vision)};
}

std::vector<Vision> visionsWhereLinksBlend(const Page& page)
{
    std::vector<Vision> blending;
    if (!pairPasses(page, PagePair::LinkText, ReadableTarget::AA))
        return blending;
    for (const Vision vision : kVisions) {
        if (!pairPasses(seenWith(page, vision), PagePair::LinkText, ReadableTarget::AA))
            blending.push_back(vision);
    }
    return blending;
}

PairVerdict pairVerdict(const Page& page, PagePair pair, Vision vision)
{
    const Page seen = seenWith(page, vision);
    PairVerdict verdict{pairRatio(seen, pair), pairPasses(seen, pair, ReadableTarget::AA), {}};
    if (pair == PagePair::LinkText && verdict.passes)
        verdict.blendsFor = visionsWhereLinksBlend(page);
    return verdict;
}

} // namespace tinctor
