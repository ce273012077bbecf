// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/color_code.h"

#include <array>

namespace tinctor {

namespace {

constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

std::optional<std::uint8_t> hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

} // namespace

std::string HexPair(std::uint8_t value)
{
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string colorCode(Color color)
{
    return HexPair(color.r) + HexPair(color.g) + HexPair(color.b);
}

std::string hashColorCode(Color color)
{
    return "#" + colorCode(color);
}

std::string cssHexCode(Color color)
{
    std::string code = hashColorCode(color);
    for (char& c : code)
        c = c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
    return code;
}

std::optional<std::uint8_t> HexToByte(std::string_view pair)
{
    // A missing character stands for a blank, which is not a digit.
    if (pair.size() < 2)
        return std::nullopt;
    const auto high = hexDigitValue(pair[0]);
    const auto low = hexDigitValue(pair[1]);
    if (!high || !low)
        return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::optional<Color> parseColorCode(std::string_view code)
{
    if (code.size() != 6)
        return std::nullopt;
    const auto r = HexToByte(code.substr(0, 2));
    const auto g = HexToByte(code.substr(2, 2));
    const auto b = HexToByte(code.substr(4, 2));
    if (!r || !g || !b)
        return std::nullopt;
    return Color{*r, *g, *b};
}

char16_t filterCodeKey(char16_t key)
{
    const bool admitted = key == u'\b' || (key >= u'0' && key <= u'9') || (key >= u'a' && key <= u'f');
    return admitted ? key : u'\0';
}

} // namespace tinctor
