// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Keeps the parser off the two things on a page that cost it time growing
// with their square: nesting (minutes for a page nested 100,000 deep) and
// attributes on one tag (it checks each new one against all before it). A
// quick scan of the tags estimates each element's depth as the parser will
// build it (void elements, raw text, end tags that close several elements,
// <p>, <li>, <td> and the like that close their predecessor, and foreign
// content where "/>" ends an element) and counts each tag's attributes.
// It finds the tags that would open elements deeper than the depth limit,
// with their end tags, and each tag's attributes past the attribute limit.
// Blanked out, deeper tags leave their text to the element at the limit,
// much as browsers themselves stop nesting at a depth of 512.

#include "html/document.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tinctor {

constexpr std::size_t kDeepestNesting = 512;
constexpr std::size_t kMostAttributes = 256;

struct ParserLimitCuts {
    // Whole tags, start and end, in text order.
    std::vector<TextSpan> deeperTags;
    // From the first attribute past the limit to the end of the tag's
    // attributes, in text order.
    std::vector<TextSpan> surplusAttributes;
};

ParserLimitCuts findParserLimitCuts(std::string_view text, std::size_t deepest = kDeepestNesting,
                                    std::size_t most = kMostAttributes);

} // namespace tinctor
