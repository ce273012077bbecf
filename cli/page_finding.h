// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A finding over pages: one pair of declarations, where the colour and
// where the background (or, for links against the text, the text's colour)
// are written, with the elements on the pages it affects.

#include "sheet/answers.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tinctor {

enum class FindingRule : int;

// Where a colour is written, for a person and for SARIF.
struct WrittenAt {
    std::string file; // empty: the browser's own colour
    SheetPlace place;
    std::string declaration; // "color: #777"
    // The value's bytes in the file, where a plain replacement in a sheet
    // or a <style> block will do.
    std::optional<ByteRange> value;
};

struct PageExample {
    std::string file;
    SheetPlace place;
    std::string path; // main > p.note
};

struct PageFinding {
    FindingRule rule{};
    ColorScheme scheme = ColorScheme::Light;
    WrittenAt color;
    WrittenAt background;        // for links against the text: the text's colour
    std::optional<double> ratio; // the worst among its elements; none when unresolved
    double needs = 4.5;
    std::string unresolved;
    // The nearest readable colour for the worst element's, on its background.
    std::optional<Color> suggestion;
    double suggestionRatio = 1;
    int elements = 0;
    std::set<std::string> pages;
    std::vector<PageExample> examples; // up to five
};

} // namespace tinctor
