// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The tokens of a whole style sheet, as the CSS Syntax tokenizer makes them:
// names, at-keywords, hashes, strings, urls, numbers, the bad strings and
// bad urls it recovers from, CDO/CDC, the brackets and separators, with
// escapes resolved and comments dropped. Every token keeps the bytes
// [begin, end) it was written in, so that later stages can point back into
// the text. The text is taken as it is: line ends and NUL bytes are read as
// the syntax's preprocessing would have them, without rewriting a byte.

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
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
    // dimension's unit, a delim's character; escapes resolved. It points
    // into the text, or where escapes changed it, into SheetTokens::unescaped.
    std::string_view value;
    double number = 0;     // of a number, a percentage or a dimension
    bool integer = false;  // a number written without "." or exponent
    bool hashIsId = false; // a hash whose name would start an ident
};

struct SheetTokens {
    std::vector<SheetToken> list;
    std::deque<std::string> unescaped; // values that escapes changed; they stay where they are
};

// The text must outlive the tokens, whose values point into it.
SheetTokens sheetTokens(std::string_view text);

// The kind of token that closes a block or function opened by `kind`.
std::optional<SheetToken::Kind> closerOf(SheetToken::Kind kind);

// The index in [open, end) of what closes the block or function opened at
// `open`, nested ones skipped, or `end` if nothing does; `kindAt` gives the
// kind of token at an index, so that lists of tokens taken from elsewhere
// are walked the same way.
template<typename KindAt> std::size_t closingIndex(std::size_t open, std::size_t end, KindAt kindAt)
{
    std::vector<SheetToken::Kind> closers;
    for (std::size_t at = open; at < end; ++at) {
        const SheetToken::Kind kind = kindAt(at);
        if (!closers.empty() && kind == closers.back())
            closers.pop_back();
        else if (const auto closer = closerOf(kind))
            closers.push_back(*closer);
        if (closers.empty())
            return at;
    }
    return end;
}

inline std::size_t closingToken(const std::vector<SheetToken>& tokens, std::size_t open, std::size_t end)
{
    return closingIndex(open, end, [&](std::size_t at) { return tokens[at].kind; });
}

// Whether an ident, ignoring ASCII case, is the given lower-case name.
bool identIs(const SheetToken& token, std::string_view lowerName);
// Whether a function token, ignoring ASCII case, is the given lower-case name.
bool functionIs(const SheetToken& token, std::string_view lowerName);

// Whether a lower-case name is one of a list of keywords.
template<std::size_t N> bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace tinctor
