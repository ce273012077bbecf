// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The little of UTF-8 the program needs: where characters start, and how
// many a text holds. It checks no encoding; a stray byte counts as a start.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tinctor {

// Whether the byte begins a character, rather than continuing one.
constexpr bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Characters, not bytes: "ёёё" is three characters long.
constexpr std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::ranges::count_if(utf8, startsCharacter));
}

} // namespace tinctor
