// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The one door to the HTML parser: decoded text in, our own elements out,
// so that the parser can be replaced without touching anything else. The
// parser builds the tree as the HTML standard's tree construction does,
// with scripting off.

#include "html/document.h"

#include <string_view>
#include <vector>

namespace tinctor {

struct BuiltTree {
    std::vector<HtmlElement> elements;
    QuirksMode quirksMode = QuirksMode::Quirks;
    // Where the parser built the tree otherwise than a browser would.
    std::vector<ReadingNote> notes;
};

// `text` is UTF-8; every offset in the answer is an offset into it.
BuiltTree buildTree(std::string_view text);

} // namespace tinctor
