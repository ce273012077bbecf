// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The text form of a colour: six hexadecimal digits, a pair each for red,
// green and blue. Composes codes (upper case as the code boxes and readouts
// show them, lower case as style sheets write them), reads pairs back, and
// decides which typed characters may enter a code box. Holds no state and
// knows no window.

#include "color/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tinctor {

// Two upper-case hexadecimal digits: 0 is "00", 171 is "AB", 255 is "FF".
std::string HexPair(std::uint8_t value);

// The pairs of red, green and blue, e.g. "FF8000".
std::string colorCode(Color color);

// "#FF8000": the code as the program shows a colour in a sentence or copies it.
std::string hashColorCode(Color color);

// "#ff8000": lower case, as style sheets conventionally write it.
std::string cssHexCode(Color color);

// The byte written by a pair of hexadecimal digits in either case.
// A shorter text is read as if padded with blanks and a longer one is cut
// after two characters; anything that is not a hexadecimal digit gives
// nothing, so that a pasted "zz" can never pass for a colour.
std::optional<std::uint8_t> HexToByte(std::string_view pair);

// The colour written by exactly six hexadecimal digits; nothing otherwise.
std::optional<Color> parseColorCode(std::string_view code);

// The key filter of a code box: gives back Backspace, "0"-"9" and "a"-"f"
// unchanged and 0 (drop the keystroke) for every other character code,
// upper-case letters and the editing shortcuts' control characters included.
char16_t filterCodeKey(char16_t key);

} // namespace tinctor
