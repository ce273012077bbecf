#pragma once

// Reads a colour as a web author writes it in a style sheet (hex codes,
// rgb(), hsl(), hwb(), oklab(), oklch() and the named colours) and writes the
// page's colours back as CSS. Only opaque colours inside sRGB are accepted:
// a page colour here is opaque, and the window shows 8-bit sRGB. Nothing here
// throws; a text that is not a colour comes back with where and why.

#include "editor/color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tinctor {

// The result of reading a CSS colour: a colour, or where and why not.
struct CssColorParse {
    std::optional<Color> color;
    std::size_t errorPosition = 0; // byte offset of the first thing wrong
    std::string message;           // a calm sentence naming the first thing wrong, empty when color is set
};

CssColorParse parseCssColor(std::string_view text);

// "#ff8000": lower case, as style sheets conventionally write it.
std::string cssHexCode(Color color);

// The page's three colours as a style sheet that can be pasted as it is:
// "body { background-color: #ffffff; color: #000000; }\na { color: #ff0000; }\n"
std::string pageStyleSheet(Color background, Color text, Color link);

} // namespace tinctor
