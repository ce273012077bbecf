// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A page's elements as the style engine matches selectors against them:
// the same elements in the same order, so that an element's index is the
// same in both, with its tag, attributes, links and quirks mode.

#include "html/document.h"
#include "sheet/page_tree.h"

namespace tinctor {

// `htmlCarries`: classes and attributes the html element carries besides
// its own (the dark page's --dark-when), classes added to its own.
PageTree pageTreeOf(const HtmlDocument& document, const CarriedAttributes& htmlCarries = {});

} // namespace tinctor
