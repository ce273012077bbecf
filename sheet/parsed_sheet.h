// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A style sheet read as far as its rules, as every later stage takes it:
// the text, its tokens, its rules and declarations as CSS Syntax consumes
// them, and the places of its bytes. It is made once for a text, and the
// stages keep views and pointers into it, so it is neither copied nor moved.

#include "css/tokens.h"
#include "sheet/places.h"
#include "sheet/rules.h"

#include <string_view>

namespace tinctor {

struct ParsedSheet {
    // The text must outlive the sheet.
    explicit ParsedSheet(std::string_view text);
    ParsedSheet(const ParsedSheet&) = delete;
    ParsedSheet& operator=(const ParsedSheet&) = delete;

    std::string_view text;
    SheetTokens tokens;
    SheetRules rules;
    SheetPlaces places;
    // A page in quirks mode: a colour property may be written as a hex
    // code without its "#" (color: ff0000).
    bool quirks = false;
};

} // namespace tinctor
