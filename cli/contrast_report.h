// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What tinctor-contrast prints: the three pairs with their ratios and
// verdicts, and the suggestions for one slot, as plain lines or as one JSON
// object. Only formatting: the answers come from the editor.

#include "color/page.h"

#include <optional>
#include <string>
#include <string_view>

namespace tinctor {

struct ContrastReport {
    Page page;
    ReadableTarget target = ReadableTarget::AA;
    // For every reader, each pair is judged on its weakest vision and the
    // suggestions pass under every vision.
    Readers readers = Readers::Typical;
    std::optional<int> suggestSlot; // 1, 2 or 3
};

// The word for a slot on the command line and in JSON: "back", "text",
// "link".
std::string slotWord(int slot);

// The word for a vision in the report: "typical", "protanopia", ...
std::string visionWord(Vision vision);

// text/background 21.00:1 pass
// link/background 3.99:1 fail
// link/text 5.25:1 pass
// darker #EE0000 4.53:1
// lighter none: link/background
// For every reader, each ratio is the weakest vision's, and a failing pair
// names the visions it fails under, a passing pair and an answer the
// weakest vision where it is not the typical:
// link/text 2.89:1 fail (deuteranopia)
// lighter #06699C 3.03:1 (deuteranopia)
std::string plainReport(const ContrastReport& report);

// The same as one JSON object, with the exact ratios; for every reader each
// pair also carries "visions" (the ratio under each) and "weakest", and each
// answer its "vision".
std::string jsonReport(const ContrastReport& report);

} // namespace tinctor
