// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The tokens of a whole style sheet, as the CSS Syntax tokenizer makes them:
// names, at-keywords, hashes, strings, urls, numbers, the bad strings and
// bad urls it recovers from, CDO/CDC, the brackets and separators, with
// escapes resolved and comments dropped. Every token keeps the bytes
// [begin, end) it was written in, so that later stages can point back into
// the text. The text is taken as it is: line ends and NUL bytes are read as
// the syntax's preprocessing would have them, without rewriting a byte.
// The colour parser's own smaller tokenizer (css_tokens.h) is left alone.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

struct SheetToken {
    enum class Kind {
        Ident,
        Function,
        AtKeyword,
        Hash,
        String,
        BadString,
        Url,
        BadUrl,
        Delim,
        Number,
        Percentage,
        Dimension,
        Whitespace,
        Cdo,
        Cdc,
        Colon,
        Semicolon,
        Comma,
        OpenSquare,
        CloseSquare,
        OpenParen,
        CloseParen,
        OpenCurly,
        CloseCurly
    };

    Kind kind = Kind::Delim;
    std::size_t begin = 0; // bytes of the text, comments before it left out
    std::size_t end = 0;
    // The name (of an ident, a function without its "(", an at-keyword
    // without "@", a hash without "#"), a string's or url's contents, a
    // dimension's unit, a delim's character; escapes resolved.
    std::string value;
    double number = 0;     // of a number, a percentage or a dimension
    bool integer = false;  // a number written without "." or exponent
    bool hashIsId = false; // a hash whose name would start an ident
};

std::vector<SheetToken> sheetTokens(std::string_view text);

// Whether an ident, ignoring ASCII case, is the given lower-case name.
bool identIs(const SheetToken& token, std::string_view lowerName);

} // namespace tinctor
