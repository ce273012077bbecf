// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Characters, cases and numbers as CSS reads them, for the tokenizer and
// for whatever reads a token's text again.

#include <algorithm>
#include <string>
#include <string_view>

namespace tinctor {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// White space as CSS counts it: space, tab and the three line breaks.
inline bool isCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Calls `each` with every word of a list separated by that white space (a
// class attribute, a link's rel, the value `~=` matches against), in order,
// until it returns true; whether one did.
template<typename Each> bool anyWord(std::string_view list, Each each)
{
    constexpr std::string_view kSpace = " \t\n\r\f";
    for (std::size_t start = list.find_first_not_of(kSpace); start != std::string_view::npos;) {
        const std::size_t stop = std::min(list.find_first_of(kSpace, start), list.size());
        if (each(list.substr(start, stop - start)))
            return true;
        start = list.find_first_not_of(kSpace, stop);
    }
    return false;
}

// Names, units and hex digits match in either case, and only ASCII letters
// have cases in CSS: the bytes of other characters stay as they are, whatever
// the locale.
std::string asciiLowerCase(std::string_view text);

// Appends a code point, encoded as UTF-8, to `out`; the caller decides
// which code points stand for others.
void appendUtf8(std::string& out, char32_t code);

// The value of a number as written ("-1.5e3"): beyond what a double holds,
// the largest double of its sign (which every reader then clamps) or zero.
double cssNumberValue(std::string_view number);

} // namespace tinctor
