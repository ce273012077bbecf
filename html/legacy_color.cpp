// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/legacy_color.h"

#include "color/css_named_colors.h"
#include "color/utf8.h"
#include "html/ascii.h"

#include <algorithm>
#include <string>

namespace tinctor {

namespace {

constexpr bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The value's characters as the digits step sees them: a character past
// U+FFFF stands for two (the standard counts it as "00"), every other
// character for one, a hex digit as itself and anything else as '0'.
std::string asDigits(std::string_view value)
{
    std::string digits;
    for (std::size_t at = 0; at < value.size();) {
        const auto lead = static_cast<unsigned char>(value[at]);
        std::size_t length = 1;
        while (at + length < value.size() && !startsCharacter(value[at + length]))
            ++length;
        if (lead >= 0xF0)
            digits += "00";
        else
            digits += isHexDigit(value[at]) ? value[at] : '0';
        at += length;
    }
    return digits;
}

} // namespace

std::optional<Color> parseLegacyColor(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    value = trimmedOfAsciiWhitespace(value);
    if (equalsIgnoringAsciiCase(value, "transparent"))
        return std::nullopt;
    if (auto named = cssNamedColor(value))
        return named;
    if (value.size() == 4 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), isHexDigit))
        return Color{std::uint8_t(hexValue(value[1]) * 17), std::uint8_t(hexValue(value[2]) * 17),
                     std::uint8_t(hexValue(value[3]) * 17)};
    // The digits are cut to 128 characters before the '#' goes.
    std::string digits = asDigits(value).substr(0, 128);
    if (!digits.empty() && value.front() == '#')
        digits.erase(0, 1);
    while (digits.empty() || digits.size() % 3 != 0)
        digits += '0';
    std::size_t length = digits.size() / 3;
    std::size_t skip = length > 8 ? length - 8 : 0; // only the last eight of each part count
    length -= skip;
    const auto part = [&](std::size_t index) {
        return std::string_view(digits).substr(index * (length + skip) + skip, length);
    };
    while (length > 2 && part(0)[0] == '0' && part(1)[0] == '0' && part(2)[0] == '0') {
        ++skip;
        --length;
    }
    const auto component = [&](std::size_t index) {
        const std::string_view digitsOfPart = part(index).substr(0, 2);
        int result = 0;
        for (const char c : digitsOfPart)
            result = result * 16 + hexValue(c);
        return std::uint8_t(result);
    };
    return Color{component(0), component(1), component(2)};
}

} // namespace tinctor
