// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Writes a page colour the way the author wrote the colour it replaces, so
// that a saved style sheet reads as the author's own: a hex code keeps its
// case and length, rgb() its commas or spaces and its numbers or
// percentages, and hsl(), hwb(), oklab() and oklch() stay in their function
// with the fewest decimals that read back as exactly the colour. Only the
// numbers are replaced: the function's name, separators, white space and
// comments stay byte for byte. Whatever is no colour notation of these (a
// colour name, currentcolor, a system colour, lab()) becomes a six-digit hex
// code. The colour written is opaque: an alpha, where one was written,
// becomes 1. This does not know where the value stands in the sheet.

#include "color/color.h"

#include <string>
#include <string_view>

namespace tinctor {

enum class HexCase { Lower, Upper };

// `old` is the old value's text, white space around left out. `sheetCase`
// is the case of hex codes where `old` does not decide it: a colour name,
// or a code without letters ("#333").
std::string colorInNotationOf(Color color, std::string_view old, HexCase sheetCase);

} // namespace tinctor
