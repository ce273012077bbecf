// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What tinctor-contrast prints: the three pairs with their ratios and
// verdicts, and the suggestions for one slot, as plain lines or as one JSON
// object. Only formatting: the answers come from the editor.

#include "editor/page.h"

#include <optional>
#include <string>
#include <string_view>

namespace tinctor {

struct ContrastReport {
    Page page;
    ReadableTarget target = ReadableTarget::AA;
    std::optional<int> suggestSlot; // 1, 2 or 3
};

// The word for a slot on the command line and in JSON: "back", "text",
// "link".
std::string slotWord(int slot);

// text/background 21.00:1 pass
// link/background 3.99:1 fail
// link/text 5.25:1 pass
// darker #EE0000 4.53:1
// lighter none: link/background
std::string plainReport(const ContrastReport& report);

// The same as one JSON object, with the exact ratios.
std::string jsonReport(const ContrastReport& report);

} // namespace tinctor
