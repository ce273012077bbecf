// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "css/characters.h"

#include <cfloat>
#include <charconv>
#include <cstdint>

namespace tinctor {

namespace {

// Whether a number too large or too small for a double was too large: its
// decimal exponent, counted from the first significant digit, is positive.
bool overflows(std::string_view number)
{
    std::size_t at = number[0] == '+' || number[0] == '-' ? 1 : 0;
    std::int64_t exponent = 0;
    while (at < number.size() && number[at] == '0')
        ++at;
    const bool wholePart = at < number.size() && isDigit(number[at]);
    while (at < number.size() && isDigit(number[at])) {
        ++exponent;
        ++at;
    }
    if (!wholePart && at < number.size() && number[at] == '.') {
        for (++at; at < number.size() && number[at] == '0'; ++at)
            --exponent;
    }
    const std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        const bool negative = number[e + 1] == '-';
        std::int64_t written = 0;
        for (std::size_t d = e + 1; d < number.size(); ++d) {
            if (isDigit(number[d]) && written < 100000)
                written = written * 10 + (number[d] - '0');
        }
        exponent += negative ? -written : written;
    }
    return exponent > 0;
}

} // namespace

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

double cssNumberValue(std::string_view number)
{
    const bool negative = number[0] == '-';
    const std::string_view digits = number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = overflows(number) ? DBL_MAX : 0.0;
    return negative ? -value : value;
}

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

} // namespace tinctor
