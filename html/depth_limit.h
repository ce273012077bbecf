// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Keeps the parser off pages nested deeper than any page needs: building a
// tree takes time that grows with the square of its depth, minutes for a
// page nested 100,000 deep. A quick scan of the tags estimates each
// element's depth as the parser will build it (void elements, raw text,
// end tags that close several elements, <p>, <li>, <td> and the like that
// close their predecessor, and foreign content where "/>" ends an element)
// and finds the tags that would open elements deeper than the limit, with
// their end tags. Blanked out, they leave their text to the element at the
// limit, much as browsers themselves stop nesting at a depth of 512.

#include "html/document.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tinctor {

constexpr std::size_t kDeepestNesting = 512;

// The tags, start and end, that lie deeper than `limit`, in text order.
std::vector<TextSpan> tagsDeeperThan(std::string_view text, std::size_t limit = kDeepestNesting);

} // namespace tinctor
