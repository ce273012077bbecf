// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Reads a colour as a web author writes it in a style sheet: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa"
// (the "#" may be left out), rgb()/rgba() and hsl()/hsla() with commas or
// spaces, hwb(), oklab(), oklch(), and the 148 named colours; any case, white
// space around and one ';' after. The space-separated forms take "none" as
// zero, as CSS does. Out-of-range numbers are clamped as CSS clamps them and
// channels round half up.
//
// Refused with a reason: anything not fully opaque (a page colour here is
// opaque); oklab() and oklch() colours outside sRGB by more than half an 8-bit
// step (colours written with few digits land a hair outside, and are clamped);
// lab(), lch(), color() and the other colour functions this program does not
// convert; calc() and var() inside a colour; currentcolor; and texts over
// 1000 bytes.
// Nothing here throws; a text that is not a colour comes back with where and why.
//
// The text is read as the style engine reads a sheet's colours: tokenized by
// the sheet tokenizer and parsed from its tokens by readCssColor, which the
// engine calls on a sheet's own tokens. What is no colour syntax in a typed
// colour (a comment, a string, an escape, a url()) is read no further.

#include "color/color.h"
#include "css/tokens.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tinctor {

// What 100% means for OKLab's a and b and OKLCH's chroma in CSS.
inline constexpr double kOkLabFullAxis = 0.4;

// The result of reading a CSS colour: a colour, or where and why not.
struct CssColorParse {
    std::optional<Color> color;
    std::size_t errorPosition = 0; // byte offset of the first thing wrong, at most the text's size
    std::string message;           // a calm sentence naming the first thing wrong, empty when color is set
    double alpha = 1;              // 0..1; below 1 only where translucent colours are taken
};

CssColorParse parseCssColor(std::string_view text);

// How readCssColor takes the tokens it reads.
struct CssColorReading {
    std::string_view written; // the colour as a message quotes it whole
    std::size_t end = 0;      // the byte where a missing ')' is missing
    // A colour not fully opaque is read with its alpha, which may then be
    // "none" in either syntax, rather than refused.
    bool translucent = false;
};

// The colour that tokens of `text` spell, from the first: a "#" code (a lone
// "#" delim is an empty one), a name or a functional notation, and nothing
// after it but white space. Functions inside a notation are refused: a
// reader that evaluates calc() passes its results as number, percentage or
// "deg" dimension tokens.
CssColorParse readCssColor(std::string_view text, std::span<const SheetToken> tokens,
                           const CssColorReading& reading);

} // namespace tinctor
