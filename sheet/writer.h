// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Writes new page colours into a style sheet so that nothing else in it
// changes: each colour goes into the bytes of the value the reader found
// for it (through var() the custom property's value, for light-dark() the
// page's argument), in the author's notation. A slot the sheet leaves to
// the browser gets a declaration in the last unconditional body or a rule,
// or a new rule; a dark page the sheet does not have gets an
// @media (prefers-color-scheme: dark) block at the end. All or nothing: a
// value shared with a slot that would change against the author's wish, a
// colour built from parts, a slot the reader could not resolve, or a new
// text that does not read back as exactly the colours wished is refused,
// saying where and why. This does not read or write files.

#include "sheet/answers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tinctor {

// The colours wished for one page: background, text and link. None leaves
// the slot as the sheet has it.
struct WishedPage {
    ColorScheme scheme = ColorScheme::Light;
    std::array<std::optional<Color>, 3> slots;
};

struct WrittenSheet {
    std::string text;
    // What a reader of the new text should know: a value the reader could
    // not evaluate that was replaced, say.
    std::vector<std::string> notes;
};

struct SheetWriteRefusal {
    std::vector<std::string> reasons; // each names the page, the slot and the place
};

// `reading` is readStyleSheet(text, options); `wished` holds at most a
// light and a dark page. A dark page the reading does not have is added,
// and then needs all three colours.
std::variant<WrittenSheet, SheetWriteRefusal> writeStyleSheet(std::string_view text,
                                                              const SheetReading& reading,
                                                              const std::vector<WishedPage>& wished,
                                                              const SheetOptions& options);

} // namespace tinctor
