// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/dark_page.h"

#include "color/readable.h"

#include <algorithm>

namespace tinctor {

namespace {

// The colour's hue at a new lightness, its chroma capped; the walk's own
// point, so that a grey stays grey and a chroma beyond the gamut is cut to
// its edge.
Color toneOf(Color color, double lightness)
{
    OkLch start = okLch(color);
    start.C = std::min(start.C, kDarkMostChroma);
    return hueKeptColor(start, lightness);
}

} // namespace

Page darkPageFrom(const Page& light)
{
    Page dark{toneOf(light.background, kDarkBackgroundLightness), toneOf(light.text, kDarkTextLightness),
              light.link};
    const ReadableSuggestion link = readableSuggestion(dark, kLinkSlot, ReadableTarget::AA);
    if (link.alreadyPasses)
        return dark;
    if (link.nearer)
        dark.link = *(*link.nearer == ReadableSide::Darker ? link.darker : link.lighter).color;
    else
        // Between a background this dark and a text this light there is
        // room for every hue (no probe of many thousand pages found a link
        // without an answer); should a page ever leave none, the link still
        // stands out from the background as far as its walk goes.
        dark.link = hueKeptColor(okLch(light.link), link.lighter.point.L);
    return dark;
}

} // namespace tinctor
