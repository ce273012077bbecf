// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A colour of the page as three 8-bit components, and the packed number
// (R + 256 x G + 65536 x B) in which the window side takes colours.

#include <cstdint>

namespace tinctor {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr std::uint32_t packed() const { return r + 256u * g + 65536u * b; }

    static constexpr Color fromPacked(std::uint32_t packed)
    {
        return {static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>((packed >> 8) & 0xFF),
                static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace tinctor
