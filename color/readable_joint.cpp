// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/readable_joint.h"

#include "color/contrast.h"

namespace tinctor {

std::optional<JointAnswer> jointTextAndLink(const Page& page, ReadableTarget target)
{
    const ReadableSide away = relativeLuminance(page.background) >= relativeLuminance(page.text)
                                  ? ReadableSide::Darker
                                  : ReadableSide::Lighter;
    const OkLch start = okLch(page.text);
    const int length = walkLength(start.L, away);
    std::optional<Color> tried;
    for (int index = 1; index <= length; ++index) {
        const Color text = hueKeptColor(start, walkLightness(start.L, away, index));
        // Many points of the walk round to one 8-bit colour: each is judged once.
        if (text == tried || text == page.text)
            continue;
        tried = text;
        const Page stepped = page.withSlot(kTextSlot, text);
        if (!pairPasses(stepped, PagePair::TextBackground, target))
            continue;
        const ReadableSuggestion link = readableSuggestion(stepped, kLinkSlot, target);
        if (link.alreadyPasses)
            return JointAnswer{text, page.link};
        if (link.nearer) {
            const ReadableAnswer& answer = *link.nearer == ReadableSide::Darker ? link.darker : link.lighter;
            return JointAnswer{text, *answer.color};
        }
    }
    return std::nullopt;
}

} // namespace tinctor
