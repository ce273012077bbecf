// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "editor/readable_joint.h"

#include "editor/contrast.h"

namespace tinctor {

// Walks the text colour away from the background and returns the first 8-bit text colour that
// passes text/background and for which a link exists: the current link if it already passes, else
// the link answer nearer to it. If no point qualifies, it returns none.
std::optional<JointAnswer> jointTextAndLink(const PageColors& page, ReadableTarget target)
{
    constexpr int kText = 2;
    constexpr int kLink = 3;
    // The text moves away from the background's relative luminance. When the two luminances are
    // equal, it goes darker.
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
        const PageColors stepped = page.withSlot(kText, text);
        if (!constraintPasses(stepped, PageConstraint::TextBackground, target))
            continue;
        // With that text fixed, the link search reuses readableSuggestion for slot 3. If neither
        // side has a link answer, the walk goes on to the next text colour.
        const ReadableSuggestion link = readableSuggestion(stepped, kLink, target);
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
