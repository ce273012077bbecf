// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Colours in tests written as on a web page, 0xRRGGBB.

#include "color/color.h"

#include <cstdint>

namespace tinctor::check {

constexpr Color web(std::uint32_t code)
{
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

// The colour's number as the web writes it: 0xFF8000 for orange.
constexpr std::uint32_t webNumber(Color color)
{
    return (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
}

} // namespace tinctor::check
