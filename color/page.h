// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page the program chooses colours for: its three slots (1 the
// background, 2 the text, 3 the links, numbered so everywhere in the
// program), the three pairs of slots it is judged by, and the verdicts on
// them, under typical vision or as a reader with a colour-vision
// deficiency sees the page. Plain values and arithmetic: it keeps no state,
// holds no words but the command line's, and suggests no better colour
// (see readable.h). A page can be judged for readers of typical vision,
// for whom WCAG states its ratios, or for every reader: then a pair passes
// only if it passes under each vision of kVisions, each ratio taken between
// the colours as simulated and rounded to bytes, as the strip shows them.

#include "color/color.h"
#include "color/color_vision.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tinctor {

inline constexpr int kFirstSlot = 1;
inline constexpr int kLastSlot = 3;
inline constexpr int kBackSlot = 1;
inline constexpr int kTextSlot = 2;
inline constexpr int kLinkSlot = 3;

constexpr bool isSlot(int slot)
{
    return slot >= kFirstSlot && slot <= kLastSlot;
}

// "Back", "Text", "Link"; empty for a number that is no slot. The command
// line writes the same words in lower case ("back") for a value and in
// upper case ("BACK") for a placeholder.
std::string_view slotName(int slot);

struct Page {
    Color background;
    Color text;
    Color link;

    // Slot 1, 2 or 3; any other index reads the background.
    Color slot(int slot) const;
    // A copy with one slot changed; any other index changes nothing.
    Page withSlot(int slot, Color color) const;

    friend constexpr bool operator==(const Page&, const Page&) = default;
};

// The level of contrast a page is asked to meet.
enum class ReadableTarget { AA, AAA };

// "AA", "AAA".
std::string_view targetName(ReadableTarget target);

// Whom the page must be readable for: readers of typical vision, or every
// reader, whatever their colour vision.
enum class Readers { Typical, Every };

// The visions a verdict for these readers is taken under: Typical alone, or
// all of kVisions.
std::span<const Vision> visionsOf(Readers readers);

// The three pairs a page is judged by, in the order the program shows them:
// text on the background, links on the background, links against the text
// around them.
enum class PagePair { TextBackground, LinkBackground, LinkText };
inline constexpr std::array<PagePair, 3> kPagePairs = {PagePair::TextBackground, PagePair::LinkBackground,
                                                       PagePair::LinkText};

// The pair's two slots, the one judged first: text/background is {2, 1}.
std::array<int, 2> pairSlots(PagePair pair);

// The least ratio the pair must reach: 4.5 for text and links on the
// background at AA, 7 at AAA; 3 for links against the text at both.
double pairThreshold(PagePair pair, ReadableTarget target);

// "text/background", "link/background", "link/text": the command line's
// words for the pairs.
std::string_view pairName(PagePair pair);

// The two pairs a slot takes part in: background: text/background and
// link/background; text: text/background and link/text; link:
// link/background and link/text.
std::array<PagePair, 2> slotPairs(int slot);

// The slot a pair sets against the given one: for the link slot,
// link/background pairs it with the background (1).
int pairedSlot(int slot, PagePair pair);

// The exact ratio of a pair.
double pairRatio(const Page& page, PagePair pair);

// A pair's ratio as a reader with one vision sees the page.
struct VisionRatio {
    Vision vision = Vision::Typical;
    double ratio = 1;
};

// The pair's ratio under each vision of kVisions, in their order.
std::array<VisionRatio, kVisions.size()> ratiosUnderVisions(const Page& page, PagePair pair);

// The least of the pair's ratios under the readers' visions, and the vision
// it is found under: for typical readers the ratio itself; on a tie the
// first of kVisions.
VisionRatio weakestRatio(const Page& page, PagePair pair, Readers readers = Readers::Typical);

// Whether the pair meets the target for the readers, on the exact ratios:
// 2.999 fails 3.
bool pairPasses(const Page& page, PagePair pair, ReadableTarget target, Readers readers = Readers::Typical);

// Whether the slot meets the target in both pairs it takes part in.
bool slotPasses(const Page& page, int slot, ReadableTarget target, Readers readers = Readers::Typical);

// Whether all three pairs meet the target.
bool pagePasses(const Page& page, ReadableTarget target, Readers readers = Readers::Typical);

// The slot's pair with the least margin (weakest ratio / threshold; on a
// tie the first of slotPairs).
PagePair tightestPair(const Page& page, int slot, ReadableTarget target, Readers readers = Readers::Typical);

// The page as a reader with that vision sees it.
Page seenWith(const Page& page, Vision vision);

// The visions under which the links blend into the text (link/text fails)
// although they stand out from it for typical eyes; empty when they stand
// out for every reader, and when they blend for typical eyes too.
std::vector<Vision> visionsWhereLinksBlend(const Page& page);

// The verdict on a pair that the contrast strip shows and speaks, as a
// reader with `vision` sees the page: text and links on the background pass
// at AA, links against the text at 3:1.
struct PairVerdict {
    double ratio = 1; // as that reader sees the page
    bool passes = false;
    // Links that pass against the text for this reader but blend into it
    // for others (visionsWhereLinksBlend): the readout warns instead of
    // passing. Empty for the other pairs and for links that fail.
    std::vector<Vision> blendsFor;
};
PairVerdict pairVerdict(const Page& page, PagePair pair, Vision vision);

} // namespace tinctor
