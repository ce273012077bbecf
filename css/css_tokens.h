// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Splits the text of a CSS colour into the tokens its syntax is made of:
// numbers with or without a unit, names, function names, "#" codes and the
// separators. It follows the tokenizer of CSS Syntax closely enough for
// colours; strings, comments, escapes and URLs are not colour syntax and come
// out as single "other" characters, which the reader then refuses.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

struct CssToken {
    enum class Kind {
        Number,
        Percentage,
        Dimension,
        Ident,
        Function,
        Hash,
        Comma,
        Slash,
        CloseParen,
        Space,
        Other
    };

    Kind kind = Kind::Other;
    std::size_t position = 0; // byte offset in the whole text
    std::string_view text;    // as written, "(" of a function included
    std::string_view name;    // a name, a function's name, a dimension's unit, the characters after "#"
    double value = 0;         // of a number, a percentage or a dimension; finite
};

// The tokens of text, whose first byte is at offset in the whole text.
std::vector<CssToken> cssTokens(std::string_view text, std::size_t offset);

} // namespace tinctor
